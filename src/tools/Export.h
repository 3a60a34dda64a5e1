// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What `fablewick-book export` was asked for.
struct ExportRequest {
    QString file;
    QString out;
    bool png { false };
    // As given; checked by runExport.
    QString scale;
    bool screen { false };
    // The language of an EPUB or a web page, as given to --lang; empty:
    // the system's.
    QString lang;
};

// `fablewick-book export FILE OUT`: the book in FILE, cover first and "The
// End" last. OUT.epub: a fixed-layout EPUB 3; OUT.html: one web page; any
// other name: a PDF, drawn as vectors; with `png`, OUT is a folder of one
// PNG a screen. The PDF and the PNGs show the book without the reader's
// buttons, or, with `screen`, the screens as they are, buttons and all.
// The PNGs are all made in a new folder before any takes its place. OUT is
// never FILE itself. Returns the process's exit status: 0 done, 1 a usage
// error or a failed write (nothing half-written is left), 2 a file that is
// not a book ("not a book: REASON"), or a language that is no language.
// Needs a QGuiApplication.
int runExport(ExportRequest const& request);
