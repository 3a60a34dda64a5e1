// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

// The covers of the books in a folder, for the shelf: each read from no more
// of its file than the cover needs, and kept for the session by path, size
// and modification time. Only regular files are opened, and never so that a
// FIFO or a device could block; what is not a book, or would not open (a
// colour that is not one of the six, a cover line past its limit, a file
// larger than the reader takes), is left out.
class CoverPeek {
public:
    struct Cover {
        QString title;
        QString author;
        QString colour;
    };
    struct Book {
        QString path;
        Cover cover;
    };

    // The most of a file that is read for its cover: three cover lines at
    // their limit, every letter written as a character reference, with
    // room to spare for comments and white space between them.
    static constexpr qsizetype MaxPeekBytes = 64 * 1024;
    // A shelf shows at most this many books, the newest, and opens at most
    // MaxReads files that it has not read before to find them.
    static constexpr std::size_t MaxBooks = 1000;
    static constexpr std::size_t MaxReads = 3000;

    // The books of `folder` whose names end in ".xml" (in any case), newest
    // first; the same name twice in a row costs only a listing.
    static std::vector<Book> books(QString const& folder);

    // The cover of a file's first bytes, if they start a book: its root's
    // first three children, read with the book reader's rules.
    enum class Peeked { Cover, NotABook, NeedMore };
    static Peeked peek(QByteArrayView bytes, bool wholeFile, Cover* cover);

    // How many files have been read for their covers since the start.
    static std::size_t fileReads();
    // Forgets every cover kept (for tests and benchmarks).
    static void forget();
};
