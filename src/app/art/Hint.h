// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/Signal.h"

#include <QPointF>
#include <QString>

// Why a tap did nothing, for a child who may not read yet: a bubble with
// a few words, which a screen reader speaks as it comes, for a few seconds
// above the screen it explains. It takes no press, so the screen beneath
// stays as usable as before, and it goes by itself, after which nothing
// ticks for it. The picture bar's hint also points at the bar with a
// bouncing arrow and makes the bar hop, to invite a picture.
class Hint : public rt::Container {
public:
    enum class Kind {
        // Page next on a page without a picture.
        PutPicture,
        // A picture more on a page that holds as many as a page keeps.
        PageFull,
        // Page next on the last page a book keeps.
        BookFull,
    };
    static QString text(Kind kind);

    // Shows the hint above everything on `screen`'s stage, in the place of
    // any hint still up; it goes with the screen if the screen goes first.
    // `bar` is the picture bar, which PutPicture makes hop.
    static std::shared_ptr<Hint> show(rt::DisplayObject& screen, Kind kind, rt::DisplayObjectPtr const& bar = nullptr);

    Kind kind() const { return m_kind; }
    static constexpr int ShownTicks = 60;
    static constexpr int FadeTicks = 8;
    static constexpr int BounceTicks = 12;
    // How far the bar hops, and the arrow above it: never onto the
    // pictures.
    static constexpr double BarHop = 10;
    static constexpr double ArrowHop = 12;
    // Where the bubble's top-left corner lies on the screen: over the empty
    // page, above the picture bar; or below Page next for the book.
    static constexpr QPointF NearBarAt { 52, 290 };
    static constexpr QPointF NearNextAt { 476, 92 };
    // Where the arrow's tip points at rest: just above the bar's second
    // picture, whose top lies near y 475.
    static constexpr QPointF ArrowTipAt { 283, 466 };

private:
    explicit Hint(Kind kind)
        : m_kind(kind)
    {
    }
    void tick();
    // The bar back where it was, and the hint off the stage.
    void leave();

    Kind m_kind;
    int m_age { 0 };
    rt::DisplayObjectPtr m_arrow;
    std::weak_ptr<rt::DisplayObject> m_bar;
    double m_barY { 0 };
    rt::Connection m_ticking, m_screenGone;
};
