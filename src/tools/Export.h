// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// `fablewick-book export FILE OUT.pdf` and `export FILE DIR --png [--scale N]`,
// given the arguments after "export": the cover and every page as the
// reader shows them, built and painted by the reader itself. Returns the
// process's exit status: 0 done, 1 a usage error or a failed write (nothing
// half-written is left), 2 a file that is not a book ("not a book: REASON").
// Needs a QGuiApplication.
int runExport(QStringList const& args);
