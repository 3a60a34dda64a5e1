// SPDX-License-Identifier: MIT
#pragma once

namespace rt {

// How the process holds its memory, so that what a screen lets go of goes
// back to the system rather than stay with the allocator for good.
namespace MemoryUse {

// At the start of main, before any thread: few allocator arenas, and large
// blocks (a page's rasters) each mapped of their own and unmapped when
// freed, at a fixed size rather than one that grows with what was freed.
void setUp();
// Gives back the free pages that the heap still holds: when the screen has
// come to rest, or a page of an export is out.
void giveBack();

}

}
