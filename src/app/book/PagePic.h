// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

// A page of the book: child 0 its background, child 1 its text item, and
// from 2 up its pictures, bottom to top (the topmost is the last selected).
// Made holding its background alone; its maker places it at (10, 88).
class PagePic : public rt::Container {
public:
    static std::shared_ptr<PagePic> create();

private:
    PagePic() = default;
};

using PagePicPtr = std::shared_ptr<PagePic>;
