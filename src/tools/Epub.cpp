// SPDX-License-Identifier: MIT
#include "Epub.h"

#include "runtime/Language.h"
#include "BookIdentity.h"
#include "CoverCreator.h"
#include "Credits.h"
#include "SvgPage.h"
#include "VectorScreen.h"
#include "Zip.h"

#include <QFileInfo>
#include <QSet>
#include <QUuid>

namespace Epub {

namespace {

using SvgPage::escape;

// Builds a fixed-layout EPUB in memory: screens become XHTML pages around SVG, followed by the
// credits, pictures, fonts, stylesheet, navigation and package. Drawing the screens also collects
// the fonts and pictures they use, so those files can be added only afterwards. The list of
// documents keeps the reading order, and the contents, page list, manifest and spine are all made
// from it. A picture or font that cannot be read ends the export with an empty result and a
// reason.
QString xhtml(QString const& language, QString const& title, QString const& body, QString const& bodyClass)
{
    // The title is escaped here, but the body must already be markup. One arg call fills all four
    // places in a single pass, so a "%1" in the story is not taken for a placeholder. The viewport
    // must match the page size in book.css.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"%1\" lang=\"%1\">\n"
                          "<head>\n"
                          "<meta charset=\"UTF-8\"/>\n"
                          "<meta name=\"viewport\" content=\"width=1024, height=600\"/>\n"
                          "<title>%2</title>\n"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"book.css\"/>\n"
                          "</head>\n"
                          "<body class=\"%3\">\n%4\n</body>\n"
                          "</html>\n")
        .arg(language, escape(title), bodyClass, body);
}

// The "credits" class on the outer block is what ties this page to its rules in book.css.
QString creditsBody()
{
    QString body = QStringLiteral("<div class=\"credits\">\n<h1>%1</h1>\n").arg(escape(Credits::title()));
    // Sections hold plain text, so each heading and paragraph is escaped before it goes between
    // tags.
    for (auto const& s : Credits::sections()) {
        body += QStringLiteral("<h2>%1</h2>\n").arg(escape(s.heading));
        for (auto const& p : s.paragraphs)
            body += QStringLiteral("<p>%1</p>\n").arg(escape(p));
    }
    return body + QStringLiteral("</div>");
}

// One page in reading order. The id serves both the manifest and the spine, the file is relative
// to the EPUB folder, and the label is the text in the contents. The svg flag becomes the manifest
// property that EPUB requires of pages with inline SVG.
struct Document {
    QString id;
    QString file;
    QString label;
    bool svg;
};

}

// Returns the archive's bytes, or an empty array with the cause in reason, which must point to a
// string.
QByteArray write(BookScreens::Opened& opened, QString const& bookPath, QString const& language, QString* reason)
{
    // Taken before the reader moves the pictures about.
    QUuid const id = BookIdentity::uuid();
    // The time comes from the book's file, not the clock, so exporting an unchanged file again
    // gives the same stamp.
    QDateTime modified = QFileInfo(bookPath).lastModified().toUTC();
    // Drops the milliseconds, as the package's date has whole seconds only.
    modified.setTime(QTime(modified.time().hour(), modified.time().minute(), modified.time().second()));

    // What XML cannot hold is no part of a title: one made of nothing else
    // would leave the book without a name.
    QString const title = SvgPage::bookTitle();
    // May be empty; the creator entry is then left out below.
    QString const author = SvgPage::bookAuthor();

    // Both collections are filled while the screens are drawn and read only after that.
    SvgPage::Fonts fonts;
    QSet<QString> arts;
    std::vector<Document> docs;
    Zip zip(modified);
    // First and stored, as the format asks, so that a reader knows the
    // archive by its first bytes.
    zip.add(QStringLiteral("mimetype"), "application/epub+zip", Zip::Method::Store);
    // The path given here must be the one under which the package is added at the end.
    zip.add(QStringLiteral("META-INF/container.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
        "  <rootfiles>\n"
        "    <rootfile full-path=\"EPUB/package.opf\" media-type=\"application/oebps-package+xml\"/>\n"
        "  </rootfiles>\n"
        "</container>\n");

    // Pictures are linked as files, relative to the page: pages lie in EPUB, so "art/" leads to
    // EPUB/art, where the pictures are stored below. Only the cover asks for its heading first.
    auto options = [](BookScreens::Screen const& screen) {
        SvgPage::Options o;
        o.ref = SvgPage::ArtRef::File;
        o.text = SvgPage::TextAs::Xhtml;
        o.headingFirst = screen.kind == BookScreens::Screen::Kind::Cover;
        o.artFolder = QStringLiteral("art/");
        return o;
    };
    // The screen's name serves as both id and file name: "page-3" is written as page-3.xhtml. The
    // order of these calls becomes the reading order.
    SvgPage::everyScreen(opened, title, fonts, arts, options, [&](BookScreens::Screen const& screen, QString const& pageTitle, QString const& svg) {
        Document d { screen.name, screen.name + QStringLiteral(".xhtml"), screen.label, true };
        zip.add(QStringLiteral("EPUB/") + d.file, xhtml(language, pageTitle, svg, QStringLiteral("screen")).toUtf8());
        docs.push_back(std::move(d));
    });
    // The credits are set in the app's own fallback face.
    SvgPage::Font const& creditsFont = fonts.match(VectorScreen::TextPiece {});
    // Added after the screens, so that the credits close the book; they are plain XHTML, hence no
    // svg flag.
    docs.push_back({ QStringLiteral("credits"), QStringLiteral("credits.xhtml"), Credits::title(), false });
    zip.add(QStringLiteral("EPUB/credits.xhtml"), xhtml(language, Credits::title(), creditsBody(), QStringLiteral("about")).toUtf8());

    QString manifest;
    // A QSet has no dependable order; sorting gives the same entries and the same numbers on every
    // run.
    QStringList artNames(arts.begin(), arts.end());
    artNames.sort();
    int n = 0;
    for (QString const& art : artNames) {
        QString const file = SvgPage::artFile(art);
        if (file.isEmpty()) {
            *reason = QStringLiteral("the art \"%1\" cannot be read").arg(art);
            return {};
        }
        // The page's link, the archive entry and the manifest must agree on this name. The ids are
        // mere counts: art1, art2 and so on.
        QString const name = SvgPage::artFileName(art);
        zip.add(QStringLiteral("EPUB/art/") + name, file.toUtf8());
        manifest += QStringLiteral("    <item id=\"art%1\" href=\"art/%2\" media-type=\"image/svg+xml\"/>\n").arg(++n).arg(escape(name));
    }
    // The count starts again, and the "font" prefix keeps these ids apart from those of the
    // pictures.
    n = 0;
    for (SvgPage::Font const* f : fonts.used()) {
        QByteArray const data = f->data();
        if (data.isEmpty()) {
            *reason = QStringLiteral("the font \"%1\" cannot be read").arg(f->family);
            return {};
        }
        zip.add(QStringLiteral("EPUB/fonts/") + f->fileName, data);
        manifest += QStringLiteral("    <item id=\"font%1\" href=\"fonts/%2\" media-type=\"%3\"/>\n").arg(++n).arg(escape(f->fileName), f->mediaType);
    }

    // Font links are relative to book.css, which lies in EPUB beside the fonts folder.
    QString css = fonts.faces([](SvgPage::Font const& f) { return QStringLiteral("fonts/") + f.fileName; });
    // The padding counts within the 1024 by 600 box, leaving 896 by 544 for the credits. Long
    // links may break anywhere, as whatever passes the page's edge is hidden.
    css += QStringLiteral("html, body { margin: 0; padding: 0; width: 1024px; height: 600px; overflow: hidden; background: #ffffff; }\n"
                          "svg { display: block; }\n"
                          ".credits { box-sizing: border-box; width: 1024px; height: 600px; padding: 28px 64px; font-family: \"%1\", sans-serif; "
                          "font-size: 17px; line-height: 1.35; color: #222222; overflow-wrap: anywhere; }\n"
                          ".credits h1 { font-size: 30px; font-weight: normal; margin: 0 0 10px 0; }\n"
                          ".credits h2 { font-size: 20px; font-weight: normal; margin: 12px 0 2px 0; }\n"
                          ".credits p { margin: 0 0 4px 0; }\n")
               .arg(creditsFont.family);
    // Comes last, so where selectors weigh the same, these rules win over those above.
    css += SvgPage::pageStyle();
    zip.add(QStringLiteral("EPUB/book.css"), css.toUtf8());

    // The contents: every screen; the pages also as the book's page list.
    QString toc, pageList;
    // In the page list, "page-7" shows as 7. If what follows the five characters of "page-" is not
    // a positive number, the screen's label is used.
    for (auto const& d : docs) {
        toc += QStringLiteral("      <li><a href=\"%1\">%2</a></li>\n").arg(d.file, escape(d.label));
        if (d.id.startsWith(QStringLiteral("page-")))
            pageList += QStringLiteral("      <li><a href=\"%1\">%2</a></li>\n").arg(d.file, escape(d.id.mid(5).toInt() > 0 ? QString::number(d.id.mid(5).toInt()) : d.label));
    }
    // The story starts at the second document when there are more than two. With just a cover and
    // the credits, the link goes to the cover instead of the credits.
    QString const firstPage = docs.size() > 2 ? docs[1].file : docs.front().file;
    // The body stays open here and is closed by the landmarks piece, so the pieces must be joined
    // in this order.
    QString nav = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE html>\n"
                                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"%1\" lang=\"%1\">\n"
                                 "<head>\n<meta charset=\"UTF-8\"/>\n<title>%2</title>\n</head>\n<body>\n"
                                 "  <nav epub:type=\"toc\" id=\"toc\">\n    <h1>%2</h1>\n    <ol>\n%3    </ol>\n  </nav>\n")
                      .arg(language, escape(title), toc);
    // EPUB does not allow an empty list in the navigation, so without pages this part is left out.
    if (!pageList.isEmpty())
        nav += QStringLiteral("  <nav epub:type=\"page-list\" id=\"pages\" hidden=\"hidden\">\n    <ol>\n%1    </ol>\n  </nav>\n").arg(pageList);
    // The cover's address is fixed, so it relies on the cover screen being named "cover".
    nav += QStringLiteral("  <nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">\n    <ol>\n"
                          "      <li><a epub:type=\"cover\" href=\"cover.xhtml\">Cover</a></li>\n"
                          "      <li><a epub:type=\"bodymatter\" href=\"%1\">The story</a></li>\n"
                          "    </ol>\n  </nav>\n</body>\n</html>\n")
               .arg(firstPage);
    zip.add(QStringLiteral("EPUB/nav.xhtml"), nav.toUtf8());

    QString spine;
    // One pass writes both entries, so every spine reference has its manifest item.
    for (auto const& d : docs) {
        manifest += QStringLiteral("    <item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"%3/>\n")
                        .arg(d.id, d.file, d.svg ? QStringLiteral(" properties=\"svg\"") : QString());
        spine += QStringLiteral("    <itemref idref=\"%1\"/>\n").arg(d.id);
    }
    // A reader finds the navigation document by its "nav" property. It stays out of the spine, so
    // it is not a page to turn to.
    manifest += QStringLiteral("    <item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
                               "    <item id=\"css\" href=\"book.css\" media-type=\"text/css\"/>\n");

    // The id "book-id" must match the package's unique-identifier attribute.
    QString metadata = QStringLiteral("    <dc:identifier id=\"book-id\">urn:uuid:%1</dc:identifier>\n"
                                      "    <dc:title>%2</dc:title>\n")
                           .arg(id.toString(QUuid::WithoutBraces), escape(title));
    // The role refers to the creator by "#author", so the two are written or left out together.
    if (!author.isEmpty())
        metadata += QStringLiteral("    <dc:creator id=\"author\">%1</dc:creator>\n"
                                   "    <meta refines=\"#author\" property=\"role\" scheme=\"marc:relators\">aut</meta>\n")
                        .arg(escape(author));
    // The Z in the pattern is plain text and holds only because the time was converted to UTC. The
    // pre-paginated layout goes with the fixed viewport of the pages.
    metadata += QStringLiteral("    <dc:language>%1</dc:language>\n"
                               "    <dc:publisher>Fablewick</dc:publisher>\n"
                               "    <dc:rights>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue and Klee One, SIL Open Font License 1.1. "
                               "See the last page.</dc:rights>\n"
                               "    <meta property=\"dcterms:modified\">%2</meta>\n"
                               "    <meta property=\"rendition:layout\">pre-paginated</meta>\n"
                               "    <meta property=\"rendition:orientation\">landscape</meta>\n"
                               "    <meta property=\"rendition:spread\">none</meta>\n")
                    .arg(language, modified.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    // What a reader who cannot see the pages, or cannot read yet, finds in
    // the book: the story as text in the order it is read, every picture
    // named, a contents and a page list; nothing that flashes or plays.
    metadata += QStringLiteral("    <meta property=\"schema:accessMode\">textual</meta>\n"
                               "    <meta property=\"schema:accessMode\">visual</meta>\n"
                               "    <meta property=\"schema:accessModeSufficient\">textual,visual</meta>\n"
                               "    <meta property=\"schema:accessModeSufficient\">visual</meta>\n"
                               "    <meta property=\"schema:accessModeSufficient\">textual</meta>\n"
                               "    <meta property=\"schema:accessibilityFeature\">alternativeText</meta>\n"
                               "    <meta property=\"schema:accessibilityFeature\">readingOrder</meta>\n"
                               "    <meta property=\"schema:accessibilityFeature\">structuralNavigation</meta>\n"
                               "    <meta property=\"schema:accessibilityFeature\">tableOfContents</meta>\n"
                               "    <meta property=\"schema:accessibilityHazard\">none</meta>\n"
                               "    <meta property=\"schema:accessibilitySummary\">A picture book with a fixed layout, a page a screen. "
                               "Each page's story is text, read in order before the pictures, and each picture has its name as its text "
                               "alternative, so the book can be read aloud or in braille. The title is the cover's heading; the contents "
                               "and the page list lead to every page. Nothing flashes, moves or makes a sound.</meta>\n");
    // Put together last, when the manifest, spine and metadata are complete; these are markup
    // already and go in unescaped.
    QString const opf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"book-id\" xml:lang=\"%1\">\n"
                                       "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n%2  </metadata>\n"
                                       "  <manifest>\n%3  </manifest>\n"
                                       "  <spine page-progression-direction=\"ltr\">\n%4  </spine>\n"
                                       "</package>\n")
                            .arg(language, metadata, manifest, spine);
    zip.add(QStringLiteral("EPUB/package.opf"), opf.toUtf8());
    return zip.finish();
}

}
