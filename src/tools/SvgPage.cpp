// SPDX-License-Identifier: MIT
#include "SvgPage.h"

#include "CoverCreator.h"
#include "Progress.h"
#include "book/Catalog.h"
#include "harness/HeadlessBook.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <hb-subset.h>

namespace SvgPage {

namespace {

QString const svgNs = QStringLiteral("http://www.w3.org/2000/svg");
QString const xlinkNs = QStringLiteral("http://www.w3.org/1999/xlink");
QString const xmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");

bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The characters that steer the bidirectional ordering: the app's layout
// has followed them, and they draw nothing.
bool bidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString withoutBidiControls(QString const& text)
{
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4())
        if (!bidiControl(c))
            out += QString::fromUcs4(&c, 1);
    return out;
}

// Whether a left-to-right run holds what a browser would order otherwise:
// right-to-left letters or digits, or the controls that turned them.
bool needsLeftToRight(QString const& text)
{
    for (char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString matrix(QTransform const& t)
{
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(number(t.m11(), 5), number(t.m12(), 5), number(t.m21(), 5), number(t.m22(), 5), number(t.dx()), number(t.dy()));
}

bool onlyMoves(QTransform const& t)
{
    return t.type() <= QTransform::TxTranslate;
}

QString colour(QColor const& c)
{
    return c.name(QColor::HexRgb);
}

QString opacityAttr(double a)
{
    return a < 0.999 ? QStringLiteral(" opacity=\"%1\"").arg(number(a)) : QString();
}

// The art's SVG with only what SVG itself defines, every id prefixed, and
// the references to them with it.
struct CleanArt {
    QString viewBox;
    QString body;
    bool ok { false };
};

QString prefixed(QString value, QString const& prefix)
{
    static QRegularExpression const url(QStringLiteral("url\\(\\s*#"));
    value.replace(url, QStringLiteral("url(#") + prefix);
    return value;
}

CleanArt clean(QString const& art, QString const& prefix)
{
    CleanArt out;
    QByteArray const source = rt::artSource(art);
    if (source.isEmpty())
        return out;
    QXmlStreamReader r(source);
    int depth = 0;
    while (!r.atEnd()) {
        auto const token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (r.namespaceUri() != svgNs) {
                r.skipCurrentElement();
                continue;
            }
            auto const attrs = r.attributes();
            if (depth == 0) {
                out.viewBox = attrs.value(QStringLiteral("viewBox")).toString().simplified();
                if (out.viewBox.isEmpty())
                    out.viewBox = QStringLiteral("0 0 %1 %2").arg(attrs.value(QStringLiteral("width")).toString(),
                        attrs.value(QStringLiteral("height")).toString());
                ++depth;
                continue;
            }
            out.body += u'<' + r.name().toString();
            for (auto const& a : attrs) {
                QString name = a.name().toString();
                QString value = a.value().toString();
                if (a.namespaceUri() == xlinkNs && name == QStringLiteral("href"))
                    name = QStringLiteral("xlink:href");
                else if (a.namespaceUri() == xmlNs)
                    name = QStringLiteral("xml:") + name;
                else if (!a.namespaceUri().isEmpty())
                    continue;
                if (name == QStringLiteral("id"))
                    value = prefix + value;
                else if ((name == QStringLiteral("href") || name == QStringLiteral("xlink:href")) && value.startsWith(u'#'))
                    value = u'#' + prefix + value.mid(1);
                else
                    value = prefixed(value, prefix);
                // SVG 1.1 knows the link only under XLink's name.
                if (name == QStringLiteral("href"))
                    name = QStringLiteral("xlink:href");
                out.body += u' ' + name + QStringLiteral("=\"") + escape(value) + u'"';
            }
            out.body += u'>';
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            if (--depth > 0)
                out.body += QStringLiteral("</") + r.name().toString() + u'>';
        } else if (token == QXmlStreamReader::Characters && depth > 0) {
            out.body += escape(r.text().toString());
        }
    }
    out.ok = !r.hasError() && !out.viewBox.isEmpty();
    return out;
}

}

QString escape(QString const& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (char32_t c : text.toUcs4()) {
        switch (c) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            if (xmlChar(c))
                out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString xmlText(QString const& text)
{
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4())
        if (xmlChar(c))
            out += QString::fromUcs4(&c, 1);
    return out.trimmed();
}

QString bookTitle()
{
    QString const title = xmlText(CoverCreator::titleStr);
    return title.isEmpty() ? CoverCreator::defaultTitle() : title;
}

QString bookAuthor()
{
    return xmlText(CoverCreator::authorStr);
}

QString number(double v, int decimals)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

QByteArray Font::whole() const
{
    QFile f(resource);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Font::data() const
{
    QByteArray const all = whole();
    if (!cut || all.isEmpty())
        return all;
    hb_blob_t* blob = hb_blob_create(all.constData(), static_cast<unsigned>(all.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    QByteArray out;
    if (hb_subset_input_t* input = hb_subset_input_create_or_fail()) {
        hb_set_t* unicodes = hb_subset_input_unicode_set(input);
        for (char32_t c : letters)
            hb_set_add(unicodes, c);
        // Every feature, so that what the app joins and kerns (emoji
        // sequences, accents, pairs) is joined and kerned here too; every
        // name, the copyright and the licence among them, in every
        // language. (An emptied set inverted holds everything.)
        for (auto which : { HB_SUBSET_SETS_LAYOUT_FEATURE_TAG, HB_SUBSET_SETS_NAME_ID, HB_SUBSET_SETS_NAME_LANG_ID }) {
            hb_set_t* all = hb_subset_input_set(input, which);
            hb_set_clear(all);
            hb_set_invert(all);
        }
        if (hb_face_t* kept = hb_subset_or_fail(face, input)) {
            hb_blob_t* bytes = hb_face_reference_blob(kept);
            unsigned length = 0;
            char const* data = hb_blob_get_data(bytes, &length);
            out = QByteArray(data, static_cast<qsizetype>(length));
            hb_blob_destroy(bytes);
            hb_face_destroy(kept);
        }
        hb_subset_input_destroy(input);
    }
    hb_face_destroy(face);
    return out;
}

Fonts::Fonts()
{
    // The app's own faces, fallback first: Comic Neue for labels, covers and
    // whatever stands in for a device font; the page texts' face; then the
    // faces the app draws the letters of other scripts and emoji in, each
    // carried only by a book that uses it.
    for (auto file : { ":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf", ":/fonts/dandelion.ttf", ":/fonts/dandelion.otf",
             ":/fonts/greek.ttf", ":/fonts/greek-bold.ttf", ":/fonts/andika.ttf", ":/fonts/andika-bold.ttf", ":/fonts/emoji.ttf" }) {
        Font f;
        f.resource = QString::fromLatin1(file);
        QByteArray const bytes = f.whole();
        if (bytes.isEmpty())
            continue;
        QRawFont const raw(bytes, 12);
        if (!raw.isValid())
            continue;
        f.family = raw.familyName();
        f.weight = raw.weight();
        f.italic = raw.style() != QFont::StyleNormal;
        bool const otf = f.resource.endsWith(QStringLiteral(".otf"));
        QString style = raw.styleName();
        style.remove(u' ');
        QString family = f.family;
        family.remove(u' ');
        f.fileName = family + u'-' + (style.isEmpty() ? QStringLiteral("Regular") : style) + (otf ? QStringLiteral(".otf") : QStringLiteral(".ttf"));
        f.mediaType = otf ? QStringLiteral("font/otf") : QStringLiteral("font/ttf");
        f.cssFormat = otf ? QStringLiteral("opentype") : QStringLiteral("truetype");
        f.fallback = !f.resource.contains(QStringLiteral("ComicNeue")) && !f.resource.contains(QStringLiteral("dandelion"));
        // Comic Neue and Andika come as their makers give them (Andika's
        // licence keeps its name for those files alone).
        f.cut = !f.resource.contains(QStringLiteral("ComicNeue")) && !f.resource.contains(QStringLiteral("andika"));
        f.raw = raw;
        m_all.push_back(std::move(f));
    }
}

Font const& Fonts::match(VectorScreen::TextPiece const& t)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(m_all.size()); ++i) {
        Font const& f = m_all[static_cast<std::size_t>(i)];
        if (f.family.compare(t.family, Qt::CaseInsensitive) != 0)
            continue;
        auto distance = [&](Font const& g) { return std::abs(g.weight - t.weight) + (g.italic != t.italic ? 1000 : 0); };
        if (best < 0 || distance(f) < distance(m_all[static_cast<std::size_t>(best)]))
            best = i;
    }
    if (best < 0)
        best = 0;
    if (std::find(m_used.begin(), m_used.end(), best) == m_used.end())
        m_used.push_back(best);
    Font& f = m_all[static_cast<std::size_t>(best)];
    for (char32_t c : t.text.toUcs4())
        f.letters.insert(c);
    return f;
}

QString Fonts::fallbacks(VectorScreen::TextPiece const& t, Font const& face)
{
    std::vector<int> chosen;
    for (char32_t c : t.text.toUcs4()) {
        if (c < 0x80 || face.raw.supportsCharacter(c))
            continue;
        // What draws nothing of its own (a joiner, a variation selector)
        // goes with the face of the letters it joins, which keeps it: no
        // face is carried for it alone.
        if (QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
            continue;
        // The first fallback family with the letter, at the nearest weight.
        int best = -1;
        for (int i = 0; i < static_cast<int>(m_all.size()); ++i) {
            Font const& f = m_all[static_cast<std::size_t>(i)];
            if (!f.fallback || !f.raw.supportsCharacter(c))
                continue;
            if (best >= 0 && m_all[static_cast<std::size_t>(best)].family != f.family)
                break;
            if (best < 0 || std::abs(f.weight - t.weight) < std::abs(m_all[static_cast<std::size_t>(best)].weight - t.weight))
                best = i;
        }
        if (best >= 0 && std::find(chosen.begin(), chosen.end(), best) == chosen.end())
            chosen.push_back(best);
    }
    std::sort(chosen.begin(), chosen.end());
    QString families;
    for (int i : chosen) {
        if (std::find(m_used.begin(), m_used.end(), i) == m_used.end())
            m_used.push_back(i);
        for (char32_t c : t.text.toUcs4())
            m_all[static_cast<std::size_t>(i)].letters.insert(c);
        families += QStringLiteral(", &quot;%1&quot;").arg(escape(m_all[static_cast<std::size_t>(i)].family));
    }
    return families;
}

std::vector<Font const*> Fonts::used() const
{
    std::vector<Font const*> out;
    for (int i : m_used)
        out.push_back(&m_all[static_cast<std::size_t>(i)]);
    return out;
}

QString artFileName(QString const& art)
{
    QString out;
    for (QChar c : art)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : u'_';
    return out + QStringLiteral(".svg");
}

QString artFile(QString const& art)
{
    CleanArt const a = clean(art, QString());
    if (!a.ok)
        return {};
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" viewBox=\"%1\">")
        .arg(escape(a.viewBox))
        + a.body + QStringLiteral("</svg>\n");
}

QString artSymbol(QString const& art, QString const& id)
{
    CleanArt const a = clean(art, id + u'-');
    if (!a.ok)
        return {};
    return QStringLiteral("<symbol id=\"%1\" viewBox=\"%2\" preserveAspectRatio=\"none\">").arg(escape(id), escape(a.viewBox)) + a.body
        + QStringLiteral("</symbol>\n");
}

QString svg(VectorScreen::Screen const& screen, Options const& o, Fonts& fonts, QSet<QString>& arts)
{
    QString out;
    out.reserve(4096 + static_cast<qsizetype>(screen.pieces.size()) * 200);
    QString const size = o.fixedSize ? QStringLiteral(" width=\"%1\" height=\"%2\"").arg(rt::Stage::Width).arg(rt::Stage::Height) : QString();
    out += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"%1 viewBox=\"0 0 %2 %3\">")
               .arg(size)
               .arg(rt::Stage::Width)
               .arg(rt::Stage::Height);
    if (!o.title.isEmpty())
        out += QStringLiteral("<title>") + escape(o.title) + QStringLiteral("</title>");
    // The stage is painted on white.
    if (o.background)
        out += QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>").arg(rt::Stage::Width).arg(rt::Stage::Height);
    // The clips that the pieces drawn here use.
    std::vector<bool> clipped(screen.clips.size(), false);
    for (auto const& piece : screen.pieces)
        if (piece.clip >= 0 && (piece.art || o.text == TextAs::Svg))
            clipped[static_cast<std::size_t>(piece.clip)] = true;
    if (std::find(clipped.begin(), clipped.end(), true) != clipped.end()) {
        out += QStringLiteral("<defs>");
        for (std::size_t i = 0; i < screen.clips.size(); ++i) {
            if (!clipped[i])
                continue;
            auto const& c = screen.clips[i];
            QString const shape = QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                                      .arg(number(c.rect.x()), number(c.rect.y()), number(c.rect.width()), number(c.rect.height()));
            out += QStringLiteral("<clipPath id=\"%1c%2\"><rect %3%4/></clipPath>")
                       .arg(o.idPrefix)
                       .arg(i)
                       .arg(shape, onlyMoves(c.toStage) && c.toStage.dx() == 0 && c.toStage.dy() == 0
                               ? QString()
                               : QStringLiteral(" transform=\"%1\"").arg(matrix(c.toStage)));
        }
        out += QStringLiteral("</defs>");
    }
    int openClip = -1;
    for (auto const& piece : screen.pieces) {
        if (!piece.art && o.text != TextAs::Svg)
            continue;
        if (piece.clip != openClip) {
            if (openClip >= 0)
                out += QStringLiteral("</g>");
            openClip = piece.clip;
            if (openClip >= 0)
                out += QStringLiteral("<g clip-path=\"url(#%1c%2)\">").arg(o.idPrefix).arg(openClip);
        }
        if (auto const& a = piece.art) {
            arts.insert(a->art);
            QRectF r = a->placement;
            QString transform;
            if (onlyMoves(a->toStage))
                r.translate(a->toStage.dx(), a->toStage.dy());
            else
                transform = QStringLiteral(" transform=\"%1\"").arg(matrix(a->toStage));
            QString const box = QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                                    .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
            // A picture of the catalogue is named as people say it; the
            // rest (backgrounds, the book, its pages) is decoration.
            QString const alt = Catalog::isPicture(a->art) ? Catalog::pictureLabel(a->art) : QString();
            auto const end = [&](QString const& element) {
                return alt.isEmpty() ? QStringLiteral(" aria-hidden=\"true\"/>")
                                     : QStringLiteral(" role=\"img\" aria-label=\"%1\"><title>%1</title></%2>").arg(escape(alt), element);
            };
            if (o.ref == ArtRef::File)
                out += QStringLiteral("<image %1 preserveAspectRatio=\"none\" xlink:href=\"%2%3\"%4%5")
                           .arg(box, escape(o.artFolder), escape(artFileName(a->art)), transform, opacityAttr(piece.opacity))
                    + end(QStringLiteral("image"));
            else
                out += QStringLiteral("<use %1 xlink:href=\"#%2%3\"%4%5")
                           .arg(box, escape(o.symbolPrefix), escape(artFileName(a->art).chopped(4)), transform, opacityAttr(piece.opacity))
                    + end(QStringLiteral("use"));
        } else if (auto const& t = piece.text) {
            QString const text = escape(withoutBidiControls(t->text));
            if (text.trimmed().isEmpty())
                continue;
            Font const& f = fonts.match(*t);
            QPointF at = t->baseline;
            // A right-to-left run starts at its right end.
            if (t->rightToLeft)
                at.rx() += t->width;
            QString transform;
            if (onlyMoves(t->toStage))
                at += QPointF(t->toStage.dx(), t->toStage.dy());
            else
                transform = QStringLiteral(" transform=\"%1\"").arg(matrix(t->toStage));
            QString attrs = QStringLiteral("x=\"%1\" y=\"%2\" font-family=\"&quot;%3&quot;%4, sans-serif\" font-size=\"%5\" font-weight=\"%6\"")
                                .arg(number(at.x()), number(at.y()), escape(f.family), fonts.fallbacks(*t, f), number(t->pixelSize))
                                .arg(f.weight);
            if (f.italic)
                attrs += QStringLiteral(" font-style=\"italic\"");
            if (t->letterSpacing != 0)
                attrs += QStringLiteral(" letter-spacing=\"%1\"").arg(number(t->letterSpacing));
            attrs += QStringLiteral(" fill=\"%1\"").arg(colour(t->colour));
            if (t->colour.alphaF() < 0.999)
                attrs += QStringLiteral(" fill-opacity=\"%1\"").arg(number(t->colour.alphaF()));
            // The app's width for the run: a browser's own measure of the
            // same face differs a little, and the line must end where the
            // app ends it.
            if (t->width > 0)
                attrs += QStringLiteral(" textLength=\"%1\" lengthAdjust=\"spacing\"").arg(number(t->width));
            // The app has ordered the line already, run by run; a browser
            // ordering the run again would turn it round a second time.
            if (t->rightToLeft)
                attrs += QStringLiteral(" direction=\"rtl\" unicode-bidi=\"bidi-override\"");
            else if (needsLeftToRight(t->text))
                attrs += QStringLiteral(" direction=\"ltr\" unicode-bidi=\"bidi-override\"");
            out += QStringLiteral("<text %1%2%3 xml:space=\"preserve\">%4</text>").arg(attrs, transform, opacityAttr(piece.opacity), text);
        }
    }
    if (openClip >= 0)
        out += QStringLiteral("</g>");
    out += QStringLiteral("</svg>");
    return out;
}

namespace {

// A place as CSS takes it: left and top for a move, a matrix otherwise.
QString placed(QTransform const& t, QPointF offset = {})
{
    if (onlyMoves(t))
        return QStringLiteral("left:%1px;top:%2px").arg(number(t.dx() + offset.x()), number(t.dy() + offset.y()));
    return QStringLiteral("left:%1px;top:%2px;transform:matrix(%3,%4,%5,%6,%7,%8)")
        .arg(number(offset.x()), number(offset.y()), number(t.m11(), 5), number(t.m12(), 5), number(t.m21(), 5), number(t.m22(), 5))
        .arg(number(t.dx()), number(t.dy()));
}

QString cssColour(QColor const& c, double opacity)
{
    double const a = c.alphaF() * opacity;
    if (a >= 0.999)
        return colour(c);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(number(a));
}

bool sameLinear(QTransform const& a, QTransform const& b)
{
    return qFuzzyCompare(a.m11(), b.m11()) && qFuzzyCompare(a.m12() + 1, b.m12() + 1) && qFuzzyCompare(a.m21() + 1, b.m21() + 1)
        && qFuzzyCompare(a.m22(), b.m22()) && a.type() <= QTransform::TxRotate && b.type() <= QTransform::TxRotate;
}

// A run drawn twice, first in another colour a little away: the app's
// shadow, which the text carries as CSS instead of as a second copy that
// a reader would read twice.
struct Shadow {
    QPointF offset; // in the run's own coordinates
    QString colour;
};

bool isShadowOf(VectorScreen::Piece const& a, VectorScreen::Piece const& b)
{
    if (!a.text || !b.text || a.clip != b.clip)
        return false;
    auto const &s = *a.text, &t = *b.text;
    return s.text == t.text && s.family == t.family && s.weight == t.weight && s.italic == t.italic && s.pixelSize == t.pixelSize
        && s.letterSpacing == t.letterSpacing && s.baseline == t.baseline && s.width == t.width && sameLinear(s.toStage, t.toStage)
        && !(s.toStage == t.toStage);
}

struct Run {
    VectorScreen::TextPiece const* text;
    double opacity;
    std::optional<Shadow> shadow;
};

bool endsInSpace(QString const& s)
{
    return !s.isEmpty() && s.back().isSpace();
}

// One text object's runs, as one paragraph: lines in the order the app
// drew them, the runs of each at their places, and a space wherever the
// app left one between two runs, so that the words stay apart as text.
QString paragraph(std::vector<Run> const& runs, VectorScreen::Clip const* clip, QString const& element, Fonts& fonts)
{
    // Lines by their baselines, in the order the app drew them.
    std::vector<std::vector<Run const*>> lines;
    for (Run const& r : runs) {
        auto line = std::find_if(lines.begin(), lines.end(),
            [&](auto const& l) { return std::abs(l.front()->text->baseline.y() - r.text->baseline.y()) < 0.01; });
        if (line == lines.end())
            lines.push_back({ &r });
        else
            line->push_back(&r);
    }
    QTransform const& toStage = runs.front().text->toStage;
    QString out = QStringLiteral("<%1 class=\"text\">").arg(element);
    int close = 1;
    if (clip) {
        // The text object's box, as the app clips it.
        QRectF const& r = clip->rect;
        out += QStringLiteral("<span class=\"frame\" style=\"%1\"><span class=\"clip\" style=\"left:%2px;top:%3px;width:%4px;height:%5px\">")
                   .arg(placed(clip->toStage), number(r.x()), number(r.y()), number(r.width()), number(r.height()));
        out += QStringLiteral("<span class=\"frame\" style=\"%1\">").arg(placed(toStage * clip->toStage.inverted(), -r.topLeft()));
        close = 3;
    } else {
        out += QStringLiteral("<span class=\"frame\" style=\"%1\">").arg(placed(toStage));
    }
    bool firstLine = true;
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(), [](Run const* a, Run const* b) { return a->text->baseline.x() < b->text->baseline.x(); });
        double const left = line.front()->text->baseline.x();
        double right = left;
        for (Run const* r : line)
            right = std::max(right, r->text->baseline.x() + r->text->width);
        // A line that begins, on its right, right to left goes that way:
        // its runs then come in the order they are read.
        bool const rtl = line.back()->text->rightToLeft;
        if (rtl)
            std::reverse(line.begin(), line.end());
        if (!firstLine)
            out += u'\n';
        firstLine = false;
        // The strut, a box 2000 pixels tall standing on the baseline, puts
        // the baseline that far below the line's top, whatever the faces'
        // own heights: the line is placed by its baseline, as the app
        // placed it.
        out += QStringLiteral("<span class=\"line\"%1 style=\"left:%2px;top:%3px;width:%4px\"><span class=\"strut\"></span>")
                   .arg(rtl ? QStringLiteral(" dir=\"rtl\"") : QString(), number(left), number(line.front()->text->baseline.y() - 2000),
                       number(right - left));
        double edge = rtl ? right : left;
        QString before;
        for (Run const* r : line) {
            VectorScreen::TextPiece const& t = *r->text;
            double const gap = rtl ? edge - (t.baseline.x() + t.width) : t.baseline.x() - edge;
            edge = rtl ? t.baseline.x() : t.baseline.x() + t.width;
            QString margin;
            if (gap >= 0.01) {
                bool const space = !before.isEmpty() && gap >= t.pixelSize * 0.15 && !endsInSpace(before) && !t.text.front().isSpace();
                out += QStringLiteral("<span class=\"gap\" style=\"width:%1px\">%2</span>").arg(number(gap), space ? QStringLiteral(" ") : QString());
            } else if (gap <= -0.01) {
                margin = QStringLiteral("margin-%1:%2px;").arg(rtl ? QStringLiteral("right") : QStringLiteral("left"), number(gap));
            }
            before = t.text;
            Font const& f = fonts.match(t);
            QString style = QStringLiteral("%1width:%2px;font-family:&quot;%3&quot;%4, sans-serif;font-size:%5px;font-weight:%6;color:%7")
                                .arg(margin, number(t.width), escape(f.family), fonts.fallbacks(t, f), number(t.pixelSize))
                                .arg(f.weight)
                                .arg(cssColour(t.colour, r->opacity));
            if (f.italic)
                style += QStringLiteral(";font-style:italic");
            if (t.letterSpacing != 0)
                style += QStringLiteral(";letter-spacing:%1px").arg(number(t.letterSpacing));
            if (r->shadow)
                style += QStringLiteral(";text-shadow:%1px %2px 0 %3").arg(number(r->shadow->offset.x()), number(r->shadow->offset.y()), r->shadow->colour);
            // As in the SVG: the app has ordered the line already, so the
            // run overrides the browser's ordering (bdo: EPUB's style
            // sheets may not).
            QString const element = t.rightToLeft || needsLeftToRight(t.text) ? QStringLiteral("bdo") : QStringLiteral("span");
            QString const dir = t.rightToLeft ? QStringLiteral(" dir=\"rtl\"") : element == QStringLiteral("bdo") ? QStringLiteral(" dir=\"ltr\"") : QString();
            out += QStringLiteral("<%1 class=\"run\"%2 style=\"%3\">%4</%1>").arg(element, dir, style, escape(withoutBidiControls(t.text)));
        }
        out += QStringLiteral("</span>");
    }
    for (int i = 0; i < close; ++i)
        out += QStringLiteral("</span>");
    return out + QStringLiteral("</%1>\n").arg(element);
}

}

QString xhtml(VectorScreen::Screen const& screen, Options const& o, Fonts& fonts, QSet<QString>& arts)
{
    auto const& pieces = screen.pieces;
    // The runs, each shadow folded into the run it lies under.
    std::vector<Run> runs(pieces.size(), Run { nullptr, 1, std::nullopt });
    std::vector<bool> folded(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].text)
            continue;
        runs[i] = { &*pieces[i].text, pieces[i].opacity, std::nullopt };
        if (i + 1 < pieces.size() && isShadowOf(pieces[i], pieces[i + 1])) {
            auto const& s = *pieces[i].text;
            auto const& t = *pieces[i + 1].text;
            QTransform const linear(t.toStage.m11(), t.toStage.m12(), t.toStage.m21(), t.toStage.m22(), 0, 0);
            QPointF const offset = linear.inverted().map(QPointF(s.toStage.dx() - t.toStage.dx(), s.toStage.dy() - t.toStage.dy()));
            folded[i] = true;
            runs[i + 1] = { &t, pieces[i + 1].opacity, Shadow { offset, cssColour(s.colour, pieces[i].opacity) } };
            ++i;
        }
    }
    QString out = QStringLiteral("<div class=\"page\">\n");
    int layer = 0;
    bool heading = o.headingFirst;
    for (std::size_t i = 0; i < pieces.size();) {
        if (!pieces[i].text) {
            VectorScreen::Screen art;
            art.clips = screen.clips;
            for (; i < pieces.size() && !pieces[i].text; ++i)
                art.pieces.push_back(pieces[i]);
            Options lo = o;
            lo.text = TextAs::Svg;
            lo.fixedSize = true;
            lo.title.clear();
            // The page's own white lies under every layer.
            lo.background = false;
            lo.idPrefix = o.idPrefix + QStringLiteral("l%1-").arg(layer++);
            out += svg(art, lo, fonts, arts) + u'\n';
            continue;
        }
        // The runs of one text object: painted one after another, in one
        // place and one clip.
        std::vector<Run> block;
        int const clip = pieces[i].clip;
        QTransform const toStage = runs[i + (folded[i] ? 1 : 0)].text->toStage;
        for (; i < pieces.size() && pieces[i].text && pieces[i].clip == clip; ++i) {
            if (folded[i])
                continue;
            if (!(runs[i].text->toStage == toStage))
                break;
            block.push_back(runs[i]);
        }
        out += paragraph(block, clip >= 0 ? &screen.clips[static_cast<std::size_t>(clip)] : nullptr,
            heading ? QStringLiteral("h1") : QStringLiteral("p"), fonts);
        heading = false;
    }
    return out + QStringLiteral("</div>");
}

QString pageStyle()
{
    return QStringLiteral(
        ".page { position: relative; width: 1024px; height: 600px; overflow: hidden; background: #ffffff; }\n"
        ".page > svg, .text, .frame, .clip, .line { position: absolute; left: 0; top: 0; }\n"
        ".text { margin: 0; padding: 0; font-size: 16px; font-weight: normal; }\n"
        ".frame { transform-origin: 0 0; }\n"
        ".clip { overflow: hidden; }\n"
        ".line { line-height: 0; white-space: pre; }\n"
        ".strut { display: inline-block; width: 0; height: 2000px; }\n"
        ".run, .gap { display: inline-block; line-height: 1; white-space: pre; }\n"
        );
}

void everyScreen(BookScreens::Opened& opened, QString const& title, Fonts& fonts, QSet<QString>& arts,
    std::function<Options(BookScreens::Screen const&)> const& options,
    std::function<void(BookScreens::Screen const&, QString const& title, QString const& svg)> const& take)
{
    Progress progress(QStringLiteral("writing screen"), BookScreens::count());
    int done = 0;
    rt::Stage& stage = opened.book->stage();
    BookScreens::showEvery(opened, BookScreens::Controls::Hidden, [&](BookScreens::Screen const& screen) {
        progress.step(++done);
        Options o = options(screen);
        o.title = screen.kind == BookScreens::Screen::Kind::Cover ? title : screen.label;
        VectorScreen::Screen const captured = VectorScreen::capture(stage);
        take(screen, o.title, o.text == TextAs::Svg ? svg(captured, o, fonts, arts) : xhtml(captured, o, fonts, arts));
        return true;
    });
}

}
