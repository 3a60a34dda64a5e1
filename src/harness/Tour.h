// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace rt {
class Stage;
}
class Fablewick;

// Walks a running app through every screen, as a child would, one step per
// few frames: the overlays, a new book with pictures on two pages, the
// editor's menu, and reading a book to "The End". For measuring the memory
// that the app holds once every screen has been seen.
namespace Tour {

void start(rt::Stage& stage, Fablewick& app, std::function<void()> done);

}
