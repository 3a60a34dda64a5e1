// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// `fablewick-book compact BOOK [OUT]`: every page save adds the whole book
// again as a new "pages" element, newest first, and the reader uses only the
// newest; compact writes the book with that one alone, to OUT or over BOOK,
// through the app's own safe write, and prints the sizes before and after.
// What the app reads from the file stays exactly as it was. Returns the
// exit status: 0 done, 1 a failed write (the file is left as it was), 2 a
// file that is not a book ("not a book: REASON").
int runCompact(QString const& book, QString const& out);
