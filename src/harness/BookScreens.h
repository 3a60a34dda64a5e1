// SPDX-License-Identifier: MIT
#pragma once

#include "harness/HeadlessBook.h"

#include <QString>
#include <functional>
#include <memory>

class BookReader;

// The screens of a book as the reader shows them, for the exports: the
// cover, every page in turn, and "The End" at rest over the faded page.
namespace BookScreens {

struct Screen {
    enum class Kind { Cover, Page, End };
    Kind kind;
    int page { 0 };    // the page number, for a page
    QString name;      // "cover", "page-001", ..., "the-end": file names
    QString label;     // "Cover", "Page 1", ..., "The End": for people
};

// Whether the reader's buttons (OPEN, Back, Main Menu, Page back, Page next,
// Finish) are drawn: a printed book has none, a picture of the screen has.
enum class Controls { Hidden, Shown };

// A book read for the reader, with the reader on its cover.
struct Opened {
    std::unique_ptr<HeadlessBook> book;
    std::shared_ptr<BookReader> reader;
};

// Reads `path` as the app's Read does. Null, after printing "not a book:
// REASON" on stderr, for a file that is not a book or that the reader
// would not open; `status` is then 2.
std::unique_ptr<Opened> open(QString const& path, int* status);

// How many screens showEvery() will show: the cover, the pages, the end.
int count();

// Drives the reader as a child would: the cover, OPEN, the clip to its
// end, every page with Page next, then Finish and "The End" until it rests.
// Each screen goes to `shot` while the stage shows it; false from `shot`
// stops the walk and is returned. Leaves the reader on the main menu.
bool showEvery(Opened& opened, Controls controls, std::function<bool(Screen const&)> const& shot);

}
