// SPDX-License-Identifier: MIT
#include "Credits.h"

#include "CoverCreator.h"
#include "art/Panels.h"

namespace Credits {

QString title()
{
    return QStringLiteral("About this book");
}

QList<Section> sections()
{
    QString const bookTitle = CoverCreator::titleStr.isEmpty() ? QStringLiteral("This book") : QStringLiteral("\u201c%1\u201d").arg(CoverCreator::titleStr);
    QString const byLine = CoverCreator::authorStr.isEmpty() ? QString() : QStringLiteral(" by %1").arg(CoverCreator::authorStr);
    return {
        { QStringLiteral("The book"), { QStringLiteral("%1%2, made with Fablewick.").arg(bookTitle, byLine), Panels::aboutText() } },
        { QStringLiteral("Credits"), { Panels::creditsLine() } },
        { QStringLiteral("Pictures"),
            { QStringLiteral("The pictures are Twemoji graphics, copyright Twitter, Inc and other contributors, licensed under "
                             "CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/), from the npm package @twemoji/svg; "
                             "placed, scaled and turned by the book's author. The six shapes (Circle, Curve, Line, Polystar, "
                             "Square, Triangle) and all other art are drawn by the Fablewick team.") } },
        { QStringLiteral("Fonts"),
            { QStringLiteral("Comic Neue, copyright 2014-2016 Craig Rozynski, 2014 Hrant Papazian, 2016 Brandon Schoech; "
                             "for the cover and the labels."),
                QStringLiteral("Klee One SemiBold, copyright 2020 The Klee Project Authors (https://github.com/fontworks-fonts/Klee/), "
                               "its Latin part; for the page texts."),
                QStringLiteral("Both are embedded in this book under the SIL Open Font License 1.1 "
                               "(https://openfontlicense.org), which allows fonts to be embedded in documents.") } },
    };
}

}
