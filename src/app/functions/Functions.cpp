// SPDX-License-Identifier: MIT
#include "functions/Functions.h"

void Functions::removeAllChildren(rt::Container& container)
{
    int count = container.numChildren();
    if (count <= 1)
        return;
    // NOTE: A removal handler may shorten the list meanwhile; an index past
    // its end removes nothing.
    for (int i = count - 1; i >= 1; --i)
        container.removeChildAt(i);
}

void Functions::removeEverything(rt::Container& container)
{
    // A removal handler that keeps adding children would never let this
    // end; no handler of ours does, but bound the work all the same.
    for (int guard = 0; container.numChildren() > 0 && guard < 1'000'000; ++guard)
        container.removeChildAt(0);
}
