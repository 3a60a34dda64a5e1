// SPDX-License-Identifier: MIT
#include "runtime/AccessibleStage.h"

#include "runtime/Container.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace rt {

namespace {

// The stages shown in windows, for the factory that makes the windows'
// interfaces.
QHash<QWindow const*, AccessibleStage*>& stages()
{
    static QHash<QWindow const*, AccessibleStage*> all;
    return all;
}

AccessibleStage* stageOf(QObject const* object)
{
    auto* window = qobject_cast<QWindow const*>(object);
    return window ? stages().value(window) : nullptr;
}

bool isWithin(DisplayObject const* object, DisplayObject const& ancestor)
{
    for (DisplayObject const* o = object; o; o = o->parent())
        if (o == &ancestor)
            return true;
    return false;
}

QRectF stageRectOf(DisplayObject const& o)
{
    return o.stageTransform().mapRect(o.localBounds());
}

// Where to look whether an object is seen, or where to tap it: its middle
// first, then across its box on a grid, all on the stage.
std::vector<QPointF> probes(QRectF const& stageRect)
{
    QRectF const r = stageRect.intersected(QRectF(0, 0, Stage::Width, Stage::Height));
    std::vector<QPointF> out;
    if (r.isEmpty())
        return out;
    out.push_back(r.center());
    constexpr int Grid = 5;
    for (int j = 0; j < Grid; ++j)
        for (int i = 0; i < Grid; ++i)
            out.emplace_back(r.left() + r.width() * (i + 0.5) / Grid, r.top() + r.height() * (j + 0.5) / Grid);
    return out;
}

QAccessible::Role qtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Button:
        return QAccessible::Button;
    case AccessibleRole::StaticText:
        return QAccessible::StaticText;
    case AccessibleRole::EditableText:
        return QAccessible::EditableText;
    case AccessibleRole::Graphic:
        return QAccessible::Graphic;
    case AccessibleRole::Alert:
        return QAccessible::AlertMessage;
    case AccessibleRole::Paragraph:
        return QAccessible::Paragraph;
    case AccessibleRole::None:
        break;
    }
    return QAccessible::NoRole;
}

struct Placed {
    DisplayObjectPtr object;
    QRectF rect;
};

// Reading order: what lies above comes first, and of two boxes that share
// a line (they overlap by half the lower one's height or more), the left
// one. A tall box beside a few lines (a bar along the side) comes after
// the lines to its left that it stands beside.
bool readBefore(QRectF const& a, QRectF const& b)
{
    double const overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (overlap > std::min(a.height(), b.height()) / 2)
        return a.left() < b.left();
    return a.center().y() < b.center().y();
}

void sortForReading(std::vector<Placed>& items)
{
    std::stable_sort(items.begin(), items.end(), [](Placed const& a, Placed const& b) {
        return a.rect.top() < b.rect.top() || (a.rect.top() == b.rect.top() && a.rect.left() < b.rect.left());
    });
    // The first box that nothing left is read before; where boxes read in
    // a circle, the topmost.
    std::vector<Placed> out;
    out.reserve(items.size());
    while (!items.empty()) {
        auto pick = items.begin();
        for (auto it = items.begin(); it != items.end(); ++it) {
            bool const first = std::none_of(items.begin(), items.end(), [&](Placed const& other) { return &other != &*it && readBefore(other.rect, it->rect); });
            if (first) {
                pick = it;
                break;
            }
        }
        out.push_back(std::move(*pick));
        items.erase(pick);
    }
    items = std::move(out);
}

// An object shown to screen readers: its role, name and description, a
// press for what can be tapped, and the text of what shows text.
class ObjectInterface final : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleTextInterface {
public:
    ObjectInterface(AccessibleStage& owner, DisplayObjectPtr const& object)
        : m_owner(owner)
        , m_object(object)
    {
    }

    DisplayObjectPtr displayObject() const
    {
        auto o = m_object.lock();
        return o && o->stage() == &m_owner.stage() ? o : nullptr;
    }

    bool isValid() const override { return displayObject() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return &m_owner.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&m_owner.window()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(QAccessibleInterface const*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        auto o = displayObject();
        if (!o)
            return {};
        switch (t) {
        case QAccessible::Name:
            return o->accessibleName();
        case QAccessible::Description:
            return o->accessibleDescription();
        case QAccessible::Value:
            return o->accessibleRole() == AccessibleRole::EditableText ? content() : QString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, QString const&) override { }

    QRect rect() const override
    {
        auto o = displayObject();
        return o ? m_owner.screenRect(*o) : QRect();
    }

    QAccessible::Role role() const override
    {
        auto o = displayObject();
        return o ? qtRole(o->accessibleRole()) : QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        auto o = displayObject();
        if (!o) {
            s.invalid = true;
            return s;
        }
        // What a screen reader's focus is on says so; a control that Tab
        // reaches can take it.
        bool const readerFocus = m_owner.readerFocus() == o;
        if (o->isTabStop() || readerFocus) {
            s.focusable = true;
            s.focused = readerFocus;
        }
        switch (o->accessibleRole()) {
        case AccessibleRole::EditableText:
            s.editable = true;
            s.focusable = true;
            s.focused = readerFocus;
            s.selectableText = true;
            if (auto* field = dynamic_cast<TextField*>(o.get()))
                s.multiLine = field->isMultiline();
            break;
        case AccessibleRole::Paragraph:
            s.multiLine = true;
            s.readOnly = true;
            break;
        case AccessibleRole::StaticText:
        case AccessibleRole::Alert:
            s.readOnly = true;
            break;
        default:
            break;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        auto o = displayObject();
        AccessibleRole const role = o ? o->accessibleRole() : AccessibleRole::None;
        bool const isText = role == AccessibleRole::StaticText || role == AccessibleRole::EditableText || role == AccessibleRole::Alert
            || role == AccessibleRole::Paragraph;
        if (t == QAccessible::ActionInterface && (role == AccessibleRole::Button || role == AccessibleRole::EditableText))
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TextInterface && isText)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // Actions: a button is pressed and a field is focused by a tap.
    QStringList actionNames() const override
    {
        auto o = displayObject();
        if (!o)
            return {};
        // A control that Tab reaches can be given focus, as Tab gives it.
        if (o->accessibleRole() == AccessibleRole::Button)
            return o->isTabStop() ? QStringList { pressAction(), setFocusAction() } : QStringList { pressAction() };
        if (o->accessibleRole() == AccessibleRole::EditableText)
            return { setFocusAction() };
        return {};
    }
    void doAction(QString const& name) override
    {
        auto o = displayObject();
        if (!o || !actionNames().contains(name))
            return;
        if (o->accessibleRole() == AccessibleRole::Button && name == setFocusAction())
            m_owner.stage().setFocusByKeys(o);
        else
            m_owner.press(o);
    }
    QStringList keyBindingsForAction(QString const&) const override { return {}; }

    // Text.
    QString text(int start, int end) const override
    {
        QString const all = content();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(content().size()); }
    int cursorPosition() const override
    {
        auto* f = field();
        return f ? f->caretPosition() : 0;
    }
    void setCursorPosition(int position) override
    {
        if (auto* f = field())
            f->setSelection(position, position);
    }
    int selectionCount() const override
    {
        auto* f = field();
        return f && anchor(*f) != f->caretPosition() ? 1 : 0;
    }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        auto* f = field();
        if (!f || index != 0 || selectionCount() == 0)
            return;
        *start = std::min(anchor(*f), f->caretPosition());
        *end = std::max(anchor(*f), f->caretPosition());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int index, int start, int end) override
    {
        if (auto* f = field(); f && index == 0)
            f->setSelection(start, end);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(QPoint const&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* start, int* end) const override
    {
        (void)offset;
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TextField* field() const
    {
        auto o = displayObject();
        return o ? dynamic_cast<TextField*>(o.get()) : nullptr;
    }
    static int anchor(TextField const& f) { return f.inputMethodQuery(Qt::ImAnchorPosition).toInt(); }
    // A field's text; what a static text says.
    QString content() const
    {
        auto o = displayObject();
        if (!o)
            return {};
        if (auto* f = dynamic_cast<TextField*>(o.get()))
            return f->text();
        AccessibleRole const role = o->accessibleRole();
        return role == AccessibleRole::StaticText || role == AccessibleRole::Alert || role == AccessibleRole::Paragraph ? o->accessibleName() : QString();
    }

    AccessibleStage& m_owner;
    std::weak_ptr<DisplayObject> m_object;
};

// The window that shows a stage: its children are the objects on the stage.
class WindowInterface final : public QAccessibleObject {
public:
    explicit WindowInterface(QWindow* window)
        : QAccessibleObject(window)
    {
    }

    AccessibleStage* owner() const { return stageOf(object()); }

    QWindow* window() const override { return qobject_cast<QWindow*>(object()); }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && window())
            return window()->title();
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (QWindow* w = window()) {
            s.active = w->isActive();
            s.focusable = true;
            s.focused = w->isActive();
            s.invisible = !w->isVisible();
        }
        return s;
    }
    QRect rect() const override
    {
        QWindow* w = window();
        return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    int childCount() const override
    {
        auto* s = owner();
        return s ? int(s->objects().size()) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        auto* s = owner();
        if (!s)
            return nullptr;
        auto const all = s->objects();
        return index >= 0 && index < int(all.size()) ? s->interfaceOf(all[index]) : nullptr;
    }
    int indexOfChild(QAccessibleInterface const* child) const override
    {
        auto* s = owner();
        auto const* o = dynamic_cast<ObjectInterface const*>(child);
        if (!s || !o)
            return -1;
        auto object = o->displayObject();
        return object ? s->indexOf(object.get()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        auto* s = owner();
        return s ? s->interfaceOf(s->objectAt(QPoint(x, y))) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        auto* s = owner();
        return s ? s->interfaceOf(s->readerFocus()) : nullptr;
    }
};

QAccessibleInterface* windowFactory(QString const&, QObject* object)
{
    if (!stageOf(object))
        return nullptr;
    return new WindowInterface(qobject_cast<QWindow*>(object));
}

}

AccessibleStage::AccessibleStage(QWindow& window, Stage& stage, std::function<QTransform()> stageToWindow)
    : m_window(window)
    , m_stage(stage)
    , m_stageToWindow(std::move(stageToWindow))
{
    static bool const installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
    stages().insert(&m_window, this);
    m_focusWatch = m_stage.focusChanged.connect([this] { focusChanged(); });
    m_pointWatch = m_stage.screenReaderPointed.connect([this](DisplayObjectPtr const& o) { pointedAt(o); });
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
}

AccessibleStage::~AccessibleStage()
{
    QAccessible::removeActivationObserver(this);
    stages().remove(&m_window);
    for (auto const& [object, known] : m_interfaces)
        QAccessible::deleteAccessibleInterface(known.id);
}

void AccessibleStage::refresh() const
{
    if (m_gathered && m_gatheredAt == m_stage.changeCount())
        return;
    std::vector<DisplayObjectPtr> found;
    auto seen = [&](DisplayObjectPtr const& o, QRectF const& rect) {
        for (QPointF p : probes(rect))
            if (auto top = m_stage.drawnAt(p); top && isWithin(top.get(), *o))
                return true;
        return false;
    };
    std::function<void(DisplayObjectPtr const&, QRectF const&)> gather = [&](DisplayObjectPtr const& o, QRectF const& rect) {
        if (o->accessibleRole() != AccessibleRole::None) {
            if (seen(o, rect))
                found.push_back(o);
            return;
        }
        auto* c = dynamic_cast<Container*>(o.get());
        if (!c)
            return;
        std::vector<Placed> kids;
        // What cannot be seen takes no place in the order either.
        QRectF const onStage(0, 0, Stage::Width, Stage::Height);
        for (auto const& child : c->children())
            if (QRectF r = stageRectOf(*child); child->isVisible() && child->alpha() > 0 && r.intersects(onStage))
                kids.push_back({ child, r });
        if (!c->readsInOrder())
            sortForReading(kids);
        for (auto const& k : kids)
            gather(k.object, k.rect);
    };
    gather(m_stage.root(), QRectF(0, 0, Stage::Width, Stage::Height));

    m_objects.assign(found.begin(), found.end());
    m_gatheredAt = m_stage.changeCount();
    m_gathered = true;
    schedulePurge();
}

std::vector<DisplayObjectPtr> AccessibleStage::objects() const
{
    refresh();
    std::vector<DisplayObjectPtr> out;
    out.reserve(m_objects.size());
    for (auto const& w : m_objects)
        if (auto o = w.lock(); o && o->stage() == &m_stage)
            out.push_back(std::move(o));
    return out;
}

int AccessibleStage::indexOf(DisplayObject const* object) const
{
    auto const all = objects();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == object)
            return int(i);
    return -1;
}

QAccessibleInterface* AccessibleStage::interfaceOf(DisplayObjectPtr const& object) const
{
    if (!object || object->stage() != &m_stage || object->accessibleRole() == AccessibleRole::None)
        return nullptr;
    if (auto it = m_interfaces.find(object.get()); it != m_interfaces.end()) {
        // The same address may be a new object once the old one is gone.
        if (it->second.object.lock() == object)
            if (auto* iface = QAccessible::accessibleInterface(it->second.id))
                return iface;
        QAccessible::deleteAccessibleInterface(it->second.id);
        m_interfaces.erase(it);
    }
    // The cache owns it from here on; we let go of it when the object leaves.
    auto* iface = new ObjectInterface(const_cast<AccessibleStage&>(*this), object);
    QAccessible::Id id = QAccessible::registerAccessibleInterface(iface);
    m_interfaces.emplace(object.get(), Known { object, id });
    return iface;
}

DisplayObjectPtr AccessibleStage::objectAt(QPoint screenPos) const
{
    QPointF inWindow = m_window.mapFromGlobal(screenPos);
    bool invertible = false;
    QPointF onStage = m_stageToWindow().inverted(&invertible).map(inWindow);
    if (!invertible)
        return nullptr;
    auto top = m_stage.drawnAt(onStage);
    for (auto const& o : objects())
        if (top && isWithin(top.get(), *o))
            return o;
    return nullptr;
}

QRect AccessibleStage::screenRect(DisplayObject const& object) const
{
    QRect inWindow = m_stageToWindow().mapRect(stageRectOf(object)).toAlignedRect();
    return inWindow.translated(m_window.mapToGlobal(QPoint(0, 0)));
}

bool AccessibleStage::press(DisplayObjectPtr const& object)
{
    if (!object || object->stage() != &m_stage)
        return false;
    // A dialog over the window takes the taps that would reach it.
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal != &m_window)
        return false;
    for (QPointF p : probes(stageRectOf(*object))) {
        auto hit = m_stage.hitTest(p);
        if (!hit || !isWithin(hit.get(), *object))
            continue;
        // The pointer goes back where it was, so that what lights up under
        // it is what the mouse is over.
        QPointF const before = m_stage.pointerPosition();
        m_stage.click(p);
        m_stage.pointerMove(before);
        return true;
    }
    return false;
}

void AccessibleStage::focusChanged()
{
    // Focus taken away by a tap elsewhere leaves the screen reader where it
    // was: it is not sent back to the top of the screen.
    if (auto f = m_stage.focus())
        moveReaderFocus(f);
}

void AccessibleStage::pointedAt(DisplayObjectPtr const& object)
{
    if (!object || object->stage() != &m_stage)
        return;
    // Already there (the same field with the next page's text): a screen
    // reader speaks a focus that comes, not one that stays, so the object
    // is told of as a new one.
    if (readerFocus() == object)
        if (auto it = m_interfaces.find(object.get()); it != m_interfaces.end()) {
            QAccessible::deleteAccessibleInterface(it->second.id);
            m_interfaces.erase(it);
        }
    moveReaderFocus(object);
}

void AccessibleStage::moveReaderFocus(DisplayObjectPtr const& object)
{
    m_readerFocus = object;
    if (!m_active)
        return;
    if (auto* iface = interfaceOf(object)) {
        QAccessibleEvent event(iface, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleStage::accessibilityActiveChanged(bool active)
{
    m_active = active;
    // Without assistive technology a frame costs nothing here.
    if (!active) {
        m_changeWatch.disconnect();
        return;
    }
    if (!m_changeWatch.isConnected())
        m_changeWatch = m_stage.needsPaint.connect([this] { scheduleCheck(); });
    // The screen on show is told of as one that came.
    scheduleCheck();
}

void AccessibleStage::scheduleCheck()
{
    if (m_checkScheduled)
        return;
    m_checkScheduled = true;
    // A moment after the change: an animation is looked at a few times a
    // second, not every frame.
    QTimer::singleShot(CheckDelayMs, &m_window, [self = std::weak_ptr<AccessibleStage*>(m_self)] {
        if (auto s = self.lock())
            (*s)->check();
    });
}

void AccessibleStage::check()
{
    m_checkScheduled = false;
    if (!m_active)
        return;
    auto const now = objects();
    auto told = [&](DisplayObjectPtr const& o) {
        return std::any_of(m_told.begin(), m_told.end(), [&](std::weak_ptr<DisplayObject> const& w) { return w.lock() == o; });
    };
    std::vector<DisplayObjectPtr> came;
    for (auto const& o : now)
        if (!told(o))
            came.push_back(o);
    // What went and is still on the stage lies under something now; what
    // left the stage has no interface to speak of any more.
    std::vector<DisplayObjectPtr> hidden;
    for (auto const& w : m_told)
        if (auto o = w.lock(); o && o->stage() == &m_stage && std::find(now.begin(), now.end(), o) == now.end())
            hidden.push_back(o);
    m_told.assign(now.begin(), now.end());
    auto tell = [&](std::vector<DisplayObjectPtr> const& objects, QAccessible::Event what) {
        for (auto const& o : objects)
            if (auto* iface = interfaceOf(o)) {
                QAccessibleEvent event(iface, what);
                QAccessible::updateAccessibility(&event);
            }
    };
    tell(hidden, QAccessible::ObjectHide);
    tell(came, QAccessible::ObjectCreated);
    // An alert that came is shown and spoken, as a screen reader speaks
    // one that shows itself.
    std::vector<DisplayObjectPtr> alerts;
    for (auto const& o : came)
        if (o->accessibleRole() == AccessibleRole::Alert)
            alerts.push_back(o);
    tell(alerts, QAccessible::ObjectShow);
    tell(alerts, QAccessible::Alert);
    // A screen reader speaks what takes its focus: the alert that came,
    // else the first control of a screen that came where its focus was.
    if (!alerts.empty()) {
        moveReaderFocus(alerts.back());
        return;
    }
    auto const was = readerFocus();
    if (was && std::find(now.begin(), now.end(), was) != now.end())
        return;
    DisplayObjectPtr next;
    if (auto f = m_stage.focus(); f && std::find(now.begin(), now.end(), f) != now.end())
        next = f;
    for (auto const& o : m_stage.tabStops()) {
        if (next)
            break;
        if (std::find(now.begin(), now.end(), o) != now.end())
            next = o;
    }
    if (next)
        moveReaderFocus(next);
}

void AccessibleStage::schedulePurge() const
{
    if (m_purgeScheduled)
        return;
    m_purgeScheduled = true;
    QMetaObject::invokeMethod(
        &m_window, [self = std::weak_ptr<AccessibleStage*>(m_self)] {
            if (auto s = self.lock())
                (*s)->purge();
        },
        Qt::QueuedConnection);
}

void AccessibleStage::purge()
{
    m_purgeScheduled = false;
    for (auto it = m_interfaces.begin(); it != m_interfaces.end();) {
        auto o = it->second.object.lock();
        if (o && o->stage() == &m_stage) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it->second.id);
        it = m_interfaces.erase(it);
    }
}

}
