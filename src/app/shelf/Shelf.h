// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/Signal.h"
#include "save/CoverPeek.h"

#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

namespace rt {
class FocusRing;
}

// The books of the books folder as their covers, over everything on the
// screen: a tap on a cover chooses that book; "Another place…" asks for a
// book elsewhere; Back and Escape close it, choosing nothing. Scrolled by
// dragging or swiping, by the wheel and by the arrow keys; every control
// is reached by Tab and pressed by Return or Space. It takes every press,
// so nothing behind it does.
class Shelf : public rt::Container {
public:
    enum class Answer { Chosen, AnotherPlace, Back };
    // `answered` hears once how the shelf was left, with the chosen book's
    // path for Chosen; the shelf has left the stage by then.
    using Answered = std::function<void(Answer, QString const& path)>;
    static std::shared_ptr<Shelf> create(std::vector<CoverPeek::Book> books, Answered answered);
    ~Shelf() override;
    // What a screen reader calls a cover: "TITLE, by AUTHOR".
    static QString spokenName(CoverPeek::Cover const& cover);

    // One book, as its cover.
    class Cover : public rt::Container {
    public:
        QString const& path() const { return m_book.path; }
        CoverPeek::Cover const& cover() const { return m_book.cover; }
        // Whether its art and lines have been made: only covers near the
        // view are.
        bool isBuilt() const { return m_built; }
        void build();

        QRectF contentBounds() const override;
        bool hitTestContent(QPointF local) const override;
        void pointerInput(PointerPhase, QPointF local, Qt::KeyboardModifiers) override;

    private:
        friend class Shelf;
        Cover() = default;
        CoverPeek::Book m_book;
        Shelf* m_shelf { nullptr }; // the shelf outlives its covers
        bool m_built { false };
    };

    std::vector<std::shared_ptr<Cover>> const& covers() const { return m_covers; }
    rt::DisplayObjectPtr const& anotherPlaceBtn() const { return m_another; }
    rt::DisplayObjectPtr const& backBtn() const { return m_back; }
    // How far the covers are scrolled up, from 0 to maxScroll().
    double scroll() const { return m_scroll; }
    double maxScroll() const;
    void setScroll(double y);

    // Where the covers lie on the screen, and their grid.
    static constexpr QRectF View { 32, 86, 960, 400 };
    static constexpr int Columns = 4;
    static constexpr double CellWidth = 240;
    static constexpr double CellHeight = 200;
    static constexpr double CoverScale = 0.36;
    // How far a finger may wander before a tap is a drag.
    static constexpr double TapSlop = 12;

    bool keyEvent(QKeyEvent*) override;
    bool wheelEvent(QPointF delta) override;

private:
    Shelf() = default;
    void construct(std::vector<CoverPeek::Book> books);
    void answer(Answer a, QString const& path = {});
    void chooseCover(Cover const& cover);
    // The drag, from a press on a cover or between them.
    void dragInput(PointerPhase phase, QPointF stagePos);
    void fling();
    void buildNearView();
    void showFocused();
    void focusCover(int index);
    bool inView(QPointF stagePos) const;

    Answered m_answered;
    std::vector<std::shared_ptr<Cover>> m_covers;
    std::shared_ptr<rt::Container> m_view;
    std::shared_ptr<rt::Container> m_content;
    rt::DisplayObjectPtr m_another, m_back;
    std::shared_ptr<rt::FocusRing> m_ring;
    rt::Connection m_focusWatch;
    rt::Connection m_flingTick;
    rt::Connection m_releaseWatch;
    double m_scroll { 0 };

    // The press under way: where it began, how far the finger has gone,
    // and its speed, for the swipe's glide.
    struct {
        bool down { false };
        bool dragged { false };
        QPointF from;
        double scrollFrom { 0 };
        double lastY { 0 };
        std::int64_t lastAt { 0 };
        double velocity { 0 }; // stage pixels a millisecond, of the scroll
    } m_press;
    // A drag that ended on a cover clicks nothing.
    bool m_swallowClick { false };
};
