// SPDX-License-Identifier: MIT
#pragma once

#include "harness/HeadlessApp.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>

// A moment on screen after a first paint: what first views drew from
// quick rasters has been rendered properly in the ticks since.
inline void settleFirstViews(rt::Stage& stage)
{
    stage.artWarmer().refine(1e9);
}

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

// How much of the settled frame a first frame lacks: the share of the
// pixels that differ from it by more than `tolerance` in some channel. A
// picture drawn roughly differs at its edges; one left out, all over.
inline double lackedShare(QImage const& first, QImage const& settled, int tolerance = 64)
{
    if (first.size() != settled.size())
        return 1;
    QImage const a = first.convertToFormat(QImage::Format_ARGB32);
    QImage const b = settled.convertToFormat(QImage::Format_ARGB32);
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        auto const* pa = reinterpret_cast<QRgb const*>(a.constScanLine(y));
        auto const* pb = reinterpret_cast<QRgb const*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            int const d = std::max({ std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x])) });
            differ += d > tolerance;
        }
    }
    return double(differ) / (double(a.width()) * a.height());
}

// What the window does after a first frame, until the screen is settled:
// a tick, then a paint of what changed, until no first view waits for its
// own raster and nothing is left to paint. Returns the ticks it took (at
// most `limit`) and, in `slowestMs`, the slowest of them with its paint.
inline int ticksToSettle(rt::Stage& stage, QImage& frame, double* slowestMs = nullptr, int limit = 240)
{
    int ticks = 0;
    QElapsedTimer t;
    while ((stage.artWarmer().pendingRefines() > 0 || stage.isDirty()) && ticks < limit) {
        t.start();
        stage.tick();
        paintLikeTheWindow(stage, frame, stage.dirtyRect());
        ++ticks;
        if (slowestMs)
            *slowestMs = std::max(*slowestMs, double(t.nsecsElapsed()) / 1e6);
    }
    return ticks;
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
