// SPDX-License-Identifier: MIT
#pragma once

#include "harness/HeadlessApp.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QImage>
#include <QPainter>
#include <optional>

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

// Back on the menu, Load with a cancelled dialog: the book state cleared
// and set up to show a book for editing, as a child's next read starts.
inline void loadModeAgain(HeadlessApp& run)
{
    run.app->pubShowMenu();
    run.chooseFromMenu(QStringLiteral("cover"), std::nullopt);
}

// The app in Load mode on a stage that is never painted, one for the whole
// run. Never destroyed: at exit the dialogs and Qt are gone before it.
inline HeadlessApp& appInLoadMode()
{
    static HeadlessApp* const run = [] {
        auto* r = new HeadlessApp;
        r->start();
        loadModeAgain(*r);
        return r;
    }();
    return *run;
}
