// SPDX-License-Identifier: MIT
#include "runtime/LabelLayer.h"

#include "runtime/ColourGlyphs.h"
#include "runtime/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace rt {

// Lays text out once, in the constructor, in a QTextDocument and keeps the size that results;
// bounds, hit tests and painting only read these afterwards. A different text, format or width
// therefore takes a new layer. The size search works the same way: it builds a throwaway layer for
// each size and looks at its box.
TextFormat LabelLayer::fitted(QString const& text, TextFormat format, Fit const& fit)
{
    for (;;) {
        QSizeF const box = create(text, format)->boxSize();
        if ((box.width() <= fit.room.width() && box.height() <= fit.room.height()) || format.size <= fit.floor)
            return format;
        // This step must be above zero, as it alone ends the loop for words that never fit. From
        // size 20 with floor 18 and step 1, it tries 20, 19 and 18, then returns 18 either way.
        format.size -= fit.step;
        if (fit.resized)
            fit.resized(format);
    }
}

std::shared_ptr<LabelLayer> LabelLayer::create(QString const& text, TextFormat const& format, double wrapWidth)
{
    return std::shared_ptr<LabelLayer>(new LabelLayer(text, format, wrapWidth));
}

LabelLayer::LabelLayer(QString text, TextFormat format, double wrapWidth)
    : m_text(std::move(text))
    , m_format(std::move(format))
    , m_doc(std::make_unique<QTextDocument>())
{
    // Pairs go first: with the lone "\r" replaced before them, "a\r\nb" would become "a\n\nb" and
    // gain an empty paragraph.
    m_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text.replace(u'\r', u'\n');

    m_doc->setUndoRedoEnabled(false);
    m_doc->setDocumentMargin(Inset);
    m_doc->setUseDesignMetrics(true);
    (void)Fonts::coverLetters(m_text, m_format, FontSource::Embedded);
    m_doc->setDefaultFont(Fonts::font(m_format, FontSource::Embedded));
    QTextBlockFormat paragraph = paragraphFormat(m_format);
    QTextOption option = m_doc->defaultTextOption();
    option.setAlignment(paragraph.alignment());
    bool wraps = wrapWidth > 0;
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_doc->setDefaultTextOption(option);
    // Each "\n" starts a paragraph; an empty line is an empty paragraph and
    // keeps its height.
    m_doc->setPlainText(m_text);
    // Comes after setPlainText(), which replaces the contents, and selects the whole document so
    // that empty paragraphs get the format too.
    QTextCursor all(m_doc.get());
    all.select(QTextCursor::Document);
    all.setBlockFormat(paragraph);

    if (wraps) {
        m_doc->setTextWidth(wrapWidth);
    } else {
        // Sized to the widest line; laid out again at that width so that
        // shorter lines align within it. The ideal width already counts the
        // document margin on both sides.
        m_doc->setTextWidth(-1);
        m_doc->setTextWidth(m_doc->idealWidth());
    }
    // When wrapping, the width is wrapWidth itself, even if the words are narrower.
    m_box = QSizeF(m_doc->textWidth(), m_doc->size().height());
}

LabelLayer::~LabelLayer() = default;

QRectF LabelLayer::contentBounds() const
{
    return QRectF(QPointF(0, 0), m_box);
}

bool LabelLayer::hitTestContent(QPointF local) const
{
    return contentBounds().contains(local);
}

void LabelLayer::paintContent(QPainter& p, QTransform const& toDevice) const
{
    (void)toDevice;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_format.colour);
    context.clip = contentBounds();
    p.save();
    m_doc->documentLayout()->draw(&p, context);
    if (paintsVectors(p))
        paintColourGlyphs(p, *m_doc, context.clip);
    p.restore();
}

}
