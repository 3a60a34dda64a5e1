// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"

#include <QColor>
#include <vector>

namespace rt {

// A ring around whatever has focus inside this ring's parent, shown only
// while focus is shown (Stage::focusShown: keys moved it, not the pointer).
// It follows the focused object as it moves (on the ticks, while it is
// shown), and takes no pointer. A screen puts one on top of its children,
// in its own colours.
class FocusRing : public DisplayObject {
public:
    struct Look {
        QColor colour;
        double width;
        double radius;
        // How far the ring lies outside the focused object's box.
        double margin;
        // Drawn wider under the ring, so that it stands out on light and
        // dark art alike; none when invalid.
        QColor halo {};
    };
    static std::shared_ptr<FocusRing> create(Look look);
    // Draws a ring of `look` round `rect`, in the painter's coordinates.
    static void paintRing(QPainter&, QRectF const& rect, Look const& look);

    // The box the ring is drawn round now, in the parent's coordinates;
    // empty while it shows nothing.
    QRectF ringRect() const { return m_rect; }
    // Looks for the focused object again; the stage's focus changes and its
    // ticks do this too.
    void follow();

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF) const override { return false; }
    void paintContent(QPainter&, QTransform const& toDevice) const override;

private:
    explicit FocusRing(Look look);
    Look m_look;
    QRectF m_rect;
    Connection m_focusWatch;
    Connection m_tickWatch;
    std::vector<Connection> m_stageWatch;
};

}
