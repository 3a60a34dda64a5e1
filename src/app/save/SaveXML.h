// SPDX-License-Identifier: MIT
#pragma once

#include "save/XmlElement.h"
#include "save/XmlReader.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class Fablewick;

// Writes the book to a book file and reads it back. Two saves: "cover"
// starts a new book document from the cover fields, "page" adds the pages
// to it; both offer the document in the file-save dialog under the title
// followed by ".xml", and a write that fails puts a short message on the
// screen. Two reads: "cover" rebuilds the book for editing, "read" for the
// reader; both hand over to the main object's showBook.
class SaveXML {
public:
    // Made once by the main object at launch.
    explicit SaveXML(Fablewick* main);

    static Fablewick* mainRef;
    static QString loadType;
    // The document read last. Shared, so that a rebuild can pin the one it
    // walks whatever happens to this member meanwhile.
    static std::shared_ptr<xml::Element const> my_xmlL;

    static void writeXML(QString const& kind);
    static QString coverSetup();
    static QString pageSetup();

    static void readXML(QString const& mode);
    // Whether a chosen file is being loaded and read: from the choice in
    // the dialog until the read has ended, whichever way it ends.
    static bool readUnderway();

    // Where the last page rebuild stopped, if it stopped on an item element
    // outside the closed tables; reset by every setupBook().
    struct Stop {
        int page;
        QString element;
    };
    static std::optional<Stop> lastStop;

    // The steps of a read, public for the command-line tool and tests.
    static void loadfile(QString const& path);
    static void readfile(QByteArray const& content);
    // Parses book-file bytes (UTF-8, byte-order mark honoured) within the
    // reader's limits; `error` explains a refusal.
    static std::optional<xml::Element> parseBook(QByteArray const& content, QString* error = nullptr, xml::Limits limits = {});
    static void setupBook();
    // The page rebuild of setupBook, for editing ("cover") or for reading:
    // pages from the newest "pages" element of `doc`. False if it stopped on
    // an item element outside the closed tables (see lastStop); the pages
    // before it stay.
    static bool rebuildPages(std::shared_ptr<xml::Element const> const& doc, bool forEditing);

    // The values an item gets for a number that is missing, not a number
    // or not finite, and the magnitudes beyond which a number read from a
    // file is brought back: the editor never goes near them, and a picture
    // scaled far beyond them would cost its raster hundreds of megabytes.
    static constexpr double MaxScale = 10;
    static constexpr double MaxCoordinate = 100000;
};
