// SPDX-License-Identifier: MIT
#include "shelf/Shelf.h"

#include <QCoreApplication>

#include "art/CoverLayout.h"
#include "art/LabelledButton.h"
#include "runtime/Art.h"
#include "runtime/FocusRing.h"
#include "runtime/LabelLayer.h"
#include "runtime/Stage.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace {

// The cover art's own box, as the cover layout places it.
constexpr QRectF ArtBox { CoverLayout::ArtAt.x(), CoverLayout::ArtAt.y(), 490, 510 };

QSizeF coverSize()
{
    return ArtBox.size() * Shelf::CoverScale;
}

// The glide of a swipe: its speed falls by this much each tick, and it ends
// below the least.
constexpr double Friction = 0.9;
constexpr double LeastSpeed = 0.02;

// The area the covers scroll in: it takes the presses between covers, so
// that a drag can start anywhere on the shelf.
class ViewArea final : public rt::Container {
public:
    using Input = std::function<void(PointerPhase, QPointF)>;
    static std::shared_ptr<ViewArea> create(Input input)
    {
        auto v = std::shared_ptr<ViewArea>(new ViewArea);
        v->m_input = std::move(input);
        return v;
    }
    QRectF contentBounds() const override { return { 0, 0, Shelf::View.width(), Shelf::View.height() }; }
    void pointerInput(PointerPhase phase, QPointF local, Qt::KeyboardModifiers) override { m_input(phase, localToStage(local)); }

private:
    ViewArea() = default;
    Input m_input;
};

rt::TextFormat textFormat(double size, bool bold)
{
    rt::TextFormat f;
    f.font = QStringLiteral("Comic Sans MS");
    f.size = size;
    f.bold = bold;
    f.align = Qt::AlignHCenter;
    f.letterSpacing = size * 0.04;
    return f;
}

}

std::shared_ptr<Shelf> Shelf::create(std::vector<CoverPeek::Book> books, Answered answered)
{
    auto s = std::shared_ptr<Shelf>(new Shelf);
    s->setName(QStringLiteral("Shelf"));
    s->m_answered = std::move(answered);
    s->construct(std::move(books));
    return s;
}

Shelf::~Shelf()
{
    // A cover someone still holds must not reach for the shelf.
    for (auto const& c : m_covers)
        c->m_shelf = nullptr;
}

QString Shelf::spokenName(CoverPeek::Cover const& cover)
{
    QString const title = cover.title.isEmpty() ? QCoreApplication::translate("Shelf", "A book without a title") : cover.title;
    return cover.author.isEmpty() ? title : QCoreApplication::translate("Shelf", "%1, by %2").arg(title, cover.author);
}

void Shelf::construct(std::vector<CoverPeek::Book> books)
{
    // Nothing behind the shelf takes keys or presses while it is up, and
    // the second tap of the double tap that brought it up chooses nothing.
    setFocusScope(true);
    setGuardedOnArrival(true);
    // Nor does the second tap on Back press the menu it uncovers.
    setGuardsUncovered(true);
    auto bg = rt::Art::make(QStringLiteral("FullBG"));
    bg->setPosition(-2, 0);
    addChild(bg);

    auto title = rt::LabelLayer::create(QCoreApplication::translate("Shelf", "Choose a book"), textFormat(40, true), 600);
    title->setPosition(212, 18);
    addChild(title);

    m_view = ViewArea::create([this](PointerPhase phase, QPointF at) { dragInput(phase, at); });
    m_view->setName(QStringLiteral("ShelfView"));
    m_view->setPosition(View.x(), View.y());
    m_view->setClipRect(QRectF(0, 0, View.width(), View.height()));
    addChild(m_view);
    m_content = rt::Container::create();
    m_content->setName(QStringLiteral("ShelfCovers"));
    m_view->addChild(m_content);

    QSizeF const size = coverSize();
    for (std::size_t i = 0; i < books.size(); ++i) {
        auto c = std::shared_ptr<Cover>(new Cover);
        c->setName(QStringLiteral("ShelfCover"));
        c->m_book = std::move(books[i]);
        c->m_shelf = this;
        c->setMouseChildren(false);
        c->setTabStop(true);
        c->setAccessibleRole(rt::AccessibleRole::Button);
        c->setAccessibleName(spokenName(c->m_book.cover));
        int const row = static_cast<int>(i) / Columns, column = static_cast<int>(i) % Columns;
        c->setPosition(column * CellWidth + (CellWidth - size.width()) / 2, row * CellHeight + 8);
        m_connections += c->clicked.connect([this, cover = c.get()](rt::PointerEvent const&) {
            // A drag that ends on a cover is no tap on it.
            if (!m_swallowClick)
                chooseCover(*cover);
        });
        m_content->addChild(c);
        m_covers.push_back(std::move(c));
    }
    if (m_covers.empty()) {
        auto none = rt::LabelLayer::create(QCoreApplication::translate("Shelf", "No books here yet."), textFormat(36, true), 800);
        none->setPosition(View.x() + (View.width() - 800) / 2, 220);
        addChild(none);
        auto hint = rt::LabelLayer::create(QCoreApplication::translate("Shelf", "Make one with Create, or look in another place."), textFormat(24, false), 800);
        hint->setPosition(View.x() + (View.width() - 800) / 2, 290);
        addChild(hint);
    }

    LabelledButton::Design const another { "AnotherPlaceBtn", QT_TRANSLATE_NOOP("LabelledButton", "Another place…"), 22, false, LabelledButton::Style::Plain, "ButtonMenu", {}, {} };
    m_another = LabelledButton::create(another);
    m_another->setPosition(40, 508);
    m_another->setTabStop(true);
    addChild(m_another);
    m_back = rt::Art::make(QStringLiteral("BackImg"));
    m_back->setPosition(770, 486);
    m_back->setTabStop(true);
    addChild(m_back);
    m_connections += m_another->clicked.connect([this](rt::PointerEvent const&) { answer(Answer::AnotherPlace); });
    m_connections += m_back->clicked.connect([this](rt::PointerEvent const&) { answer(Answer::Back); });

    m_ring = rt::FocusRing::create({ QColor(0xe9, 0x7a, 0x1b), 5, 16, 6 });
    addChild(m_ring);

    // Handlers hold a raw pointer: the shelf owns these connections.
    m_connections += addedToStage.connect([this] {
        if (rt::Stage* s = stage())
            m_focusWatch = s->focusChanged.connect([this] { showFocused(); });
    });
    m_connections += removedFromStage.connect([this] {
        m_focusWatch.disconnect();
        m_flingTick.disconnect();
        m_press.down = false;
    });
    buildNearView();
}

void Shelf::answer(Answer a, QString const& path)
{
    // Once: the shelf leaves first, so that what the answer brings up
    // (a screen, a dialog, a message) is not under it.
    auto answered = std::move(m_answered);
    m_answered = nullptr;
    if (!answered)
        return;
    auto self = shared_from_this(); // the removal may drop the last owner
    if (auto* p = parent())
        p->removeChild(self);
    answered(a, path);
}

void Shelf::chooseCover(Cover const& cover)
{
    answer(Answer::Chosen, cover.path());
}

double Shelf::maxScroll() const
{
    int const rows = (static_cast<int>(m_covers.size()) + Columns - 1) / Columns;
    return std::max(0.0, rows * CellHeight + 8 - View.height());
}

void Shelf::setScroll(double y)
{
    double const clamped = std::clamp(std::isfinite(y) ? y : 0.0, 0.0, maxScroll());
    if (clamped == m_scroll)
        return;
    m_scroll = clamped;
    m_content->setY(-m_scroll);
    buildNearView();
}

void Shelf::buildNearView()
{
    // The rows in view and one either side: a shelf of hundreds of books
    // makes a few dozen covers when it opens, and the rest as they come.
    int const first = std::max(0, static_cast<int>(std::floor(m_scroll / CellHeight)) - 1);
    int const last = static_cast<int>(std::ceil((m_scroll + View.height()) / CellHeight)) + 1;
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < Columns; ++column) {
            std::size_t const i = static_cast<std::size_t>(row * Columns + column);
            if (i < m_covers.size())
                m_covers[i]->build();
        }
}

bool Shelf::inView(QPointF stagePos) const
{
    return View.contains(stagePos);
}

void Shelf::dragInput(PointerPhase phase, QPointF at)
{
    rt::Stage* s = stage();
    std::int64_t const now = s ? s->now() : 0;
    switch (phase) {
    case PointerPhase::Press:
        m_flingTick.disconnect();
        m_press.down = true;
        m_press.dragged = false;
        m_press.from = at;
        m_press.scrollFrom = m_scroll;
        m_press.lastY = at.y();
        m_press.lastAt = now;
        m_press.velocity = 0;
        m_swallowClick = false;
        return;
    case PointerPhase::Move: {
        if (!m_press.down)
            return;
        QPointF const d = at - m_press.from;
        if (!m_press.dragged && std::hypot(d.x(), d.y()) > TapSlop)
            m_press.dragged = true;
        if (!m_press.dragged)
            return;
        setScroll(m_press.scrollFrom - d.y());
        if (now > m_press.lastAt) {
            double const v = (m_press.lastY - at.y()) / double(now - m_press.lastAt);
            m_press.velocity = 0.6 * v + 0.4 * m_press.velocity;
        }
        m_press.lastY = at.y();
        m_press.lastAt = now;
        return;
    }
    case PointerPhase::Release: {
        if (!m_press.down)
            return;
        m_press.down = false;
        QPointF const d = at - m_press.from;
        if (std::hypot(d.x(), d.y()) > TapSlop)
            m_press.dragged = true;
        m_swallowClick = m_press.dragged;
        if (m_press.dragged)
            fling();
        if (s) {
            // Cleared once the click of this release has been given out.
            m_releaseWatch = s->pointerReleased.connect([this](QPointF) {
                m_swallowClick = false;
                m_releaseWatch.disconnect();
            });
        }
        return;
    }
    }
}

void Shelf::fling()
{
    // A swipe glides on a little, slowing each tick, as a finger expects.
    if (std::abs(m_press.velocity) < LeastSpeed)
        return;
    double const tickMs = 1000.0 / rt::Stage::FramesPerSecond;
    m_flingTick = enterFrame.connect([this, tickMs] {
        double const before = m_scroll;
        setScroll(m_scroll + m_press.velocity * tickMs);
        m_press.velocity *= Friction;
        if (std::abs(m_press.velocity) < LeastSpeed || m_scroll == before)
            m_flingTick.disconnect();
    });
}

bool Shelf::wheelEvent(QPointF delta)
{
    m_flingTick.disconnect();
    setScroll(m_scroll - delta.y());
    return true;
}

void Shelf::focusCover(int index)
{
    if (m_covers.empty() || !stage())
        return;
    index = std::clamp(index, 0, static_cast<int>(m_covers.size()) - 1);
    stage()->setFocusByKeys(m_covers[static_cast<std::size_t>(index)]);
}

void Shelf::showFocused()
{
    rt::Stage* s = stage();
    if (!s)
        return;
    auto focused = s->focus();
    auto it = std::find(m_covers.begin(), m_covers.end(), focused);
    if (it == m_covers.end())
        return;
    // The focused cover is brought whole into view.
    double const top = (*it)->y() - 8;
    double const bottom = (*it)->y() + CellHeight;
    if (top < m_scroll)
        setScroll(top);
    else if (bottom > m_scroll + View.height())
        setScroll(bottom - View.height());
}

bool Shelf::keyEvent(QKeyEvent* e)
{
    rt::Stage* s = stage();
    if (!s)
        return false;
    int const key = e->key();
    if (key == Qt::Key_Escape) {
        answer(Answer::Back);
        return true;
    }
    auto focused = s->focus();
    auto it = std::find(m_covers.begin(), m_covers.end(), focused);
    int const at = it == m_covers.end() ? -1 : static_cast<int>(it - m_covers.begin());
    // The first cover in view, where arrows start from when no cover has focus.
    int const firstInView = static_cast<int>(std::ceil(m_scroll / CellHeight)) * Columns;
    auto step = [&](int by) {
        focusCover(at < 0 ? firstInView : at + by);
        return true;
    };
    switch (key) {
    case Qt::Key_Left:
        return step(-1);
    case Qt::Key_Right:
        return step(1);
    case Qt::Key_Up:
        return step(-Columns);
    case Qt::Key_Down:
        return step(Columns);
    case Qt::Key_PageUp:
        setScroll(m_scroll - View.height());
        return true;
    case Qt::Key_PageDown:
        setScroll(m_scroll + View.height());
        return true;
    case Qt::Key_Home:
        focusCover(0);
        return !m_covers.empty();
    case Qt::Key_End:
        focusCover(static_cast<int>(m_covers.size()) - 1);
        return !m_covers.empty();
    default:
        return false;
    }
}

void Shelf::Cover::build()
{
    if (m_built)
        return;
    m_built = true;
    // The cover as the preview lays it out, made smaller.
    auto art = rt::Container::create();
    art->setScale(CoverScale);
    art->setPosition(-ArtBox.x() * CoverScale, -ArtBox.y() * CoverScale);
    CoverLayout::add(*art, m_book.cover.colour, m_book.cover.title, m_book.cover.author);
    addChild(art);
}

QRectF Shelf::Cover::contentBounds() const
{
    return QRectF(QPointF(0, 0), coverSize());
}

bool Shelf::Cover::hitTestContent(QPointF local) const
{
    // Scrolled out of the view, a cover is hidden and takes no press there.
    return contentBounds().contains(local) && m_shelf && m_shelf->inView(localToStage(local));
}

void Shelf::Cover::pointerInput(PointerPhase phase, QPointF local, Qt::KeyboardModifiers)
{
    if (m_shelf)
        m_shelf->dragInput(phase, localToStage(local));
}
