// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/LabelLayer.h"
#include "runtime/PushButton.h"

#include <QRectF>
#include <vector>

// A push button with a word on it: the art of its family in three looks,
// and on top the same label layers in every look, plain (one black text,
// centred) or shadowed (a light grey copy beneath the black text).
class LabelledButton : public rt::PushButton {
public:
    enum class Style { Plain, Shadowed };
    struct Design {
        QString className;
        QString label;
        double size;
        bool bold;
        Style style;
        QString family;      // art: <family>.svg, <family>Over.svg, <family>Down.svg
        QPointF shadow;      // where the grey copy lies from the black text
        QRectF labelArea;    // where the label is centred, in the art's coordinates; empty: the whole art
    };

    // The label is given in English and shown in the language in use, a
    // size smaller where it would not fit its art.
    static std::shared_ptr<LabelledButton> create(Design const& design);
    // The thirteen buttons, by class name.
    static std::vector<Design> const& designs();
    static void registerAll();

    Design const& design() const { return m_design; }
    // The label layers of one look, bottom to top.
    std::vector<std::shared_ptr<rt::LabelLayer>> labelLayers(Look look) const;

    static QColor shadowColour() { return QColor(0xc8, 0xc8, 0xc8); }
    // Page back and Page next carry "Page" in the same place, between the
    // arrow at the left of one and the arrow at the right of the other.
    static constexpr QRectF PageLabelArea { 20, 0, 150, 72 };

private:
    LabelledButton() = default;
    Design m_design;
};
