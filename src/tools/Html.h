// SPDX-License-Identifier: MIT
#pragma once

#include "harness/BookScreens.h"

#include <QByteArray>
#include <QString>

// A book as one web page that needs nothing beside it: the cover, every
// page and "The End" as the reader shows them (its buttons left out), one
// after another at the width of the window, then the credits. Each art is
// held once as an inline SVG symbol and placed wherever it is shown; the
// fonts are embedded as data. Printed, each screen takes a sheet.
namespace Html {

// The page's bytes; empty, with the reason, when it cannot be made.
// `language` is the book's, a BCP 47 tag.
QByteArray write(BookScreens::Opened& opened, QString const& language, QString* reason);

}
