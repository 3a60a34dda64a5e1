// SPDX-License-Identifier: MIT
#include "Credits.h"

#include "CoverCreator.h"
#include "art/Panels.h"
#include "runtime/Language.h"

namespace Credits {

// Supplies the words of a shared book's closing page: a translated heading, and sections of plain
// paragraphs that mix the current cover's title and author with fixed licence notices. The EPUB
// writer asks for the title and then the sections, and adds the markup itself. Both read the state
// at the time of the call, so the wanted book must already be in place.
QString title()
{
    return rt::Language::translate("Credits", "About this book");
}

// The notices of the pictures and the fonts stay as their licences give them.
QList<Section> sections()
{
    // Only a real title gets quotation marks; an empty one gives the bare words "This book".
    QString const bookTitle = CoverCreator::titleStr.isEmpty() ? rt::Language::translate("Credits", "This book") : QStringLiteral("\u201c%1\u201d").arg(CoverCreator::titleStr);
    // The space before "by" belongs to this piece, so a book without an author leaves no gap
    // before the comma.
    QString const byLine = CoverCreator::authorStr.isEmpty() ? QString() : rt::Language::translate("Credits", " by %1").arg(CoverCreator::authorStr);
    // Both pieces go in with one arg call, so a "%2" typed in a title stays as typed.
    return {
        { rt::Language::translate("Credits", "The book"), { rt::Language::translate("Credits", "%1%2, made with Fablewick.").arg(bookTitle, byLine), Panels::aboutText() } },
        { rt::Language::translate("Credits", "Credits"), { Panels::creditsLine() } },
        { rt::Language::translate("Credits", "Pictures"),
            { QStringLiteral("The pictures are Twemoji graphics, copyright Twitter, Inc and other contributors, licensed under "
                             "CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/), from the npm package @twemoji/svg; "
                             "placed, scaled and turned by the book's author. The six shapes (Circle, Curve, Line, Polystar, "
                             "Square, Triangle) and all other art are drawn by the Fablewick team.") } },
        { rt::Language::translate("Credits", "Fonts"),
            { QStringLiteral("Comic Neue, copyright 2014-2016 Craig Rozynski, 2014 Hrant Papazian, 2016 Brandon Schoech; "
                             "for the cover and the labels."),
                QStringLiteral("Klee One SemiBold, copyright 2020 The Klee Project Authors (https://github.com/fontworks-fonts/Klee/), "
                               "its Latin part; for the page texts."),
                QStringLiteral("Both are embedded in this book under the SIL Open Font License 1.1 "
                               "(https://openfontlicense.org), which allows fonts to be embedded in documents.") } },
    };
}

}
