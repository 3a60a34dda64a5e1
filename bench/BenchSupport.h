// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QImage>
#include <QPainter>

// What the window does for each paint: white under the area, then the tree
// drawn into it, and the stage clean again.
// A moment on screen after a first paint: what first views drew from
// quick rasters has been rendered properly in the ticks since.
inline void settleFirstViews(rt::Stage& stage)
{
    stage.artWarmer().refine(1e9);
}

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
