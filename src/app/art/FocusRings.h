// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FocusRing.h"

// The app's focus ring: thick orange on a dark halo, clear on the pale
// paper and on the dark covers alike.
namespace FocusRings {

inline rt::FocusRing::Look look()
{
    return { QColor(0xe9, 0x7a, 0x1b), 5, 16, 6, QColor(0x2b, 0x1a, 0x0e) };
}

}
