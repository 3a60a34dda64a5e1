// SPDX-License-Identifier: MIT
#include "Html.h"

#include "runtime/Language.h"
#include "CoverCreator.h"
#include "Credits.h"
#include "SvgPage.h"
#include "VectorScreen.h"

#include <QHash>
#include <QSet>

namespace Html {

namespace {

using SvgPage::escape;

// Builds the whole web page as strings in memory. The screens are drawn first, because drawing
// them gathers the arts and fonts that they use; only then can the symbols and the font faces be
// made. The parts are joined last, in the order the document needs. An art or a font that cannot
// be read ends the work with an empty result and the reason.
QString const symbolPrefix = QStringLiteral("art-");

// write() puts the credits' font family in for %1. The other percent signs stay as they are, since
// arg() takes only those with a digit after them.
QString const style = QStringLiteral(
    "html, body { margin: 0; padding: 0; background: #ffffff; }\n"
    ".screen { display: block; width: 100%; }\n"
    ".screen > svg { display: block; width: 100%; height: auto; }\n"
    // One screen alone for a class screen or a link: book.html#page-3.
    "main:has(> .screen:target) > :not(:target) { display: none; }\n"
    ".credits { box-sizing: border-box; max-width: 60em; margin: 0 auto; padding: 2em 1.5em; font-family: \"%1\", sans-serif; "
    "line-height: 1.4; color: #222222; overflow-wrap: anywhere; }\n"
    ".credits h1 { font-size: 1.6em; font-weight: normal; margin: 0 0 0.5em 0; }\n"
    ".credits h2 { font-size: 1.15em; font-weight: normal; margin: 1em 0 0.2em 0; }\n"
    ".credits p { margin: 0 0 0.4em 0; }\n"
    "@media print {\n"
    "  @page { size: landscape; margin: 0; }\n"
    "  .screen, .credits { break-after: page; page-break-after: always; break-inside: avoid; }\n"
    "  .screen { height: 100vh; }\n"
    "  .screen > svg { width: 100%; height: 100%; }\n"
    "}\n");

}

// The reason is set without a null check, so the caller must pass a real pointer.
QByteArray write(BookScreens::Opened& opened, QString const& language, QString* reason)
{
    // What XML cannot hold is no part of a title: one made of nothing else
    // would leave the book without a name.
    QString const title = SvgPage::bookTitle();
    QString const author = SvgPage::bookAuthor();

    SvgPage::Fonts fonts;
    QSet<QString> arts;
    QString screens;
    auto options = [&](BookScreens::Screen const& screen) {
        SvgPage::Options o;
        o.ref = SvgPage::ArtRef::Symbol;
        o.symbolPrefix = symbolPrefix;
        // All the screens share one document, so the ids inside each SVG start with the screen's
        // name to keep them from clashing.
        o.idPrefix = screen.name + u'-';
        o.fixedSize = false;
        return o;
    };
    SvgPage::everyScreen(opened, title, fonts, arts, options, [&](BookScreens::Screen const& screen, QString const&, QString const& svg) {
        // Pages are numbered plainly here, to give links of the form page-3; the other screens go
        // by their names.
        QString const id = screen.kind == BookScreens::Screen::Kind::Page ? QStringLiteral("page-%1").arg(screen.page) : screen.name;
        screens += QStringLiteral("<section class=\"screen\" id=\"%1\" aria-label=\"%2\">").arg(id, escape(screen.label));
        screens += svg;
        screens += QStringLiteral("</section>\n");
    });
    // Matched before the used fonts are read below, so that the credits' face can be embedded with
    // the screens' own.
    SvgPage::Font const& creditsFont = fonts.match(VectorScreen::TextPiece {});

    QString symbols;
    QStringList artNames(arts.begin(), arts.end());
    // A QSet's order can change from run to run; sorted, the symbols come out in the same order
    // each time.
    artNames.sort();
    for (QString const& art : artNames) {
        // The id is the prefix and the file name less its last four characters: "moon.svg" would
        // give "art-moon". The prefix must be the one the screens were drawn with, or their
        // references find no symbol.
        QString const symbol = SvgPage::artSymbol(art, symbolPrefix + SvgPage::artFileName(art).chopped(4));
        if (symbol.isEmpty()) {
            *reason = QStringLiteral("the art \"%1\" cannot be read").arg(art);
            return {};
        }
        symbols += symbol;
    }
    // Each face cut once, for the check and for the page.
    QHash<SvgPage::Font const*, QByteArray> data;
    for (SvgPage::Font const* f : fonts.used()) {
        data.insert(f, f->data());
        if (data.value(f).isEmpty()) {
            *reason = QStringLiteral("the font \"%1\" cannot be read").arg(f->family);
            return {};
        }
    }
    // The bytes are looked up by the font's address, so this relies on faces() handing over the
    // same objects that used() listed.
    QString const faces = fonts.faces([&](SvgPage::Font const& f) {
        return QStringLiteral("data:%1;base64,").arg(f.mediaType) + QString::fromLatin1(data.value(&f).toBase64());
    });

    QString credits = QStringLiteral("<section class=\"credits\" id=\"credits\">\n<h1>%1</h1>\n").arg(escape(Credits::title()));
    for (auto const& s : Credits::sections()) {
        credits += QStringLiteral("<h2>%1</h2>\n").arg(escape(s.heading));
        for (auto const& p : s.paragraphs)
            credits += QStringLiteral("<p>%1</p>\n").arg(escape(p));
    }
    credits += QStringLiteral("</section>\n");

    QString html;
    html.reserve(screens.size() + symbols.size() + faces.size() + credits.size() + 4096);
    // The language goes in unescaped, so it must already be a tag of letters, digits and hyphens,
    // as Language::tag() gives.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n")
                .arg(language);
    // Title and author go in through one arg() call, which replaces both in a single pass: a title
    // that holds "%2" keeps it.
    html += QStringLiteral("<title>%1</title>\n").arg(escape(author.isEmpty() ? title : QStringLiteral("%1, by %2").arg(title, author)));
    if (!author.isEmpty())
        html += QStringLiteral("<meta name=\"author\" content=\"%1\">\n").arg(escape(author));
    html += QStringLiteral("<meta name=\"generator\" content=\"Fablewick\">\n<style>\n");
    html += faces;
    html += style.arg(creditsFont.family);
    html += QStringLiteral("</style>\n</head>\n<body>\n");
    // The art, each once; kept out of view but not out of the layout, where
    // some browsers would drop the gradients that the symbols hold.
    html += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"0\" height=\"0\" "
                           "style=\"position: absolute; width: 0; height: 0; overflow: hidden\" aria-hidden=\"true\" focusable=\"false\"><defs>\n");
    html += symbols;
    // The symbols are closed off before main opens: the style's :target rule hides main's other
    // children, and must not reach the art that the remaining screen points at.
    html += QStringLiteral("</defs></svg>\n<main>\n");
    html += screens;
    html += credits;
    html += QStringLiteral("</main>\n</body>\n</html>\n");
    return html.toUtf8();
}

}
