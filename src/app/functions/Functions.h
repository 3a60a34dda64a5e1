// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

// Display helpers that every screen uses to clear a child list.
class Functions {
public:
    // Removes every child but the bottom one, from the top down; the count
    // is taken once, when the operation begins.
    static void removeAllChildren(rt::Container& container);
    // Removes the child at index 0 until none is left, reading the count
    // afresh each time, so children that removal handlers add go too.
    static void removeEverything(rt::Container& container);
};
