// SPDX-License-Identifier: MIT
#include "runtime/SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace rt::SessionEnd {

namespace {

// Turns ending signals into one ordinary event-loop callback: onSignal() writes to s_pipe[0], and
// the notifier that watch() sets on s_pipe[1] reads the byte back and runs the handler. The -1
// marks a pair not yet made.
int s_pipe[2] = { -1, -1 };

// Only what is safe in a signal handler: one write, errno kept.
void onSignal(int signal)
{
    int const saved = errno;
    unsigned char const byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] auto n = ::write(s_pipe[0], &byte, 1);
    errno = saved;
}

}

void watch(std::function<void(int)> handler)
{
    // A second call changes nothing, and where the pair cannot be made the signals keep the
    // disposition they had.
    if (s_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, handler] {
        unsigned char byte = 0;
        if (::read(s_pipe[1], &byte, 1) != 1)
            return;
        // A second signal while the first is handled ends nothing twice.
        notifier->setEnabled(false);
        if (handler)
            handler(byte);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once the pair exists, so no signal makes onSignal() write to descriptor -1.
    for (int signal : { SIGTERM, SIGHUP, SIGINT })
        ::sigaction(signal, &action, nullptr);
}

}
