// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FileWrite.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The book's own file, and whether the book in the editor holds changes
// that it does not. A book gets its file when a save reports where it went
// or when it is read from one for editing; from then on a Save writes there
// at once. Changes are anything a Save would write differently from what
// was last written or read, so leaving can save what would be lost.
class BookFile {
public:
    // The book's own file; empty while it has none.
    static QString const& path();
    // A new flow clears the book: no file, nothing written, not open.
    static void clear();
    // A cover save starts a new book, which has no file yet and was never
    // written.
    static void newBook();
    // OPEN: the book is in the editor, and leaving it saves its changes.
    static void opened();
    static bool isOpen();

    // A read for editing begins from `path`; loaded() once the book is
    // rebuilt from it: that file is its own, and what it holds is saved.
    static void reading(QString const& path);
    static void loaded();

    // Whether a Save would write anything that the last save or read did
    // not hold. A book never written is all changes.
    static bool hasUnsavedChanges();

    // Offers a save's bytes: into the book's own file at once when it has
    // one, otherwise to the dialogs under the proposed name. A save that
    // reports its path gives the book that file and is told to
    // `savedNotice`; a write into the book's own file that fails lets the
    // file go, so that the next save asks where to.
    static void offer(QByteArray const& bytes, QString const& proposedName, std::function<void(QString const&)> failed);
    // The same for a content in pieces; `wrote` is told where a write went
    // and the stamp of the file it left there.
    static void offer(rt::FileContent const& content, QString const& proposedName, std::function<void(QString const&)> failed,
        std::function<void(QString const& path, rt::FileStamp const& stamp)> wrote = {});
    // Told of every save that went to a file, with no dialog left to show;
    // the main object shows "Saved!".
    static std::function<void()> savedNotice;

    // A path in `folder` for `proposedName` that no other file holds:
    // "Dragons.xml", else "Dragons 2.xml", "Dragons 3.xml"... The book's own
    // file `own` counts as free.
    static QString uniquePath(QString const& folder, QString const& proposedName, QString const& own = {});
    // The name that the books folder offers this book: its own file's name
    // when it lies there, otherwise a free one.
    static QString proposedPath(QString const& proposedName);

    // Before the editor is left (Main Menu, the window's close, the end of
    // the session): writes the book as a Save would, when it has changes,
    // into its own file or, without one, into the books folder under a
    // free name, without asking. Empty when nothing was lost, otherwise why
    // the write failed; the book is then unchanged in memory, and a next
    // try goes into the books folder.
    static QString saveBeforeLeaving();
};
