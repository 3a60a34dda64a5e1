// SPDX-License-Identifier: MIT
#include "runtime/Stage.h"

#include "runtime/Art.h"
#include "runtime/Clip.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace rt {

namespace {

class StageRoot final : public Container {
public:
    static std::shared_ptr<StageRoot> create() { return std::shared_ptr<StageRoot>(new StageRoot); }
};

bool isWithin(DisplayObject const* object, DisplayObject const& ancestor)
{
    for (DisplayObject const* o = object; o; o = o->parent())
        if (o == &ancestor)
            return true;
    return false;
}

void collectOnStage(DisplayObjectPtr const& object, std::vector<DisplayObjectPtr>& out)
{
    out.push_back(object);
    if (auto* c = dynamic_cast<Container*>(object.get()))
        for (auto const& child : c->children())
            collectOnStage(child, out);
}

}

Stage::Stage()
    : m_root(StageRoot::create())
    , m_artWarmer(std::make_unique<ArtWarmer>(*this))
{
    m_root->m_rootOf = this;
    m_root->m_toldOnStage = true;
    m_root->setName(QStringLiteral("stage"));
}

Stage::~Stage()
{
    QObject::disconnect(m_panelWatch);
    // The tree may outlive the stage (someone holds its objects). Nobody is
    // told, since handlers could reach for the stage that is going, but the
    // objects must not believe they are still on it: added to another stage
    // later, they will hear of it.
    std::vector<DisplayObjectPtr> all;
    collectOnStage(m_root, all);
    for (auto const& o : all)
        o->m_toldOnStage = false;
    m_root->m_rootOf = nullptr;
}

DisplayObjectPtr Stage::hitTestIn(DisplayObjectPtr const& object, QPointF stagePos, Reach reach) const
{
    if (!object->isVisible())
        return nullptr;
    if (reach == Reach::Pointer ? !object->isMouseEnabled() : object->alpha() <= 0)
        return nullptr;
    // An object scaled to nothing covers no point, and neither do its
    // children; its inverse would send every point to its origin.
    bool invertible = false;
    QTransform toLocal = object->stageTransform().inverted(&invertible);
    if (!invertible)
        return nullptr;
    if (auto* c = dynamic_cast<Container*>(object.get())) {
        // The eye sees children only inside a container's clip; the pointer
        // reaches them wherever they lie.
        bool const reached = reach == Reach::Pointer ? c->mouseChildren() : !c->clipRect() || c->clipRect()->contains(toLocal.map(stagePos));
        if (reached) {
            auto const& kids = c->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (auto hit = hitTestIn(*it, stagePos, reach))
                    return hit;
        }
    }
    if (object->contentBounds().isEmpty())
        return nullptr;
    if (object->hitTestContent(toLocal.map(stagePos)))
        return object;
    return nullptr;
}

DisplayObjectPtr Stage::hitTest(QPointF pos) const
{
    auto hit = hitTestIn(m_root, pos, Reach::Pointer);
    return hit == m_root ? nullptr : hit;
}

DisplayObjectPtr Stage::drawnAt(QPointF pos) const
{
    auto hit = hitTestIn(m_root, pos, Reach::Sight);
    return hit == m_root ? nullptr : hit;
}

std::vector<DisplayObjectPtr> Stage::chainOf(DisplayObjectPtr const& target)
{
    std::vector<DisplayObjectPtr> chain;
    for (DisplayObject* o = target.get(); o; o = o->parent())
        chain.push_back(o->shared_from_this());
    return chain;
}

void Stage::pointerPress(QPointF pos, Qt::KeyboardModifiers mods)
{
    m_pointer = pos;
    m_pointerDown = true;
    // The pointer is in use: focus is no longer shown.
    if (m_focusShown) {
        m_focusShown = false;
        focusChanged.emit();
    }
    auto target = hitTest(pos);
    // The bubble chain is built before any handler runs (focus handlers
    // included), so handlers that change the tree do not change who hears
    // the press; it also keeps everything on it alive until we return.
    auto const chain = chainOf(target);
    // A press on what refuses presses just now is dropped whole.
    if (target && !target->takesPressesHere()) {
        m_pressTarget.reset();
        return;
    }
    m_pressTarget = target;

    // A press elsewhere takes focus away; a press on a focusable object
    // gives it focus; a press on an on-screen keyboard leaves it alone.
    if (!target || !target->keepsFocusHere()) {
        DisplayObjectPtr focusable;
        for (auto const& o : chain)
            if (o->acceptsFocus()) {
                focusable = o;
                break;
            }
        setFocus(focusable);
    }

    if (!target)
        return;
    if (target->isOnStage())
        target->pointerInput(DisplayObject::PointerPhase::Press, target->stageToLocal(pos), mods);
    PointerEvent ev { pos, target };
    for (auto const& o : chain)
        o->pressed.emit(ev);
}

void Stage::gesture(GestureEvent event)
{
    if (event.phase == GestureEvent::Phase::Begin) {
        auto target = m_pressTarget.lock();
        if (!target || !target->isOnStage())
            target = hitTest(event.centre);
        m_gestureTarget = target;
        stopDrag();
    }
    auto target = m_gestureTarget.lock();
    if (event.phase == GestureEvent::Phase::End)
        m_gestureTarget.reset();
    if (!target || !target->isOnStage())
        return;
    event.target = target;
    for (auto const& o : chainOf(target))
        o->gestured.emit(event);
}

void Stage::pointerMove(QPointF pos, Qt::KeyboardModifiers mods)
{
    m_pointer = pos;
    if (m_pointerDown) {
        if (auto t = m_pressTarget.lock(); t && t->isOnStage())
            t->pointerInput(DisplayObject::PointerPhase::Move, t->stageToLocal(pos), mods);
    }
    followDrag();
    updateHover(pos);
}

void Stage::pointerRelease(QPointF pos, Qt::KeyboardModifiers mods)
{
    // A release where the pointer already is (a tap) leaves a dragged
    // object where it lies, even outside its rectangle.
    bool moved = pos != m_pointer;
    m_pointer = pos;
    if (moved)
        followDrag();
    m_pointerDown = false;
    auto pressTarget = m_pressTarget.lock();
    m_pressTarget.reset();
    if (pressTarget && pressTarget->isOnStage())
        pressTarget->pointerInput(DisplayObject::PointerPhase::Release, pressTarget->stageToLocal(pos), mods);

    auto target = hitTest(pos);
    if (target) {
        PointerEvent ev { pos, target };
        auto chain = chainOf(target);
        for (auto const& o : chain)
            o->released.emit(ev);
        // A click goes to the objects that both the press and the release
        // reached: the deepest common ancestor and up.
        if (pressTarget) {
            DisplayObjectPtr common;
            for (auto const& o : chain)
                if (isWithin(pressTarget.get(), *o)) {
                    common = o;
                    break;
                }
            if (common && common != m_root && common->isOnStage()) {
                PointerEvent cev { pos, common };
                for (auto const& o : chainOf(common))
                    if (o != m_root)
                        o->clicked.emit(cev);
            }
        }
    }
    pointerReleased.emit(pos);
    updateHover(pos);
}

void Stage::click(QPointF pos)
{
    pointerMove(pos);
    pointerPress(pos);
    pointerRelease(pos);
}

void Stage::updateHover(QPointF pos)
{
    auto target = hitTest(pos);
    auto old = m_hover.lock();
    if (old == target)
        return;
    m_hover = target;
    auto oldChain = old ? chainOf(old) : std::vector<DisplayObjectPtr> {};
    auto newChain = target ? chainOf(target) : std::vector<DisplayObjectPtr> {};
    auto inChain = [](std::vector<DisplayObjectPtr> const& chain, DisplayObjectPtr const& o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    for (auto const& o : oldChain)
        if (!inChain(newChain, o))
            o->out.emit(PointerEvent { pos, old });
    for (auto const& o : newChain)
        if (!inChain(oldChain, o))
            o->over.emit(PointerEvent { pos, target });
}

void Stage::setFocus(DisplayObjectPtr const& object)
{
    auto old = m_focus.lock();
    if (old == object)
        return;
    if (object && (!object->acceptsFocus() || !object->isOnStage()))
        return;
    m_focus = object;
    if (old)
        old->focusChanged(false);
    // The handler may move focus again; only tell the object if it kept it.
    if (object && m_focus.lock() == object)
        object->focusChanged(true);
    // The input panel stays while focus goes to another field or to a key
    // of an on-screen keyboard; anywhere else, it goes.
    if (auto const field = m_panelField.lock(); field && m_focus.lock() == object && object != field) {
        bool const kept = object && (object->keepsFocusHere() || object->inputMethodQuery(Qt::ImEnabled).toBool());
        if (!kept)
            hideInputPanel();
    }
    focusChanged.emit();
}

bool Stage::dispatchKey(DisplayObjectPtr const& first, QKeyEvent* e)
{
    auto const outer = m_keyTarget;
    m_keyTarget = first;
    bool taken = false;
    // The chain is built first, and keeps everything on it alive: a handler
    // may take a screen off the stage.
    for (auto const& o : chainOf(first))
        if (o != m_root && o->isOnStage() && o->keyEvent(e)) {
            taken = true;
            break;
        }
    m_keyTarget = outer;
    return taken;
}

bool Stage::keyPressOn(DisplayObjectPtr const& target, QKeyEvent* e)
{
    if (!target || !target->isOnStage())
        return false;
    return dispatchKey(target, e);
}

bool Stage::keyPress(QKeyEvent* e)
{
    if (!m_typingKeysSeen) {
        int const k = e->key();
        QString const typed = e->text();
        bool const printable = !typed.isEmpty() && typed.front().isPrint() && !typed.front().isSpace();
        bool const command = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if ((printable && !command) || k == Qt::Key_Backspace || k == Qt::Key_Delete) {
            m_typingKeysSeen = true;
            typingKeyTyped.emit();
        }
    }
    // Behind a screen that holds the keys, what has focus hears none; an
    // on-screen keyboard holds Tab to its keys but leaves the typing to the
    // field it types into.
    auto const scope = focusScope();
    auto focused = m_focus.lock();
    if (focused && scope && !scope->contains(focused) && !scope->keepsFocus())
        focused.reset();
    DisplayObjectPtr const first = focused ? focused : DisplayObjectPtr(scope);
    if (dispatchKey(first, e))
        return true;
    int const key = e->key();
    bool const shift = e->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))))
        return focusNext(key == Qt::Key_Backtab || shift);
    // The arrows go round the tab stops too, where nothing took them.
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (key == Qt::Key_Left || key == Qt::Key_Up)
            return focusNext(true);
        if (key == Qt::Key_Right || key == Qt::Key_Down)
            return focusNext(false);
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && focused && focused->isTabStop())
        return activate(focused);
    return false;
}

bool Stage::wheel(QPointF pos, QPointF delta)
{
    for (auto const& o : chainOf(hitTest(pos)))
        if (o != m_root && o->isOnStage() && o->wheelEvent(delta))
            return true;
    return false;
}

namespace {

void collectScopes(DisplayObjectPtr const& object, std::shared_ptr<Container>& top)
{
    if (!object->isVisible())
        return;
    auto c = std::dynamic_pointer_cast<Container>(object);
    if (!c)
        return;
    if (c->isFocusScope())
        top = c;
    for (auto const& child : c->children())
        collectScopes(child, top);
}

void collectTabStops(DisplayObjectPtr const& object, std::vector<DisplayObjectPtr>& out)
{
    if (!object->isVisible() || !object->isMouseEnabled() || object->alpha() <= 0)
        return;
    if (object->isTabStop())
        out.push_back(object);
    auto* c = dynamic_cast<Container*>(object.get());
    if (!c)
        return;
    auto children = c->children();
    if (c->tabsInReadingOrder()) {
        // Rows a finger's height apart, so that a row's controls a few
        // pixels out of line still read left to right.
        constexpr double Row = 40;
        auto place = [](DisplayObjectPtr const& o) {
            QRectF const r = o->stageTransform().mapRect(o->localBounds());
            return std::pair { std::floor((r.top() + Row / 2) / Row), r.left() };
        };
        std::stable_sort(children.begin(), children.end(), [&](auto const& a, auto const& b) { return place(a) < place(b); });
    }
    for (auto const& child : children)
        collectTabStops(child, out);
}

}

std::shared_ptr<Container> Stage::focusScope() const
{
    // The last one drawn is the one on top.
    std::shared_ptr<Container> top;
    collectScopes(m_root, top);
    return top;
}

std::vector<DisplayObjectPtr> Stage::tabStops() const
{
    std::vector<DisplayObjectPtr> out;
    auto scope = focusScope();
    collectTabStops(scope ? DisplayObjectPtr(scope) : DisplayObjectPtr(m_root), out);
    return out;
}

bool Stage::focusNext(bool backwards)
{
    auto const stops = tabStops();
    if (stops.empty())
        return false;
    auto const at = std::find(stops.begin(), stops.end(), m_focus.lock());
    std::ptrdiff_t const n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t i = 0;
    if (at == stops.end())
        i = backwards ? n - 1 : 0;
    else
        i = ((at - stops.begin()) + (backwards ? n - 1 : 1)) % n;
    bool const outer = m_tabbing;
    m_tabbing = true;
    setFocusByKeys(stops[static_cast<std::size_t>(i)]);
    m_tabbing = outer;
    return true;
}

void Stage::setFocusLook(FocusRing::Look look)
{
    m_focusLook = look;
    if (!m_ringWatch.isConnected())
        m_ringWatch = focusChanged.connect([this] { updateFocusRing(); });
    updateFocusRing();
}

QRectF Stage::focusRingRect() const
{
    auto const focused = m_focus.lock();
    if (!m_focusLook || !m_focusShown || !focused || !focused->isOnStage())
        return {};
    for (DisplayObject* o = focused.get(); o; o = o->parent()) {
        if (!o->isVisible())
            return {};
        // A screen that draws its own ring keeps it.
        if (auto* c = dynamic_cast<Container*>(o); c && o != focused.get())
            for (auto const& child : c->children())
                if (dynamic_cast<FocusRing*>(child.get()))
                    return {};
    }
    double const m = m_focusLook->margin;
    return focused->stageTransform().mapRect(focused->localBounds()).adjusted(-m, -m, m, m);
}

void Stage::updateFocusRing()
{
    QRectF const now = focusRingRect();
    if (now == m_ringDrawn)
        return;
    double const w = m_focusLook ? m_focusLook->width + 4 : 0;
    if (!m_ringDrawn.isEmpty())
        invalidate(m_ringDrawn.adjusted(-w, -w, w, w));
    m_ringDrawn = now;
    if (!now.isEmpty())
        invalidate(now.adjusted(-w, -w, w, w));
}

void Stage::setFocusByKeys(DisplayObjectPtr const& object)
{
    bool const wasShown = m_focusShown;
    m_focusShown = true;
    auto const before = m_focus.lock();
    setFocus(object);
    // Told once: setFocus tells of a new object, this of the ring coming.
    if (!wasShown && m_focus.lock() == before)
        focusChanged.emit();
}

bool Stage::activate(DisplayObjectPtr const& object)
{
    if (!object || !object->isOnStage() || !object->takesPressesHere())
        return false;
    PointerEvent ev { object->localToStage(object->localBounds().center()), object };
    for (auto const& o : chainOf(object))
        if (o != m_root)
            o->clicked.emit(ev);
    return true;
}

void Stage::showInputPanel(DisplayObject& field)
{
    bool const changed = m_panelField.lock().get() != &field;
    m_panelField = field.shared_from_this();
    if (auto* im = qGuiApp ? QGuiApplication::inputMethod() : nullptr) {
        // The platform's panel may come or go by itself (its own Hide key).
        if (!m_panelWatch)
            m_panelWatch = QObject::connect(im, &QInputMethod::visibleChanged, [this] { inputPanelChanged.emit(); });
        im->update(Qt::ImQueryAll);
        im->show();
    }
    if (changed)
        inputPanelChanged.emit();
}

void Stage::hideInputPanel()
{
    if (m_panelField.expired())
        return;
    m_panelField.reset();
    if (auto* im = qGuiApp ? QGuiApplication::inputMethod() : nullptr)
        im->hide();
    inputPanelChanged.emit();
}

bool Stage::platformPanelShown() const
{
    if (m_panelProbe)
        return m_panelProbe();
    if (!qGuiApp)
        return false;
    // A Wayland compositor shows its own panel when a field asks (the
    // text-input protocol), and Qt does not always hear back that it did
    // (text-input v1 has no such event): the panel is the compositor's.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return true;
    auto* im = QGuiApplication::inputMethod();
    return im && im->isVisible();
}

void Stage::hideFocus()
{
    if (!m_focusShown)
        return;
    m_focusShown = false;
    focusChanged.emit();
}

void Stage::inputMethodEvent(QInputMethodEvent* e)
{
    if (auto f = m_focus.lock())
        f->inputMethodEvent(e);
}

QVariant Stage::inputMethodQuery(Qt::InputMethodQuery q) const
{
    if (auto f = m_focus.lock())
        return f->inputMethodQuery(q);
    return {};
}

void Stage::typeText(QString const& text)
{
    for (QChar ch : text) {
        if (ch == u'\n') {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            keyPress(&e);
        } else {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            keyPress(&e);
        }
    }
}

std::int64_t Stage::now() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Stage::tick()
{
    QElapsedTimer clock;
    clock.start();
    ++m_ticks;
    std::vector<DisplayObjectPtr> all;
    collectOnStage(m_root, all);
    for (auto const& o : all)
        if (o->isOnStage())
            o->advanceFrame();
    for (auto const& o : all)
        if (o->isOnStage() && !o->enterFrame.isEmpty())
            o->enterFrame.emit();
    // The focused object may have moved, or its screen gone.
    if (m_focusLook)
        updateFocusRing();
    m_artWarmer->tick(static_cast<double>(clock.nsecsElapsed()) / 1e6);
}

bool Stage::anythingTicks(DisplayObject const& o, std::int64_t now)
{
    // A press guard runs out in time: the ticks go on until it has.
    if (dynamic_cast<Clip const*>(&o) || !o.enterFrame.isEmpty() || o.m_pressesRefusedUntil > now)
        return true;
    if (auto const* c = dynamic_cast<Container const*>(&o))
        for (auto const& child : c->children())
            if (anythingTicks(*child, now))
                return true;
    return false;
}

bool Stage::needsTick() const
{
    if (m_drag.lock() || m_artWarmer->isBusy())
        return true;
    return anythingTicks(*m_root, now());
}

void Stage::startDrag(DisplayObjectPtr const& object, QRectF bounds)
{
    if (!object || !object->isOnStage())
        return;
    m_drag = object;
    m_dragBounds = bounds;
    QPointF p = object->parent() ? object->parent()->stageToLocal(m_pointer) : m_pointer;
    m_dragOffset = object->position() - p;
    wake();
}

void Stage::stopDrag()
{
    m_drag.reset();
}

void Stage::followDrag()
{
    auto o = m_drag.lock();
    if (!o)
        return;
    QPointF p = o->parent() ? o->parent()->stageToLocal(m_pointer) : m_pointer;
    p += m_dragOffset;
    // A rectangle narrower than nothing (an object larger than the band it
    // may move in) pins the position to the middle of the band. A bound
    // that is not a number bounds nothing.
    auto clamp = [](double v, double lo, double extent) {
        if (!std::isfinite(lo) || !std::isfinite(extent))
            return v;
        if (extent < 0)
            return lo + extent / 2;
        return std::clamp(v, lo, lo + extent);
    };
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    o->setPosition(clamp(p.x(), m_dragBounds.x(), m_dragBounds.width()),
        clamp(p.y(), m_dragBounds.y(), m_dragBounds.height()));
}

void Stage::objectLeaving(DisplayObject const& object, Container& formerParent)
{
    auto lost = [&](std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        if (o && isWithin(o.get(), object)) {
            w.reset();
            return o;
        }
        return DisplayObjectPtr {};
    };
    lost(m_pressTarget);
    lost(m_drag);
    lost(m_gestureTarget);
    // The pointer stays over the parent, which has heard no `out`; the next
    // move tells only what it really leaves.
    if (lost(m_hover))
        m_hover = formerParent.shared_from_this();
    if (auto f = lost(m_focus)) {
        f->focusChanged(false);
        focusChanged.emit();
    }
    // The field that the panel types into has gone, while the focus was
    // on a key of an on-screen keyboard.
    if (auto panelField = m_panelField.lock(); panelField && isWithin(panelField.get(), object))
        hideInputPanel();
}

void Stage::invalidate(QRectF const& stageRect)
{
    ++m_changes;
    QRectF r = stageRect.intersected(QRectF(0, 0, Width, Height));
    if (r.isEmpty())
        return;
    QRectF grown = m_dirty.united(r);
    if (grown == m_dirty)
        return;
    m_dirty = grown;
    needsPaint.emit();
}

void Stage::invalidateAll()
{
    invalidate(QRectF(0, 0, Width, Height));
}

namespace {

void paintTree(DisplayObject const& o, QPainter& p, QTransform const& parentToDevice, double parentAlpha, QRectF const& deviceClip)
{
    if (!o.isVisible() || o.alpha() <= 0)
        return;
    QTransform toDevice = o.transform() * parentToDevice;
    double alpha = parentAlpha * o.alpha();
    // Each piece of content is culled on its own box: the box of a whole
    // branch costs as much to find as the boxes of all its pieces.
    QRectF content = o.contentBounds();
    if (!content.isEmpty() && toDevice.mapRect(content).intersects(deviceClip)) {
        p.setOpacity(alpha);
        p.setTransform(toDevice);
        o.paintContent(p, toDevice);
    }
    auto* c = dynamic_cast<Container const*>(&o);
    if (!c)
        return;
    if (auto const& clip = c->clipRect()) {
        QRectF const inDevice = toDevice.mapRect(*clip).intersected(deviceClip);
        if (inDevice.isEmpty())
            return;
        p.save();
        p.setTransform(toDevice);
        p.setClipRect(*clip, Qt::IntersectClip);
        for (auto const& child : c->children())
            paintTree(*child, p, toDevice, alpha, inDevice);
        p.restore();
        return;
    }
    for (auto const& child : c->children())
        paintTree(*child, p, toDevice, alpha, deviceClip);
}

}

void Stage::render(QPainter& p, QTransform const& stageToDevice, QRectF const& clip) const
{
    m_artWarmer->beginFrame();
    // In the device's pixels, past the painter's device pixel ratio, as
    // the art is rendered.
    double const ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    m_deviceTransform = ratio == 1 ? stageToDevice : stageToDevice * QTransform::fromScale(ratio, ratio);
    // A clip on whole device pixels stays a rectangle to the raster engine,
    // which keeps its fast blits; a fractional one would not. It narrows the
    // painter's own clip (a window paints only the region it was given).
    // Nothing is drawn off the stage: what a pose or a drag carries past its
    // edges would mark a window's letterbox bands.
    QRect deviceClip = stageToDevice.mapRect(clip.intersected(QRectF(0, 0, Width, Height))).toAlignedRect();
    p.save();
    p.setClipRect(deviceClip, Qt::IntersectClip);
    for (auto const& child : m_root->children())
        paintTree(*child, p, stageToDevice, 1.0, QRectF(deviceClip));
    if (m_focusLook && !m_ringDrawn.isEmpty()) {
        p.setWorldTransform(stageToDevice);
        FocusRing::paintRing(p, m_ringDrawn, *m_focusLook);
    }
    p.restore();
    m_artWarmer->endFrame();
}

QImage Stage::renderToImage(double deviceScale) const
{
    return still(deviceScale, 1);
}

QImage Stage::renderAtRatio(double ratio) const
{
    return still(1, ratio);
}

QImage Stage::still(double deviceScale, double ratio) const
{
    double const pixels = deviceScale * ratio;
    QImage img(QSize(qRound(Width * pixels), qRound(Height * pixels)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A still image has no tick to come: everything as it will finally look.
    bool const deferred = m_artWarmer->defersRendering();
    m_artWarmer->setDeferRendering(false);
    render(p, QTransform::fromScale(deviceScale, deviceScale), QRectF(0, 0, Width, Height));
    m_artWarmer->setDeferRendering(deferred);
    return img;
}

}
