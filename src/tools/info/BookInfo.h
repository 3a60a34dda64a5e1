// SPDX-License-Identifier: MIT
#pragma once

#include "save/Outcomes.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// What the app makes of a book file, as `fablewick-book info` reports it:
// the cover fields, whether the book opens, every page with its items and
// where the read stopped. Read here through the book format alone (the
// codec, the closed tables, the limits, the rules the app's items follow
// when they are made), with no window, no fonts and no display objects;
// the app's own read gives the same report (harness/AppBookInfo), and the
// tests and the whole-book fuzz target hold the two to it.
namespace BookInfo {

struct Item {
    // "Text", an item name ("DogIcon") for editing, a picture ("Dog") for
    // the reader.
    QString kind;
    // x, y, then scaleX, scaleY and rotation for a picture.
    std::vector<double> numbers;
    // The text item's text.
    QString text;
    friend bool operator==(Item const&, Item const&) = default;
};

struct Page {
    int number { 0 };
    std::vector<Item> items;
    friend bool operator==(Page const&, Page const&) = default;
};

struct Report {
    QString mode;
    QString title, author, colour;
    bool opens { false };
    std::vector<Page> pages;
    std::optional<ReadStop> stop;
};

// A book file's content read as the menu's Load ("cover") or Read
// ("read") reads it; nothing, with the reason in `refusal`, for content
// that is no book.
std::optional<Report> read(QByteArray const& content, QString const& mode, QString* refusal);

// The report as one JSON object and a line break.
std::string toJson(Report const& report);

// A page text as a text field holds it once set: line breaks of every kind
// one "\n", as a document's paragraphs give them back.
QString storedText(QString const& text);

}
