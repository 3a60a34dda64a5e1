// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

// Shows a book read from a file: its cover, then the opening clip, then the
// pages one at a time, to "The End".
class BookReader : public rt::Container {
public:
    // Null when the book's colour key has no art.
    static std::shared_ptr<BookReader> create();

private:
    BookReader() = default;
    bool init();
    void bcktoMain();
};
