// SPDX-License-Identifier: MIT
#pragma once

#include "book/BookLimits.h"
#include "codec/XmlElement.h"
#include "codec/XmlReader.h"
#include "save/Outcomes.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class Fablewick;

// Writes the book to a book file and reads it back: the one door the
// screens use. Two saves: "cover" starts a new book document from the cover
// fields, "page" adds the pages to it; both offer the document in the
// file-save dialog under the title followed by ".xml", and a save that
// fails is handed to the main object's saveFailed. Two reads: "cover"
// rebuilds the book for editing, "read" for the reader; both hand over to
// the main object's showBook, and a read that stops past one of the book's
// limits to its readStopped.
//
// The pieces stand in files of their own: reading (BookRead.cpp), the cover
// document (CoverWrite), the pages element (PagesWrite), and the trimming of
// old saves (SaveTrim); the fields of an item, in BookFormat.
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
    // The name both saves propose: the title followed by ".xml", made safe.
    static QString proposedName();
    // The text that a page save would write now into `doc`, which is left
    // as it is; nothing when it would be too big to be opened again.
    static std::optional<std::string> pageSaveText(xml::Element doc);
    // Makes the book document the cover document of the cover fields as
    // they stand: the cover save without the dialog, for a loaded book that
    // opens.
    static void newDocument();
    static QString coverSetup();
    static QString pageSetup();

    static void readXML(QString const& mode);
    // As readXML once `path` has been chosen in the dialog.
    static void readXML(QString const& mode, QString const& path);
    // Whether a chosen file is being loaded and read: from the choice in
    // the dialog until the read has ended, whichever way it ends.
    static bool readUnderway();

    // Where the last read stopped, if it did; reset by every setupBook().
    using Limit = ReadStop::Limit;
    using Stop = ReadStop;
    static std::optional<Stop> lastStop;
    // Why the last file read was refused as not a book; empty if it was not.
    static QString lastRefusal;
    // Whether a read that gives no book says why on the screen ("This file
    // is not a book.", "This book could not be read."). The app says so;
    // off, such a read ends in silence, as the app's first version did.
    static bool tellRefusals;
    // Hands a refused read to the main object to word, when reads say why.
    static void refused(ReadRefusal const& refusal);

    // The steps of a read, public for the command-line tool and tests.
    static void loadfile(QString const& path);
    static void readfile(QByteArray const& content);
    // Parses book-file bytes (UTF-8, byte-order mark honoured) within the
    // reader's limits; `error` explains a refusal.
    static std::optional<xml::Element> parseBook(QByteArray const& content, QString* error = nullptr, xml::Limits limits = {});
    static void setupBook();
    // The page rebuild of setupBook, for editing ("cover") or for reading:
    // pages from the newest "pages" element of `doc`. False if it stopped on
    // an item element outside the closed tables or past a limit (see
    // lastStop); the pages before it stay.
    static bool rebuildPages(std::shared_ptr<xml::Element const> const& doc, bool forEditing);
};
