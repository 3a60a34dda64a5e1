// SPDX-License-Identifier: MIT
// Where a parse takes its children vectors from.
#pragma once

namespace xml::reader {

struct Region;

// While one lives, the children vectors made on this thread come from the
// blocks of a region of their own.
class ChildrenRegion {
public:
    ChildrenRegion();
    ~ChildrenRegion();
    ChildrenRegion(ChildrenRegion const&) = delete;
    ChildrenRegion& operator=(ChildrenRegion const&) = delete;

private:
    Region* m_outer;
    Region* m_region;
};

}
