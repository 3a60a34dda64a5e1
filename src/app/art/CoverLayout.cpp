// SPDX-License-Identifier: MIT
#include "art/CoverLayout.h"

#include "art/TextFit.h"

#include <QCoreApplication>

#include "book/Catalog.h"
#include "runtime/Art.h"

#include <QTextBoundaryFinder>

namespace CoverLayout {

namespace {

// The lines show a few lines at most; laying out more would only cost time
// (a hostile book file can hold a title of megabytes, and wrapping it would
// stall the screen). The book keeps its whole text.
QString shownPart(QString const& text)
{
    constexpr qsizetype most = 300;
    if (text.size() <= most)
        return text;
    qsizetype n = most;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

constexpr double LabelMargin = 12;

std::shared_ptr<rt::TextField> makeLine(QString const& name, QRectF box, bool wrap, double size)
{
    auto f = rt::TextField::create();
    f->setName(name);
    f->setType(rt::TextField::Type::Dynamic);
    f->setMultiline(true);
    f->setWordWrap(wrap);
    f->setSelectable(false);
    f->setSize(box.width(), box.height());
    f->setPosition(box.x(), box.y());
    rt::TextFormat format;
    format.font = QStringLiteral("COMIC SANS MS");
    format.size = size;
    format.align = Qt::AlignHCenter;
    f->setDefaultTextFormat(format);
    f->setFontSource(rt::FontSource::Device);
    return f;
}

// The text at the largest size from `size` down to `floor`, in steps of
// `step`, at which it fits `room`; at the floor, cut at a grapheme boundary
// with an ellipsis until it does.
void fit(rt::TextField& f, QString const& text, double size, double floor, double step, QRectF room)
{
    f.setText(text);
    if (TextFit::shrink(f, { size, floor, step }, room, TextFit::Lines::Text, TextFit::setSize))
        return;
    // Grapheme boundaries, so that no letter and its accent, and no
    // surrogate pair, is split by the cut.
    QList<qsizetype> cuts;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        cuts.append(at);
    QChar const ellipsis(0x2026);
    qsizetype lo = 0, hi = cuts.size() - 1; // cuts[hi] is the whole text, which does not fit
    while (lo < hi) {
        qsizetype mid = (lo + hi) / 2;
        f.setText(text.left(cuts[mid]).trimmed() + ellipsis);
        if (TextFit::fits(f, room))
            lo = mid + 1;
        else
            hi = mid;
    }
    f.setText(lo > 0 ? text.left(cuts[lo - 1]).trimmed() + ellipsis : QString(ellipsis));
}

}

QRectF titleRoom()
{
    // Above the author line, whose box the title box overlaps by 20.
    QRectF room(TitleBox.x(), TitleBox.y(), TitleBox.width(), AuthorBox.y() - TitleBox.y());
    return room.intersected(Label.adjusted(LabelMargin, LabelMargin, -LabelMargin, -LabelMargin));
}

QRectF authorRoom()
{
    // The text is centred in its box, whose right end reaches past the
    // label: keep it as wide on either side of the box's middle as the
    // label allows.
    QRectF inner = Label.adjusted(LabelMargin, LabelMargin, -LabelMargin, -LabelMargin);
    double const middle = AuthorBox.center().x();
    double const half = std::min({ middle - inner.left(), inner.right() - middle, AuthorBox.width() / 2 });
    return QRectF(middle - half, AuthorBox.y(), 2 * half, std::min(AuthorBox.bottom(), inner.bottom()) - AuthorBox.y());
}

std::shared_ptr<rt::TextField> titleLine(QString const& title)
{
    // A title longer than a line wraps onto the lines below it, then
    // shrinks until all of it fits above the author line.
    auto f = makeLine(QStringLiteral("titleLine"), TitleBox, true, TitleSize);
    fit(*f, shownPart(title), TitleSize, TitleFloor, 2, titleRoom());
    return f;
}

std::shared_ptr<rt::TextField> authorLine(QString const& author)
{
    // One line, shrunk to the label's width.
    auto f = makeLine(QStringLiteral("authorLine"), AuthorBox, false, AuthorSize);
    fit(*f, QCoreApplication::translate("CoverLayout", "By:  %1").arg(shownPart(author)), AuthorSize, AuthorFloor, 1, authorRoom());
    return f;
}

bool add(rt::Container& into, QString const& colour, QString const& title, QString const& author)
{
    auto art = Catalog::colour(colour);
    if (!art)
        return false;
    auto cover = rt::Art::make(art->cover);
    cover->setPosition(ArtAt.x(), ArtAt.y());
    into.addChild(cover);
    into.addChild(titleLine(title));
    into.addChild(authorLine(author));
    return true;
}

}
