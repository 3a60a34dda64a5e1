// SPDX-License-Identifier: MIT
#pragma once

#include "VectorScreen.h"
#include "harness/BookScreens.h"

#include <QByteArray>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

// A captured screen written as SVG, and what it needs beside it: the art it
// places and the carried fonts it sets its text in. Shared by the EPUB, whose
// pages point at one file per art, and the web page, which holds each art
// once as a symbol.
namespace SvgPage {

// Text made safe for XML and HTML, in content and in quoted attributes:
// the five special characters as references, and what XML cannot hold at
// all (control characters, lone surrogates) left out.
QString escape(QString const& text);
// Text with what XML cannot hold left out, and its ends trimmed: the
// book's title and author as a document's metadata can carry them.
QString xmlText(QString const& text);
// The book's title and author so; a title with nothing left is the one the
// app gives a book without a title.
QString bookTitle();
QString bookAuthor();
// A number as SVG and CSS take it: at most `decimals` places, no trailing
// zeros.
QString number(double v, int decimals = 3);

// One font file that the app carries.
struct Font {
    QString resource;  // ":/fonts/..."
    QString family;    // its family, as CSS names it
    QString fileName;  // "KleeOne-SemiBold.ttf"
    int weight { 400 };
    bool italic { false };
    QString mediaType; // "font/otf", "font/ttf"
    QString cssFormat; // "opentype", "truetype"
    // One of the faces the app draws the letters that a text's own face
    // lacks in (other scripts, emoji).
    bool fallback { false };
    // A face the app carries cut already, under a name of its own, so that
    // a book may carry less of it still: only the letters its texts use.
    bool cut { false };
    // Every letter of the texts set in it or falling back to it, so that a
    // sequence (an emoji joined of several) keeps all its parts.
    QSet<char32_t> letters;
    QRawFont raw;
    // What a book carries of it: the letters it uses, for a cut face; the
    // whole file otherwise. Empty when it cannot be read.
    QByteArray data() const;
    QByteArray whole() const;
};

// The carried fonts that the text of the screens written so far is set in.
class Fonts {
public:
    Fonts();
    // The carried face closest to what the app drew a run in: the same
    // family at the nearest weight; the app's fallback face for a device
    // font, which is not ours to give away.
    Font const& match(VectorScreen::TextPiece const& t);
    // The fallback faces, in the app's order, that the letters of `t` which
    // `face` lacks are drawn in, as CSS names them after `face`; each is then
    // used.
    QString fallbacks(VectorScreen::TextPiece const& t, Font const& face);
    // In the order they were first used.
    std::vector<Font const*> used() const;
    // @font-face rules; each font's source from `source(font)`.
    template<typename F>
    QString faces(F const& source) const
    {
        QString css;
        for (Font const* f : used())
            css += QStringLiteral("@font-face { font-family: \"%1\"; font-weight: %2; font-style: %3; src: url(\"%4\") format(\"%5\"); }\n")
                       .arg(f->family)
                       .arg(f->weight)
                       .arg(f->italic ? QStringLiteral("italic") : QStringLiteral("normal"), source(*f), f->cssFormat);
        return css;
    }

private:
    std::vector<Font> m_all;
    std::vector<int> m_used;
};

enum class ArtRef {
    // <image xlink:href="art/NAME.svg">: one file per art beside the page.
    File,
    // <use xlink:href="#PREFIX-NAME">: a symbol elsewhere in the document.
    Symbol,
};

enum class TextAs {
    // <text> in the SVG: the page is one picture.
    Svg,
    // XHTML over layers of SVG art, each run where the app set it: text
    // that converters extract and e-readers read aloud.
    Xhtml,
};

struct Options {
    ArtRef ref { ArtRef::File };
    TextAs text { TextAs::Svg };
    // With TextAs::Xhtml: the first text is the screen's heading (the
    // cover's title).
    bool headingFirst { false };
    // Before every id that the page makes (its clips): pages that share a
    // document must not share ids.
    QString idPrefix;
    // With ArtRef::File: where the art files lie, relative to the page.
    QString artFolder;
    // With ArtRef::Symbol: before each art's name to make its symbol's id.
    QString symbolPrefix;
    // The SVG's own size in pixels; without, it fills the width it is
    // given and keeps the screen's shape.
    bool fixedSize { true };
    // A title for the SVG (read aloud, shown as a tooltip); empty: none.
    QString title;
    // The stage's white under everything.
    bool background { true };
};

// The screen as one <svg> element. Adds the art it places to `arts` and the
// fonts its text uses to `fonts`.
QString svg(VectorScreen::Screen const& screen, Options const& options, Fonts& fonts, QSet<QString>& arts);
// The screen as XHTML for a page 1024x600 of class "page" (see pageStyle):
// the art in SVG layers, and between them in stacking order each text as
// a paragraph (a heading for the cover's title) of lines and runs, set
// where the app set them. A picture is named by its catalogue name.
QString xhtml(VectorScreen::Screen const& screen, Options const& options, Fonts& fonts, QSet<QString>& arts);
// The style sheet that xhtml() relies on.
QString pageStyle();

// Every screen of the book as a child reads it, the reader's buttons
// hidden, drawn as SVG with the options `options` gives for it, and handed
// to `take` with its title (the book's `title` for the cover, its label for
// the others); progress on stderr for a long book.
void everyScreen(BookScreens::Opened& opened, QString const& title, Fonts& fonts, QSet<QString>& arts,
    std::function<Options(BookScreens::Screen const&)> const& options,
    std::function<void(BookScreens::Screen const&, QString const& title, QString const& svg)> const& take);

// The file name of an art's file: its name, kept to safe letters.
QString artFileName(QString const& art);
// An art as a file of its own (for ArtRef::File), or as a <symbol> with
// this id (for ArtRef::Symbol). Only SVG elements and attributes are kept,
// and the art's own ids are prefixed with `idPrefix`, so that art put
// together in one document never mixes up its gradients. Empty for art
// that cannot be read.
QString artFile(QString const& art);
QString artSymbol(QString const& art, QString const& id);

}
