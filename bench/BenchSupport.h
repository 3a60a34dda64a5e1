// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Stage.h"

#include <QImage>
#include <QPainter>

// What the window does for each paint: white under the area, then the tree
// drawn into it, and the stage clean again.
inline void paintLikeTheWindow(rt::Stage& stage, QImage& frame, QRectF const& area)
{
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, Qt::white);
    stage.render(p, QTransform(), area);
    stage.clearDirty();
}
