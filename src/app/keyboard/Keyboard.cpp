// SPDX-License-Identifier: MIT
#include "keyboard/Keyboard.h"

#include "runtime/Art.h"
#include "runtime/LabelLayer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

using KeyLayouts::Kind;

namespace {

// The art's own sizes: a key's cap, a wide one, the space bar.
constexpr double CapWidth = 80;
constexpr double WideWidth = 160;
constexpr double SpaceWidth = 400;
constexpr double CapHeight = 64;
constexpr double RowPitch = 66;
constexpr double TopPad = 8;
constexpr double Gap = 6;
constexpr double TrayHeight = 280;
// The widest slot a key gets, and the width the rows share.
constexpr double MaxSlot = 88;
constexpr double RowRoom = 1010;
// Where the words and pictures on a cap are centred, from its top.
constexpr double FaceMiddle = 27;
// How far a pressed cap goes down.
constexpr double PressDepth = 3;
// Ticks the platform has to show its own panel before ours comes.
constexpr int PlatformTicks = 2;
// What stays between the field and the keys.
constexpr double FieldMargin = 8;

// The name a key that types nothing of its own is told by, in English.
char const* englishName(Kind k)
{
    switch (k) {
    case Kind::Char:
        break;
    case Kind::Shift:
        return QT_TRANSLATE_NOOP("Keyboard", "Shift");
    case Kind::Backspace:
        return QT_TRANSLATE_NOOP("Keyboard", "Backspace");
    case Kind::Enter:
        return QT_TRANSLATE_NOOP("Keyboard", "Enter");
    case Kind::Space:
        return QT_TRANSLATE_NOOP("Keyboard", "Space");
    case Kind::Symbols:
        return QT_TRANSLATE_NOOP("Keyboard", "Numbers");
    case Kind::Letters:
        return QT_TRANSLATE_NOOP("Keyboard", "Letters");
    case Kind::Accents:
        return QT_TRANSLATE_NOOP("Keyboard", "Accents");
    case Kind::Globe:
        return QT_TRANSLATE_NOOP("Keyboard", "Alphabet");
    case Kind::Hide:
        return QT_TRANSLATE_NOOP("Keyboard", "Hide");
    }
    return "";
}

bool isFunction(Kind k)
{
    return k != Kind::Char && k != Kind::Space;
}

QString iconOf(Kind k, Keyboard::ShiftState shift)
{
    switch (k) {
    case Kind::Shift:
        return shift == Keyboard::ShiftState::Caps ? QStringLiteral("KeyCaps")
            : shift == Keyboard::ShiftState::Once  ? QStringLiteral("KeyShiftOn")
                                                   : QStringLiteral("KeyShift");
    case Kind::Backspace:
        return QStringLiteral("KeyBackspace");
    case Kind::Enter:
        return QStringLiteral("KeyEnter");
    case Kind::Globe:
        return QStringLiteral("KeyGlobe");
    case Kind::Hide:
        return QStringLiteral("KeyHide");
    default:
        return {};
    }
}

}

std::shared_ptr<Keyboard> Keyboard::create(rt::DisplayObjectPtr const& content, Mode mode)
{
    auto k = std::shared_ptr<Keyboard>(new Keyboard);
    k->construct(content, mode);
    return k;
}

void Keyboard::construct(rt::DisplayObjectPtr const& content, Mode mode)
{
    setName(QStringLiteral("Keyboard"));
    // Its keys type into the field that has focus; a press on them must
    // leave it there.
    setKeepsFocus(true);
    setVisible(false);
    setY(600);
    m_content = content;
    m_mode = mode;
    m_script = KeyLayouts::systemScript();
    // The keys are made when it first comes up: where a keyboard is
    // there, or it is off, it never does, and the start makes none.
    m_connections += addedToStage.connect(rt::weakly(this, [](Keyboard& k) {
        if (rt::Stage* s = k.stage())
            k.attach(*s);
    }));
}

void Keyboard::attach(rt::Stage& stage)
{
    m_connections += stage.inputPanelChanged.connect(rt::weakly(this, &Keyboard::reconsider));
    m_connections += stage.typingKeyTyped.connect(rt::weakly(this, [](Keyboard& k) {
        // A keyboard is there: ours goes, and stays away.
        if (k.m_mode == Mode::Auto) {
            k.m_dismissedForGood = true;
            k.reconsider();
        }
    }));
    m_connections += stage.focusChanged.connect(rt::weakly(this, &Keyboard::focusMoved));
    m_connections += stage.pointerReleased.connect(rt::weakly(this, [](Keyboard& k) {
        k.m_pressedByPointer.reset();
        k.m_held.reset();
    }));
    reconsider();
}

void Keyboard::focusMoved()
{
    rt::Stage* s = stage();
    if (!s || m_refocusing || !s->isTabbing() || s->inputPanelField())
        return;
    auto field = std::dynamic_pointer_cast<rt::TextField>(s->focus());
    if (!field || field->type() != rt::TextField::Type::Input)
        return;
    bool const wanted = m_mode == Mode::On || (m_mode == Mode::Auto && !m_dismissedForGood && !s->typingKeysSeen());
    if (wanted)
        s->showInputPanel(*field);
}

void Keyboard::hide(bool byKeys)
{
    rt::Stage* s = stage();
    if (!s)
        return;
    auto field = m_field.lock();
    s->hideInputPanel();
    // Focus goes back to the field from the key that hid the keyboard,
    // which goes with it; it does not bring the keyboard back.
    if (byKeys && field && field->isOnStage()) {
        m_refocusing = true;
        s->setFocusByKeys(field);
        m_refocusing = false;
    }
}

bool Keyboard::keyEvent(QKeyEvent* e)
{
    int const k = e->key();
    if (k == Qt::Key_Escape) {
        hide(true);
        return true;
    }
    bool const switchKey = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space
        || k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
    rt::Stage* s = stage();
    auto field = m_field.lock();
    if (switchKey || !s || !field)
        return false;
    return s->keyPressOn(field, e);
}

void Keyboard::setScript(KeyLayouts::Script script)
{
    m_script = script;
    m_page = KeyLayouts::Page::Letters;
    rebuildKeepingFocus();
}

void Keyboard::setMode(Mode mode)
{
    m_mode = mode;
    reconsider();
}

bool Keyboard::isSettled() const
{
    return m_wanted && !m_sliding && y() == Top;
}

std::shared_ptr<rt::PushButton> Keyboard::key(QString const& name) const
{
    // By the name a screen reader tells, or by its English one ("Shift")
    // in any language.
    QString shown = name;
    for (Kind k : { Kind::Shift, Kind::Backspace, Kind::Enter, Kind::Space, Kind::Symbols, Kind::Letters, Kind::Accents, Kind::Globe, Kind::Hide })
        if (name == QLatin1String(englishName(k)))
            shown = QCoreApplication::translate("Keyboard", englishName(k));
    for (auto const* list : { &m_accentKeys, &m_keys })
        for (auto const& k : *list)
            if (k->accessibleName() == name || k->accessibleName() == shown)
                return k;
    return nullptr;
}

bool Keyboard::wanted(rt::Stage const& stage) const
{
    switch (m_mode) {
    case Mode::Off:
        return false;
    case Mode::On:
        return true;
    case Mode::Auto:
        break;
    }
    return !m_dismissedForGood && !stage.typingKeysSeen() && !stage.platformPanelShown();
}

void Keyboard::reconsider()
{
    rt::Stage* s = stage();
    if (!s)
        return;
    auto field = std::dynamic_pointer_cast<rt::TextField>(s->inputPanelField());
    if (!field || !field->isOnStage() || m_mode == Mode::Off) {
        m_platformWait = -1;
        slideDown();
        return;
    }
    // The platform's own panel may take a moment to show; ours comes only
    // where it has not.
    if (m_mode == Mode::Auto && !m_wanted && m_platformWait < PlatformTicks) {
        if (m_platformWait < 0) {
            m_platformWait = 0;
            animate();
        }
        return;
    }
    if (wanted(*s)) {
        m_field = field;
        slideUp();
    } else {
        slideDown();
    }
}

double Keyboard::roomFor(rt::DisplayObject const& field) const
{
    auto content = m_content.lock();
    double const shift = content ? content->y() : 0;
    QRectF const box = field.stageTransform().mapRect(field.localBounds()).translated(0, -shift);
    double const need = box.bottom() + FieldMargin - Top;
    // A field taller than the room above the keys shows its top.
    return std::clamp(need, 0.0, std::max(0.0, box.top()));
}

void Keyboard::slideUp()
{
    auto field = m_field.lock();
    rt::Stage* s = stage();
    if (!field || !s)
        return;
    if (!m_wanted) {
        m_wanted = true;
        if (!m_tray)
            build();
        // Above whatever came onto the stage since.
        if (parent())
            parent()->addChild(shared_from_this());
        setVisible(true);
        // Tab goes round the keys while it is up; the typing still goes to
        // the field.
        setFocusScope(true);
        // The second tap of a double tap on the field types nothing.
        holdPresses();
    }
    auto content = m_content.lock();
    m_fromY = y();
    m_toY = Top;
    m_fromShift = content ? content->y() : 0;
    m_toShift = -roomFor(*field);
    m_slideTick = 0;
    m_sliding = m_fromY != m_toY || m_fromShift != m_toShift;
    animate();
}

void Keyboard::slideDown()
{
    if (!m_wanted && !isVisible())
        return;
    m_wanted = false;
    m_field.reset();
    setFocusScope(false);
    closeAccents();
    auto content = m_content.lock();
    m_fromY = y();
    m_toY = 600;
    m_fromShift = content ? content->y() : 0;
    m_toShift = 0;
    m_slideTick = 0;
    m_sliding = true;
    // Back to its first page for the next field.
    if (m_page != KeyLayouts::Page::Letters || m_shift != ShiftState::Off) {
        m_page = KeyLayouts::Page::Letters;
        m_shift = ShiftState::Off;
        build();
    }
    animate();
}

void Keyboard::animate()
{
    // One handler for the slide, the platform's moment and a held key,
    // bound only while one of them runs: at rest the app sleeps.
    bool const waiting = m_platformWait >= 0 && m_platformWait < PlatformTicks;
    bool const busy = m_sliding || waiting || !m_held.expired();
    if (!busy) {
        m_tick.disconnect();
        return;
    }
    if (m_tick.isConnected())
        return;
    m_tick = enterFrame.connect(rt::weakly(this, [](Keyboard& k) {
        if (k.m_platformWait >= 0 && k.m_platformWait < PlatformTicks && ++k.m_platformWait == PlatformTicks)
            k.reconsider();
        if (k.m_sliding) {
            ++k.m_slideTick;
            double const t = std::min(1.0, k.m_slideTick / double(SlideTicks));
            double const eased = 1 - (1 - t) * (1 - t);
            k.setY(k.m_fromY + (k.m_toY - k.m_fromY) * eased);
            if (auto content = k.m_content.lock())
                content->setY(k.m_fromShift + (k.m_toShift - k.m_fromShift) * eased);
            if (t >= 1) {
                k.m_sliding = false;
                if (!k.m_wanted)
                    k.setVisible(false);
            }
        }
        if (!k.m_held.expired())
            k.hold();
        k.animate();
    }));
}

void Keyboard::build()
{
    closeAccents();
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1);
    m_keys.clear();
    m_keyDefs.clear();
    m_tray = rt::Art::make(QStringLiteral("KeyTray"));
    addChild(m_tray);

    auto const rows = KeyLayouts::rows(m_script, m_page);
    double widest = 0;
    for (auto const& row : rows) {
        double units = 0;
        for (auto const& k : row)
            units += k.units;
        widest = std::max(widest, units);
    }
    double const slot = std::min(MaxSlot, std::floor(RowRoom / widest));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double units = 0;
        for (auto const& k : rows[r])
            units += k.units;
        double x = std::round((1024 - units * slot) / 2);
        for (auto const& k : rows[r]) {
            double const width = k.units * slot;
            auto button = makeKey(k, width - Gap);
            button->setPosition(x + Gap / 2, TopPad + double(r) * RowPitch);
            addChild(button);
            m_keys.push_back(button);
            m_keyDefs.push_back(k);
            x += width;
        }
    }
}

QString Keyboard::typed(KeyLayouts::Key const& key) const
{
    if (key.kind == Kind::Space)
        return QStringLiteral(" ");
    if (key.kind != Kind::Char)
        return {};
    // ß has no upper case of one letter.
    if (m_shift == ShiftState::Off || key.text == QStringLiteral("ß"))
        return key.text;
    return key.text.toUpper();
}

QString Keyboard::nameOf(KeyLayouts::Key const& key) const
{
    if (key.kind == Kind::Char)
        return typed(key);
    return QCoreApplication::translate("Keyboard", englishName(key.kind));
}

std::shared_ptr<rt::PushButton> Keyboard::makeKey(KeyLayouts::Key const& key, double width)
{
    bool const fn = isFunction(key.kind);
    double const artWidth = key.kind == Kind::Space ? SpaceWidth : fn && key.units > 1.2 ? WideWidth : CapWidth;
    QString const art = QString(fn ? QStringLiteral("KeyFnCap") : QStringLiteral("KeyCap"))
        + (key.kind == Kind::Space ? QStringLiteral("Space") : artWidth == WideWidth ? QStringLiteral("Wide") : QString());

    QString label;
    double size = 40;
    switch (key.kind) {
    case Kind::Char:
        label = typed(key);
        break;
    case Kind::Symbols:
        label = QStringLiteral("123");
        size = 24;
        break;
    case Kind::Letters:
        label = KeyLayouts::nameOf(m_script).toLower();
        size = 24;
        break;
    case Kind::Accents:
        label = m_script == KeyLayouts::Script::Greek ? QStringLiteral("άέ") : QStringLiteral("àé");
        size = 28;
        break;
    default:
        break;
    }
    QString const icon = iconOf(key.kind, m_shift);

    auto look = [&](QString const& suffix, double depth) {
        auto c = rt::Container::create();
        auto cap = rt::Art::make(art + suffix);
        cap->setScaleX(width / artWidth);
        c->addChild(cap);
        if (!label.isEmpty()) {
            rt::TextFormat f;
            f.font = QStringLiteral("Comic Sans MS");
            f.size = size;
            f.colour = QColor(0x2b, 0x22, 0x33);
            auto text = rt::LabelLayer::create(label, f);
            QSizeF const box = text->boxSize();
            text->setPosition(std::round(width / 2 - box.width() / 2), std::round(FaceMiddle + depth - box.height() / 2));
            c->addChild(text);
        }
        if (!icon.isEmpty()) {
            auto picture = rt::Art::make(icon);
            picture->setPosition(std::round(width / 2 - 20), FaceMiddle + depth - 20);
            c->addChild(picture);
        }
        return c;
    };
    auto hit = rt::Art::make(art);
    hit->setScaleX(width / artWidth);
    auto button = rt::PushButton::create(look(QString(), 0), look(QStringLiteral("Over"), 0), look(QStringLiteral("Down"), PressDepth), hit);
    button->setName(QStringLiteral("Key"));
    button->setAccessibleName(nameOf(key));
    if (key.kind == Kind::Shift && m_shift == ShiftState::Caps)
        button->setAccessibleDescription(QCoreApplication::translate("Keyboard", "Capitals on"));
    // The keyboard as a whole refuses the presses of its first moments;
    // a key brought by Shift or a new layout takes the next tap at once.
    button->setGuardedOnArrival(false);

    std::weak_ptr<rt::PushButton> weak = button;
    m_connections += button->pressed.connect(rt::weakly(this, [key, weak](Keyboard& k) {
        if (auto b = weak.lock())
            k.keyPressed(key, b);
    }));
    m_connections += button->clicked.connect(rt::weakly(this, [key, weak](Keyboard& k) {
        auto b = weak.lock();
        if (!b)
            return;
        // A tap typed at its press; Return on a key by Tab has none.
        if (k.m_pressedByPointer.lock() == b) {
            k.m_pressedByPointer.reset();
            return;
        }
        if (k.m_accentRow && k.m_accentRow->contains(b)) {
            k.m_baseTyped = false;
            k.typeText(k.typed(key));
            k.closeAccents();
            return;
        }
        k.act(key, true);
    }));
    return button;
}

void Keyboard::keyPressed(KeyLayouts::Key const& key, std::shared_ptr<rt::PushButton> const& button)
{
    m_pressedByPointer = button;
    rt::Stage* s = stage();
    if (m_accentRow && m_accentRow->contains(button)) {
        // The accent takes the place of the letter that opened the row.
        if (m_baseTyped)
            sendKey(Qt::Key_Backspace, {});
        typeText(typed(key));
        closeAccents();
        return;
    }
    closeAccents();
    auto field = m_field.lock();
    QString const before = field ? field->text() : QString();
    auto const at = std::find(m_keys.begin(), m_keys.end(), button);
    std::size_t const index = static_cast<std::size_t>(at - m_keys.begin());
    act(key, false);
    m_baseTyped = field && field->text() != before;
    // Held down, Backspace repeats, Shift locks and a letter offers its
    // accents. A key that Shift has rebuilt is the one in the same place.
    m_held.reset();
    if (s && index < m_keys.size()) {
        m_held = m_keys[index];
        m_heldKey = key;
        m_heldTicks = 0;
        animate();
    }
}

void Keyboard::hold()
{
    auto held = m_held.lock();
    rt::Stage* s = stage();
    if (!held || !s || !held->isOnStage()) {
        m_held.reset();
        return;
    }
    // Only while the finger stays on the key.
    QPointF const local = held->stageToLocal(s->pointerPosition());
    if (!held->hitTestContent(local)) {
        m_held.reset();
        return;
    }
    ++m_heldTicks;
    if (m_heldTicks < HoldTicks)
        return;
    switch (m_heldKey.kind) {
    case Kind::Backspace:
        if ((m_heldTicks - HoldTicks) % RepeatTicks == 0)
            sendKey(Qt::Key_Backspace, {});
        return;
    case Kind::Shift:
        if (m_shift != ShiftState::Caps) {
            m_shift = ShiftState::Caps;
            rebuildKeepingFocus();
        }
        m_held.reset();
        return;
    case Kind::Char:
        openAccents(m_heldKey, held);
        m_held.reset();
        return;
    default:
        m_held.reset();
        return;
    }
}

void Keyboard::act(KeyLayouts::Key const& key, bool byKeys)
{
    rt::Stage* s = stage();
    if (!s)
        return;
    auto const self = shared_from_this();
    switch (key.kind) {
    case Kind::Char:
        typeText(typed(key));
        if (m_shift == ShiftState::Once) {
            m_shift = ShiftState::Off;
            rebuildKeepingFocus();
        }
        return;
    case Kind::Space:
        sendKey(Qt::Key_Space, QStringLiteral(" "));
        return;
    case Kind::Backspace:
        sendKey(Qt::Key_Backspace, {});
        return;
    case Kind::Enter: {
        bool const shown = s->focusShown();
        auto const focused = s->focus();
        sendKey(Qt::Key_Return, QStringLiteral("\r"));
        if (byKeys && m_wanted && focused && contains(focused) && s->focus() != focused)
            // A switch user goes on typing from where the ring was.
            s->setFocusByKeys(focused);
        else if (!shown)
            // A tap is no key: the form's next field takes no ring.
            s->hideFocus();
        return;
    }
    case Kind::Shift: {
        std::int64_t const now = s->now();
        if (m_shift == ShiftState::Caps)
            m_shift = ShiftState::Off;
        else if (m_shift == ShiftState::Once && now - m_lastShiftTap < CapsTapMs)
            m_shift = ShiftState::Caps;
        else if (m_shift == ShiftState::Once)
            m_shift = ShiftState::Off;
        else
            m_shift = ShiftState::Once;
        m_lastShiftTap = now;
        rebuildKeepingFocus();
        return;
    }
    case Kind::Symbols:
        m_page = KeyLayouts::Page::Symbols;
        break;
    case Kind::Letters:
        m_page = KeyLayouts::Page::Letters;
        break;
    case Kind::Accents:
        m_page = KeyLayouts::Page::Accents;
        break;
    case Kind::Globe:
        m_script = KeyLayouts::next(m_script);
        m_page = KeyLayouts::Page::Letters;
        break;
    case Kind::Hide:
        hide(byKeys);
        return;
    }
    rebuildKeepingFocus();
}

void Keyboard::sendKey(int key, QString const& text)
{
    rt::Stage* s = stage();
    auto field = m_field.lock();
    if (!s || !field)
        return;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    s->keyPressOn(field, &e);
}

void Keyboard::typeText(QString const& text)
{
    if (!text.isEmpty())
        sendKey(0, text);
}

void Keyboard::rebuildKeepingFocus()
{
    rt::Stage* s = stage();
    auto const focused = s ? s->focus() : nullptr;
    auto const at = std::find(m_keys.begin(), m_keys.end(), focused);
    std::size_t const index = static_cast<std::size_t>(at - m_keys.begin());
    bool const shown = s && s->focusShown();
    build();
    // The ring stays where it was: on the key in the same place.
    if (s && at != m_keys.end() && index < m_keys.size() && shown)
        s->setFocusByKeys(m_keys[std::min(index, m_keys.size() - 1)]);
}

void Keyboard::openAccents(KeyLayouts::Key const& key, std::shared_ptr<rt::PushButton> const& button)
{
    QString const accents = KeyLayouts::accentsOf(key.text);
    if (accents.isEmpty())
        return;
    closeAccents();
    m_accentRow = rt::Container::create();
    m_accentRow->setName(QStringLiteral("Accents"));
    double const width = button->width();
    double const slot = width + Gap;
    double const rowWidth = slot * accents.size() + 2 * Gap;
    auto tray = rt::Art::make(QStringLiteral("KeyTray"));
    tray->setScaleX(rowWidth / 1024);
    tray->setScaleY((CapHeight + 2 * Gap) / TrayHeight);
    m_accentRow->addChild(tray);
    for (int i = 0; i < accents.size(); ++i) {
        KeyLayouts::Key const k { Kind::Char, accents.mid(i, 1) };
        auto b = makeKey(k, width);
        b->setPosition(Gap + Gap / 2 + i * slot, Gap);
        m_accentRow->addChild(b);
        m_accentKeys.push_back(b);
    }
    // Over the key pressed, within the stage.
    double const x = std::clamp(button->x() + width / 2 - rowWidth / 2, 2.0, 1022 - rowWidth);
    m_accentRow->setPosition(x, button->y() - CapHeight - 2 * Gap);
    addChild(m_accentRow);
}

void Keyboard::closeAccents()
{
    if (m_accentRow) {
        auto row = m_accentRow;
        m_accentRow.reset();
        removeChild(row);
    }
    m_accentKeys.clear();
}
