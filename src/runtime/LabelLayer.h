// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/TextFormat.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <limits>
#include <memory>

class QTextDocument;

namespace rt {

// A read-only box of rich text, as the labelled buttons and the information
// panels draw their words: paragraphs (split at "\n", an empty line being an
// empty paragraph) in one format, a 2-pixel inset of the text from each side
// of the box, top alignment, letter spacing and line height from the format,
// no background or border, always in a carried font. The box is sized to its
// text, or given a width within which the text wraps.
class LabelLayer : public DisplayObject {
public:
    static std::shared_ptr<LabelLayer> create(QString const& text, TextFormat const& format, double wrapWidth = 0);

    // Words that must fit where they stand: `format` at the largest size
    // from its own down to `floor`, `step` apart, at which `text`'s box lies
    // within `room`. `resized` brings what goes with the size along (a
    // letter spacing). At the floor the words may still not fit.
    struct Fit {
        QSizeF room;
        double floor;
        double step { 1 };
        std::function<void(TextFormat&)> resized {};
    };
    static TextFormat fitted(QString const& text, TextFormat format, Fit const& fit);
    static constexpr double AnyHeight = std::numeric_limits<double>::infinity();
    ~LabelLayer() override;

    QString text() const { return m_text; }
    TextFormat format() const { return m_format; }
    static constexpr double Inset = 2;

    // The box, from (0, 0) in the layer's own coordinates.
    QSizeF boxSize() const { return m_box; }

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF local) const override;
    void paintContent(QPainter&, QTransform const& toDevice) const override;

protected:
    AccessibleRole defaultAccessibleRole() const override { return AccessibleRole::StaticText; }
    QString defaultAccessibleName() const override { return m_text; }

private:
    LabelLayer(QString text, TextFormat format, double wrapWidth);
    QString m_text;
    TextFormat m_format;
    std::unique_ptr<QTextDocument> m_doc;
    QSizeF m_box;
};

}
