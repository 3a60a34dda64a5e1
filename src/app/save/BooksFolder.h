// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The folder where a child's books live: the shelf shows the books in it
// and saves go there unless the child chooses another place. The user's
// documents folder, made if it is missing, or the home folder when it cannot
// be made; the command line can choose another (--books DIR).
class BooksFolder {
public:
    // The folder as an absolute path, made if it is missing.
    static QString path();
    // Chooses the folder; an empty path goes back to the documents folder.
    static void setPath(QString const& folder);
};
