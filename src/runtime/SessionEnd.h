// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace rt {

// The end of the session: SIGTERM, SIGHUP and SIGINT, which a logout, a
// closed terminal or Ctrl+C send. A signal only writes a byte into a
// socket pair; the handler runs later on the runtime's thread, where it
// may do anything (write the book), and then the application quits.
namespace SessionEnd {

// Watches for the three signals; `handler` gets the signal's number. Once
// per process; needs the application to exist.
void watch(std::function<void(int signal)> handler);

}

}
