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

    // Renders ahead, for as long as `budgetMs` allows, the rasters that the
    // visible art of `tree` will need once it is shown at the stage's
    // origin under `device`, so that its first frame is plain blits. Goes on
    // from the `from`-th symbol of the walk and returns where it stopped,
    // or -1 once every symbol is ready.
    static int warmArt(rt::DisplayObject const& tree, QTransform const& device, int from, double budgetMs);
};
