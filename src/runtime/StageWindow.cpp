// SPDX-License-Identifier: MIT
#include "runtime/StageWindow.h"

#include "runtime/Art.h"
#include "runtime/MemoryUse.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt {

namespace {

// FABLEWICK_FRAME_LOG=FILE: a line for every tick, every paint and every
// start of the tick after a sleep ("tick|paint|wake MS_SINCE_START
// MS_TAKEN"), for measuring the gaps between frames in a real window
// (bench/window-frames.sh). Off, nothing is timed.
std::FILE* frameLog()
{
    static std::FILE* const log = [] {
        QByteArray const path = qgetenv("FABLEWICK_FRAME_LOG");
        std::FILE* f = path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
        if (f)
            std::setvbuf(f, nullptr, _IOLBF, 0);
        return f;
    }();
    return log;
}

class FrameLogEntry {
public:
    explicit FrameLogEntry(char const* what)
        : m_what(frameLog() ? what : nullptr)
    {
        if (m_what)
            m_startNs = clock().nsecsElapsed();
    }
    ~FrameLogEntry()
    {
        if (m_what)
            std::fprintf(frameLog(), "%s %.3f %.3f\n", m_what, double(m_startNs) / 1e6, double(clock().nsecsElapsed() - m_startNs) / 1e6);
    }
    FrameLogEntry(FrameLogEntry const&) = delete;
    FrameLogEntry& operator=(FrameLogEntry const&) = delete;

private:
    static QElapsedTimer const& clock()
    {
        static QElapsedTimer const c = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return c;
    }
    char const* m_what;
    qint64 m_startNs { 0 };
};

}

StageWindow::StageWindow(Stage& stage)
    : m_stage(stage)
{
    setTitle(QStringLiteral("Fablewick"));
    setMinimumSize(QSize(320, 188));
    setFlag(Qt::WindowDoesNotAcceptFocus, false);
    m_connections += m_stage.needsPaint.connect([this] { scheduleRepaint(); });
    m_connections += m_stage.tickWanted.connect([this] { startTicking(); });
    m_connections += m_stage.focusChanged.connect([] {
        if (auto* im = QGuiApplication::inputMethod()) {
            im->update(Qt::ImQueryAll);
        }
    });
    m_accessible = std::make_unique<AccessibleStage>(*this, m_stage, [this] { return stageToWindow(); });
}

// The interfaces go before the window: they point at it.
StageWindow::~StageWindow() = default;

QAccessibleInterface* StageWindow::accessibleRoot() const
{
    return QAccessible::queryAccessibleInterface(const_cast<StageWindow*>(this));
}

void StageWindow::start(bool fullScreen)
{
    resize(Stage::Width, Stage::Height);
    if (fullScreen) {
        // Without a window manager (a kiosk tablet) nobody acts on the
        // full-screen request: take the whole screen ourselves as well.
        if (QScreen* s = screen())
            setGeometry(s->geometry());
        showFullScreen();
    } else {
        showNormal();
    }
    m_started = true;
    startTicking();
}

void StageWindow::startTicking()
{
    // Started while asleep, the next tick comes a whole tick from now, as
    // it would have from the last one.
    if (m_started && !m_tick.isActive()) {
        FrameLogEntry const logged("wake");
        m_tick.start(1000 / Stage::FramesPerSecond, Qt::PreciseTimer, this);
    }
}

QTransform StageWindow::stageToWindow() const
{
    double s = std::min(width() / double(Stage::Width), height() / double(Stage::Height));
    double ox = (width() - Stage::Width * s) / 2;
    double oy = (height() - Stage::Height * s) / 2;
    return QTransform(s, 0, 0, s, ox, oy);
}

QPointF StageWindow::toStage(QPointF p) const
{
    return stageToWindow().inverted().map(p);
}

QRect StageWindow::windowRectOf(QRectF const& stageRect) const
{
    // Grown by a pixel for antialiased edges, and cut to the window: Qt
    // keeps what lies outside for a paint of its own, of nothing on screen.
    QRect r = stageToWindow().mapRect(stageRect).adjusted(-1, -1, 1, 1).toAlignedRect();
    return r & QRect(QPoint(0, 0), size());
}

void StageWindow::scheduleRepaint()
{
    // Only the changed region, mapped to the window (device pixels are
    // handled by the backing store). The stage says when it first gets
    // dirty; what changes after that, until the paint, is asked for again
    // after every input event and tick, and Qt merges the requests.
    if (!m_stage.isDirty())
        return;
    if (QRect r = windowRectOf(m_stage.dirtyRect()); !r.isEmpty())
        update(r);
}

void StageWindow::paintEvent(QPaintEvent* e)
{
    // Paint the event's region and not a pixel beside it, even within its
    // bounding rectangle: the backing store readies only the region for
    // painting (on X11 it first waits until the server has read the shared
    // image there for the last frame) and shows only the region afterwards.
    // A pixel painted beside it can be read half-painted, a white fill
    // without the tree on it, and is never sent again.
    QRect const window(QPoint(0, 0), size());
    QRegion const region = e->region() & window;
    if (region.isEmpty())
        return;
    FrameLogEntry const logged("paint");
    QPainter p(this);
    p.setClipRegion(region);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    QTransform t = stageToWindow();
    // Letterbox bands.
    QRegion outside = QRegion(window) - QRegion(t.mapRect(QRectF(0, 0, Stage::Width, Stage::Height)).toAlignedRect());
    for (QRect const& band : outside & region)
        p.fillRect(band, QColor(0x2b, 0x22, 0x33));
    QRectF stageClip = t.inverted().mapRect(QRectF(region.boundingRect())).adjusted(-1, -1, 1, 1);
    p.fillRect(t.mapRect(stageClip.intersected(QRectF(0, 0, Stage::Width, Stage::Height))), Qt::white);
    m_stage.render(p, t, stageClip);
    // What changed beyond the painted region (after the update was asked
    // for, or between the rectangles of the region) stays dirty and is
    // painted next.
    QRectF dirty = m_stage.dirtyRect();
    m_stage.clearDirty();
    if (!dirty.isEmpty() && !(QRegion(windowRectOf(dirty)) - region).isEmpty())
        m_stage.invalidate(dirty);
    // After a change of size or of device pixel ratio (the window moved to
    // a screen of another density) the whole window must be painted once at
    // the new scale, its art rendered again for it; an expose of part of it
    // does not do.
    if (m_paintedSize != size() || m_paintedRatio != devicePixelRatio()) {
        if ((QRegion(window) - region).isEmpty()) {
            m_paintedSize = size();
            m_paintedRatio = devicePixelRatio();
        } else {
            repaintAll();
        }
    }
    if (!m_painted) {
        m_painted = true;
        firstFramePainted.emit();
    }
}

void StageWindow::repaintAll()
{
    m_stage.invalidateAll();
    update();
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    repaintAll();
}

void StageWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->source() != Qt::MouseEventNotSynthesized)
        return; // touch drives the pointer itself
    if (e->button() == Qt::LeftButton)
        m_stage.pointerPress(toStage(e->position()), e->modifiers());
}

void StageWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (e->source() != Qt::MouseEventNotSynthesized)
        return;
    m_stage.pointerMove(toStage(e->position()), e->modifiers());
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->source() != Qt::MouseEventNotSynthesized)
        return;
    if (e->button() == Qt::LeftButton)
        m_stage.pointerRelease(toStage(e->position()), e->modifiers());
}

void StageWindow::touchEvent(QTouchEvent* e)
{
    // The first finger down drives the pointer until it lifts; a second
    // finger makes a two-finger gesture of the pair until either lifts.
    for (auto const& pt : e->points()) {
        QPointF pos = toStage(pt.position());
        int id = pt.id();
        switch (pt.state()) {
        case QEventPoint::Pressed:
            m_fingers.insert(id, pos);
            if (m_touchId < 0) {
                m_touchId = id;
                m_stage.pointerMove(pos);
                m_stage.pointerPress(pos);
            } else if (!m_gesture.active) {
                beginGesture(m_touchId, id);
            }
            break;
        case QEventPoint::Updated:
            m_fingers.insert(id, pos);
            if (m_gesture.active && (id == m_gesture.first || id == m_gesture.second))
                updateGesture(GestureEvent::Phase::Update);
            else if (id == m_touchId)
                m_stage.pointerMove(pos);
            break;
        case QEventPoint::Released:
            m_fingers.insert(id, pos);
            if (m_gesture.active && (id == m_gesture.first || id == m_gesture.second)) {
                updateGesture(GestureEvent::Phase::End);
                m_gesture.active = false;
            }
            m_fingers.remove(id);
            if (id == m_touchId) {
                m_touchId = -1;
                m_stage.pointerRelease(pos);
            }
            break;
        default:
            break;
        }
    }
    if (e->type() == QEvent::TouchCancel) {
        if (m_gesture.active)
            updateGesture(GestureEvent::Phase::End);
        m_gesture.active = false;
        m_fingers.clear();
        if (m_touchId >= 0) {
            m_touchId = -1;
            m_stage.pointerRelease(m_stage.pointerPosition());
        }
    }
    e->accept();
}

void StageWindow::beginGesture(int first, int second)
{
    QPointF a = m_fingers.value(first), b = m_fingers.value(second);
    QPointF d = b - a;
    double length = std::hypot(d.x(), d.y());
    if (length < 1)
        return; // two fingers on one spot give no direction to turn by
    m_gesture = { true, first, second, length, std::atan2(d.y(), d.x()) };
    m_stage.gesture({ GestureEvent::Phase::Begin, (a + b) / 2, 1, 0, nullptr });
}

void StageWindow::updateGesture(GestureEvent::Phase phase)
{
    QPointF a = m_fingers.value(m_gesture.first), b = m_fingers.value(m_gesture.second);
    QPointF d = b - a;
    double scale = std::hypot(d.x(), d.y()) / m_gesture.length;
    // On a screen whose y runs down, a growing angle turns clockwise.
    double turn = (std::atan2(d.y(), d.x()) - m_gesture.angle) * 180 / M_PI;
    m_stage.gesture({ phase, (a + b) / 2, scale, DisplayObject::normalizedRotation(turn), nullptr });
}

void StageWindow::toggleFullScreen()
{
    if (windowStates() & Qt::WindowFullScreen) {
        showNormal();
        resize(Stage::Width, Stage::Height);
    } else {
        if (QScreen* s = screen())
            setGeometry(s->geometry());
        showFullScreen();
    }
}

void StageWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F11) {
        toggleFullScreen();
        return;
    }
    // A screen of the app's own may take Escape (to close itself, a
    // sheet or the shelf) before it leaves full screen.
    if (m_stage.keyPress(e))
        return;
    if (e->key() == Qt::Key_Escape && (windowStates() & Qt::WindowFullScreen))
        toggleFullScreen();
}

void StageWindow::wheelEvent(QWheelEvent* e)
{
    // A touchpad gives pixels, a wheel notches of 120.
    double const scale = stageToWindow().m11();
    QPointF const delta = !e->pixelDelta().isNull() && scale > 0 ? QPointF(e->pixelDelta()) / scale
                                                                 : QPointF(e->angleDelta()) / 120.0 * Stage::WheelNotch;
    m_stage.wheel(toStage(e->position()), delta);
    e->accept();
}

void StageWindow::closeEvent(QCloseEvent* e)
{
    if (m_closeGuard && !m_closeGuard())
        e->ignore();
}

bool StageWindow::event(QEvent* e)
{
    bool handled = handleEvent(e);
    scheduleRepaint();
    return handled;
}

bool StageWindow::handleEvent(QEvent* e)
{
    // A screen of another density, or a new ratio for this one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (e->type() == QEvent::DevicePixelRatioChange)
        repaintAll();
#endif
    if (e->type() == QEvent::ScreenChangeInternal)
        repaintAll();
    if (e->type() == QEvent::InputMethod) {
        m_stage.inputMethodEvent(static_cast<QInputMethodEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::InputMethodQuery) {
        auto* q = static_cast<QInputMethodQueryEvent*>(e);
        auto focus = m_stage.focus();
        for (auto query : { Qt::ImEnabled, Qt::ImCursorRectangle, Qt::ImSurroundingText, Qt::ImCursorPosition,
                 Qt::ImAnchorPosition, Qt::ImHints, Qt::ImMaximumTextLength, Qt::ImCurrentSelection, Qt::ImEnterKeyType,
                 Qt::ImReadOnly, Qt::ImFont, Qt::ImAbsolutePosition, Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor }) {
            if (!(q->queries() & query))
                continue;
            QVariant v = m_stage.inputMethodQuery(query);
            if (query == Qt::ImEnabled)
                v = focus != nullptr && v.toBool();
            if (query == Qt::ImCursorRectangle && focus)
                v = (focus->stageTransform() * stageToWindow()).mapRect(v.toRectF());
            q->setValue(query, v);
        }
        q->accept();
        return true;
    }
    return QRasterWindow::event(e);
}

void StageWindow::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_tick.timerId()) {
        QRasterWindow::timerEvent(e);
        return;
    }
    FrameLogEntry const logged("tick");
    m_stage.tick();
    scheduleRepaint();
    // Nothing moves: sleep until the stage wants ticks again. A paint to
    // come needs none; what it puts off to refine wakes the stage.
    if (!m_stage.needsTick()) {
        m_tick.stop();
        // At rest, what the screen before let go of goes back to the
        // system, and the proxies that its first views were drawn from.
        Art::releaseFirstViews();
        MemoryUse::giveBack();
    }
}

}
