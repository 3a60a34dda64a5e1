// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What a save or a read of the book file ends in, as the save layer knows
// it. The save layer shows nothing: the main object words these
// (BookMessages) and puts them on the screen.

// Where a read stopped: at an item element outside the closed tables, or
// at the element that went past one of the book's limits (BookLimits).
struct ReadStop {
    enum class Limit { None, Pages, Pictures, PageText, CoverField };
    // 0 for the cover.
    int page;
    QString element;
    Limit limit { Limit::None };
};

// Why a save went to no file.
struct SaveFailure {
    enum class Why {
        // Writing the chosen file failed; `reason` says why.
        WriteFailed,
        // The book would be more than the reader takes: a file that could
        // never be opened again is not offered.
        TooBig,
    };
    Why why;
    QString reason;
};

// Why a file chosen to be read gave no book.
struct ReadRefusal {
    enum class Why {
        // Its bytes could not be had; `reason` says why.
        Unreadable,
        // It is no book file; `reason` is the reader's.
        NotABook,
        // Its cover's colour is none of the six.
        NoColour,
        // Page `page` holds an item that books do not: `reason` names it.
        UnknownItem,
    };
    Why why;
    QString reason;
    int page { 0 };
};
