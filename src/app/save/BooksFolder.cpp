// SPDX-License-Identifier: MIT
#include "save/BooksFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString s_chosen;

// Whether `folder` is a folder now, made if it was missing.
bool madeFolder(QString const& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

}

QString BooksFolder::path()
{
    if (!s_chosen.isEmpty()) {
        QString const chosen = QFileInfo(s_chosen).absoluteFilePath();
        if (madeFolder(chosen))
            return QDir::cleanPath(chosen);
    }
    // Never the working folder: started from a launcher it is "/".
    QString const docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QDir::isAbsolutePath(docs) && QDir::cleanPath(docs) != QDir::cleanPath(QDir::homePath()) && madeFolder(docs))
        return QDir::cleanPath(docs);
    return QDir::cleanPath(QDir::homePath());
}

void BooksFolder::setPath(QString const& folder)
{
    s_chosen = folder;
}
