// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace rt {

// A turn in degrees as an object holds it: within -180...180, and 0 for
// one that is no finite number. Header-only, so that a reader of book
// files without the display runtime turns its numbers the same way.
inline double normalizedRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    if (degrees >= -180 && degrees <= 180)
        return degrees;
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r < -180)
        r += 360;
    return r;
}

}
