// SPDX-License-Identifier: MIT
#include "runtime/MemoryUse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt::MemoryUse {

void setUp()
{
#if defined(__GLIBC__)
    // Every thread that paints would get an arena of its own, each keeping
    // its freed blocks; two are enough for the main thread and the pool.
    mallopt(M_ARENA_MAX, 2);
    // Set, the threshold no longer rises to the size of each large block
    // freed, which would leave later rasters in the heap once given back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}
