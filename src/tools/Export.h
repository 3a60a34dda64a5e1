// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// `fablewick-book export FILE OUT.pdf` and `export FILE DIR --png [--scale N]`.
// Returns the process's exit status.
int runExport(QStringList const& args);
