// SPDX-License-Identifier: MIT
#pragma once

#include "save/XmlElement.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Fablewick;

// Writes the book to a book file and reads it back. Two saves: "cover"
// starts a new book document from the cover fields, "page" adds the pages
// to it; both offer the document in the file-save dialog under the title
// followed by ".xml". Two reads: "cover" rebuilds the book for editing,
// "read" for the reader; both hand over to the main object's showBook.
class SaveXML {
public:
    // Made once by the main object at launch.
    explicit SaveXML(Fablewick* main);

    static Fablewick* mainRef;
    static QString loadType;
    static std::optional<xml::Element> my_xmlL;

    static void writeXML(QString const& kind);
    static QString coverSetup();
    static QString pageSetup();

    static void readXML(QString const& mode);
    // Whether a chosen file is being loaded and read (from the choice in
    // the dialog until the book is shown or the read has ended).
    static bool readUnderway();

    // Where the last page rebuild stopped, if it stopped on an item element
    // outside the closed tables.
    struct Stop {
        int page;
        QString element;
    };
    static std::optional<Stop> lastStop;

    // The steps of a read, public for the command-line tool and tests.
    static void loadfile(QString const& path);
    static void readfile(QByteArray const& content);
    // Parses book-file bytes (UTF-8, byte-order mark honoured) with the
    // reader's limits; the error explains a refusal.
    static std::optional<xml::Element> parseBook(QByteArray const& content, QString* error = nullptr);
    static void setupBook();
};
