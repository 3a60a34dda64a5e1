// SPDX-License-Identifier: MIT
#include "art/TextFit.h"

#include <algorithm>

namespace TextFit {

bool fits(rt::TextField const& f, QRectF room, Lines lines)
{
    QRectF const text = lines == Lines::All ? f.linesBounds() : f.textBounds();
    if (text.isNull())
        return true;
    return room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.translated(f.position()));
}

bool shrink(rt::TextField& f, Steps steps, QRectF room, Lines lines, Resize const& resize)
{
    double size = steps.size;
    for (;;) {
        resize(f, size);
        if (fits(f, room, lines))
            return true;
        if (size <= steps.floor)
            return false;
        // Clamped so that the floor itself is tried even when the steps miss it: from 22 by 4 down
        // to 16 gives 22, 18, 16. The step must be above zero, or a text that does not fit loops
        // for ever.
        size = std::max(steps.floor, size - steps.step);
    }
}

void setSize(rt::TextField& f, double size)
{
    // Starts from a copy, so that font, alignment and spacing survive the change of size.
    rt::TextFormat format = f.defaultTextFormat();
    format.size = size;
    f.setDefaultTextFormat(format);
}

}
