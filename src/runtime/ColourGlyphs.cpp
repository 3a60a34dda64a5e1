// SPDX-License-Identifier: MIT
#include "runtime/ColourGlyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// How much finer than the page the glyphs are rendered: 384 pixels to the
// inch on a page of 96, as sharp as print needs.
constexpr double Oversample = 4;

// Whether a face draws its glyphs from colour bitmaps or colour layers. The
// tables are large (the emoji's bitmaps are megabytes), so each face is
// asked once.
bool isColourFace(QRawFont const& font)
{
    static QHash<QString, bool> known;
    QString const key = font.familyName() + u'\n' + font.styleName();
    if (auto it = known.constFind(key); it != known.constEnd())
        return *it;
    bool colour = false;
    for (char const* table : { "CBDT", "sbix", "COLR" })
        colour = colour || !font.fontTable(table).isEmpty();
    known.insert(key, colour);
    return colour;
}

}

bool paintsVectors(QPainter const& p)
{
    QPaintEngine const* engine = p.paintEngine();
    if (!engine)
        return false;
    auto const type = engine->type();
    return type == QPaintEngine::Pdf || type == QPaintEngine::Picture || type == QPaintEngine::SVG;
}

void paintColourGlyphs(QPainter& p, QTextDocument const& doc, QRectF const& clip)
{
    QTransform const& world = p.worldTransform();
    double const scale = Oversample * std::max(1.0, std::sqrt(std::abs(world.determinant())));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout const* layout = block.layout();
        if (!layout || !block.isVisible())
            continue;
        QPointF const at = layout->position();
        // A block's layout does not hold the block's text: the range is given.
        for (QGlyphRun const& run : layout->glyphRuns(0, block.length())) {
            if (!isColourFace(run.rawFont()))
                continue;
            QRectF const box = run.boundingRect().translated(at);
            if (box.isEmpty() || !box.intersects(clip))
                continue;
            QSize const size((box.size() * scale).toSize() + QSize(1, 1));
            if (qint64(size.width()) * size.height() > qint64(4096) * 4096)
                continue;
            QImage img(size, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            {
                QPainter glyphs(&img);
                glyphs.setRenderHint(QPainter::Antialiasing);
                glyphs.setRenderHint(QPainter::SmoothPixmapTransform);
                glyphs.scale(scale, scale);
                glyphs.translate(at - box.topLeft());
                glyphs.drawGlyphRun(QPointF(0, 0), run);
            }
            p.drawImage(QRectF(box.topLeft(), QSizeF(size) / scale), img);
        }
    }
}

}
