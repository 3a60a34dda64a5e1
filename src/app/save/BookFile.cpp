// SPDX-License-Identifier: MIT
#include "save/BookFile.h"

#include "save/BooksFolder.h"
#include "save/SaveXML.h"
#include "runtime/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <optional>

std::function<void()> BookFile::savedNotice;

namespace {

QString s_path;
QString s_reading;
bool s_open = false;
// What the last save or read held, as a hash of what a Save would write
// of it; none while the book has never been written.
std::optional<std::size_t> s_written;

// While leaving: where the save goes, and how it went.
struct Leaving {
    QString to;
    bool offered { false };
    QString reason;
};
Leaving* s_leaving = nullptr;

// What a Save would write of the book now, but for the pages elements of
// earlier saves, which every save keeps as they are.
std::size_t signature()
{
    return qHash(SaveXML::coverSetup()) ^ (qHash(SaveXML::pageSetup()) * 0x9e3779b97f4a7c15ull);
}

bool taken(QString const& path, QString const& own)
{
    QFileInfo const f(path);
    if (!f.exists() && !f.isSymLink())
        return false;
    return own.isEmpty() || f.canonicalFilePath() != QFileInfo(own).canonicalFilePath();
}

}

QString const& BookFile::path()
{
    return s_path;
}

void BookFile::clear()
{
    s_path.clear();
    s_reading.clear();
    s_open = false;
    s_written.reset();
}

void BookFile::newBook()
{
    s_path.clear();
    s_written.reset();
}

void BookFile::opened()
{
    s_open = true;
}

bool BookFile::isOpen()
{
    return s_open;
}

void BookFile::reading(QString const& path)
{
    s_reading = path;
}

void BookFile::loaded()
{
    s_path = QFileInfo(s_reading).absoluteFilePath();
    s_written = signature();
}

bool BookFile::hasUnsavedChanges()
{
    return !s_written || *s_written != signature();
}

void BookFile::offer(QByteArray const& bytes, QString const& proposedName, std::function<void(QString const&)> failed)
{
    // Measured before the save goes out: the state it writes.
    std::size_t const state = signature();
    auto done = [state](QString const& path) {
        s_path = QFileInfo(path).absoluteFilePath();
        s_written = state;
    };
    auto& dialogs = rt::FileDialogs::instance();
    if (Leaving* leaving = s_leaving) {
        leaving->offered = true;
        dialogs.write(leaving->to, bytes, [leaving](QString const& reason) { leaving->reason = reason; }, [done](QString const& path) {
            done(path);
            if (savedNotice)
                savedNotice();
        });
        return;
    }
    auto told = [done](QString const& path) {
        done(path);
        if (savedNotice)
            savedNotice();
    };
    if (!s_path.isEmpty())
        dialogs.write(s_path, bytes, std::move(failed), told);
    else
        dialogs.save(bytes, proposedName, std::move(failed), told);
}

QString BookFile::uniquePath(QString const& folder, QString const& proposedName, QString const& own)
{
    QDir const dir(folder);
    QFileInfo const name(proposedName);
    QString const stem = name.completeBaseName();
    QString const extension = name.suffix().isEmpty() ? QString() : QStringLiteral(".") + name.suffix();
    QString candidate = dir.filePath(proposedName);
    for (int n = 2; taken(candidate, own) && n < 100000; ++n)
        candidate = dir.filePath(QStringLiteral("%1 %2%3").arg(stem).arg(n).arg(extension));
    return candidate;
}

QString BookFile::proposedPath(QString const& proposedName)
{
    return uniquePath(BooksFolder::path(), proposedName, s_path);
}

QString BookFile::saveBeforeLeaving()
{
    if (!s_open || !hasUnsavedChanges())
        return {};
    Leaving leaving;
    leaving.to = s_path.isEmpty() ? uniquePath(BooksFolder::path(), SaveXML::proposedName()) : s_path;
    s_leaving = &leaving;
    SaveXML::writeXML(QStringLiteral("page"));
    s_leaving = nullptr;
    if (!leaving.offered)
        return QStringLiteral("The book is too big to be opened again.");
    return leaving.reason;
}
