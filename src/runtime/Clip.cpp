// SPDX-License-Identifier: MIT
#include "runtime/Clip.h"

namespace rt {

void Clip::gotoFrame(int frame)
{
    if (frame < 1 || frame > m_total)
        frame = 1;
    // Both the area the old frame covered and the new one's need painting.
    invalidate();
    m_frame = frame;
    frameChanged(frame);
    invalidate();
}

void Clip::advanceFrame()
{
    gotoFrame(m_frame >= m_total ? 1 : m_frame + 1);
}

}
