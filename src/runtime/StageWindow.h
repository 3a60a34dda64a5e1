// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/AccessibleStage.h"
#include "runtime/Stage.h"

#include <QBasicTimer>
#include <QHash>
#include <QRasterWindow>

namespace rt {

// The window that shows the stage: scales the 1024×600 stage uniformly to
// the window and letterboxes it, feeds it mouse, touch, keys and the input
// method, runs the 24-per-second tick while anything moves (and sleeps
// while nothing does) and repaints what changed. Starts full
// screen without decorations; Escape or F11 leaves full screen for a
// resizable window and F11 returns. Screen readers see the stage's objects
// through AccessibleStage.
class StageWindow : public QRasterWindow {
public:
    explicit StageWindow(Stage& stage);
    ~StageWindow() override;

    // Shows the window full screen, or in a window of the stage's size.
    void start(bool fullScreen);

    // The transform from stage to window coordinates.
    QTransform stageToWindow() const;

    // Whether the tick's timer runs: only while the stage needs ticks.
    bool isTicking() const { return m_tick.isActive(); }

    // Fires after the first frame has been painted.
    Signal<> firstFramePainted;
    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

    AccessibleStage& accessibleStage() const { return *m_accessible; }
    // The application's interface lists a window by this.
    QAccessibleInterface* accessibleRoot() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void touchEvent(QTouchEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void timerEvent(QTimerEvent*) override;
    bool event(QEvent*) override;

private:
    bool handleEvent(QEvent*);
    QPointF toStage(QPointF windowPos) const;
    // The window's pixels that a stage rectangle covers.
    QRect windowRectOf(QRectF const& stageRect) const;
    void scheduleRepaint();
    // Everything again, at the window's size and device pixel ratio now.
    void repaintAll();
    void toggleFullScreen();
    // The tick runs while the stage needs it (Stage::needsTick).
    void startTicking();

    void beginGesture(int first, int second);
    void updateGesture(GestureEvent::Phase phase);

    Stage& m_stage;
    QHash<int, QPointF> m_fingers;
    struct {
        bool active { false };
        int first { -1 }, second { -1 };
        double length { 1 }, angle { 0 };
    } m_gesture;
    QBasicTimer m_tick;
    bool m_started { false };
    bool m_painted { false };
    // The size and device pixel ratio that the whole window was last painted at.
    QSize m_paintedSize;
    double m_paintedRatio { 0 };
    int m_touchId { -1 };
    std::unique_ptr<AccessibleStage> m_accessible;
    std::function<bool()> m_closeGuard;
    // The window's bindings to the stage, which may outlive it: they hold
    // `this` and end with the window.
    Connections m_connections;
};

}
