// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

namespace rt {

// A symbol with numbered frames from 1. While on the stage it advances one
// frame per tick (after the last frame it starts again at 1), before the
// tick's enterFrame handlers run. Subclasses compute a frame's look from its
// number in frameChanged().
class Clip : public Container {
public:
    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_total; }
    void gotoFrame(int frame);
    void advanceFrame() override;

protected:
    explicit Clip(int totalFrames)
        : m_total(totalFrames < 1 ? 1 : totalFrames)
    {
    }
    virtual void frameChanged(int frame) { (void)frame; }

private:
    int m_frame { 1 };
    int m_total;
};

}
