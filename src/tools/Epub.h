// SPDX-License-Identifier: MIT
#pragma once

#include "harness/BookScreens.h"

#include <QByteArray>
#include <QString>

// A book as an EPUB 3 with a fixed layout, one 1024x600 page a screen as
// the reader shows it (its buttons left out): the cover, every page, "The
// End", and a last page of credits. Art stays SVG, one file per art that
// every page points at; the text is text, in the app's own faces, embedded.
// Its identifier comes from the book's content, its modification date from
// the book file's, so that the same book exports to the same bytes.
namespace Epub {

// The archive's bytes; empty, with the reason, when it cannot be made.
// `language` is the book's, a BCP 47 tag.
QByteArray write(BookScreens::Opened& opened, QString const& bookPath, QString const& language, QString* reason);

}
