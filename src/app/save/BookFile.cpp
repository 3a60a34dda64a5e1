// SPDX-License-Identifier: MIT
#include "save/BookFile.h"

#include <QCoreApplication>

#include "CoverCreator.h"
#include "runtime/FileDialogs.h"
#include "save/BooksFolder.h"
#include "save/CurrentXML.h"
#include "save/SaveTrim.h"
#include "save/SaveXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <optional>
#include <string_view>
#include <sys/stat.h>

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

// Bytes hashed eight at a time in four lanes, each word mixed in by a
// multiply: a long book's megabytes in a fraction of a millisecond, several
// times faster than the standard library's hash. Nothing outside this run
// sees it; it only tells one save's bytes from another's.
std::size_t hashOf(std::string_view bytes)
{
    constexpr std::uint64_t k = 0x9e3779b97f4a7c15ULL;
    std::uint64_t lane[4] = { k, k ^ 1, k ^ 2, k ^ 3 };
    auto mix = [](std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * k;
        return h ^ (h >> 31);
    };
    char const* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 32; p += 32, left -= 32) {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t w;
            std::memcpy(&w, p + 8 * i, 8);
            lane[i] = mix(lane[i], w);
        }
    }
    std::uint64_t h = mix(mix(mix(lane[0], lane[1]), lane[2]), lane[3]);
    for (; left > 0; ++p, --left)
        h = mix(h, static_cast<unsigned char>(*p));
    return static_cast<std::size_t>(mix(h, bytes.size()));
}

// A book file as far as its newest pages element: what a page save
// writes anew, the older pages elements after it being kept as they are.
// Hashed as bytes, so a save costs no second walk of the pages.
std::optional<std::size_t> signature(QByteArrayView text)
{
    qsizetype const start = text.indexOf(QByteArrayView("\n  <pages"));
    if (start < 0)
        return std::nullopt;
    qsizetype end = -1;
    QByteArrayView const rest = text.sliced(start + 9);
    if (rest.startsWith("/>") || rest.startsWith("></pages>"))
        end = text.indexOf('\n', start + 1);
    else if (qsizetype close = text.indexOf(QByteArrayView("\n  </pages>"), start); close >= 0)
        end = close + 11;
    if (end < 0)
        return std::nullopt;
    return hashOf(std::string_view(text.data(), static_cast<std::size_t>(end)));
}

// The same of what a page save would write now into the document `doc`,
// whose pages elements are left out: they are not copied, and come after
// the newest in the text anyway.
std::optional<std::size_t> signatureOfNextSave(xml::Element const& doc)
{
    xml::Element cover { doc.name, doc.text, {} };
    for (std::size_t i = 0; i < std::min<std::size_t>(doc.children.size(), 3); ++i)
        cover.children.push_back(doc.children[i]);
    auto text = SaveXML::pageSaveText(std::move(cover));
    if (!text)
        return std::nullopt;
    return signature(QByteArrayView(text->data(), static_cast<qsizetype>(text->size())));
}

// The cover fields as a book was read, for the state it was read in.
struct Cover {
    QString title, author, colour;
};
std::optional<Cover> s_loadedCover;

// A file that can no longer be written (a stick pulled out, a folder
// gone) is let go after saying so: the next save asks where to, rather
// than fail there again and again.
void forgetFile()
{
    s_path.clear();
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
    SaveTrim::forget();
    s_path.clear();
    s_reading.clear();
    s_open = false;
    s_written.reset();
    s_loadedCover.reset();
}

void BookFile::newBook()
{
    SaveTrim::forget();
    s_path.clear();
    s_written.reset();
    s_loadedCover.reset();
}

void BookFile::opened()
{
    s_open = true;
    // What the file held, in the form a save writes it: the cover as read
    // (an EDIT COVER since is a change) and the pages, which no one could
    // change before OPEN. Measured here, not at the read, so that a long
    // book still opens at once.
    if (s_loadedCover) {
        Cover const now { CoverCreator::titleStr, CoverCreator::authorStr, CoverCreator::colorStr };
        CoverCreator::titleStr = s_loadedCover->title;
        CoverCreator::authorStr = s_loadedCover->author;
        CoverCreator::colorStr = s_loadedCover->colour;
        auto cover = SaveXML::parseBook(SaveXML::coverSetup().toUtf8());
        CoverCreator::titleStr = now.title;
        CoverCreator::authorStr = now.author;
        CoverCreator::colorStr = now.colour;
        s_loadedCover.reset();
        if (cover)
            s_written = signatureOfNextSave(*cover);
    }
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
    SaveTrim::forget();
    // A book rebuilt from bytes that no file gave (the tool, a test) has
    // no file of its own.
    s_path = s_reading.isEmpty() ? QString() : QFileInfo(s_reading).absoluteFilePath();
    s_reading.clear();
    s_written.reset();
    s_loadedCover = Cover { CoverCreator::titleStr, CoverCreator::authorStr, CoverCreator::colorStr };
}

bool BookFile::hasUnsavedChanges()
{
    if (!s_written || !CurrentXML::currXML)
        return true;
    return signatureOfNextSave(*CurrentXML::currXML) != s_written;
}

void BookFile::offer(QByteArray const& bytes, QString const& proposedName, std::function<void(QString const&)> failed)
{
    offer(rt::FileContent(bytes), proposedName, std::move(failed));
}

void BookFile::offer(rt::FileContent const& content, QString const& proposedName, std::function<void(QString const&)> failed,
    std::function<void(QString const& path, rt::FileStamp const& stamp)> wrote)
{
    // Measured before the save goes out: the state it writes. A cover save
    // writes no pages; what it leaves unsaved is measured as a page save
    // would write it (a new book's one page, cheap). The newest pages
    // element is never carried: it is in the head. A long book's pages are
    // hashed beside the write, which leaves the processor idle while it
    // waits on the disk; the hash is done before the content goes.
    std::shared_future<std::optional<std::size_t>> state;
    if (content.head.indexOf("\n  <pages") >= 0) {
        state = std::async(std::launch::async | std::launch::deferred, [head = QByteArrayView(content.head)] { return signature(head); }).share();
    } else {
        std::promise<std::optional<std::size_t>> measured;
        measured.set_value(CurrentXML::currXML ? signatureOfNextSave(*CurrentXML::currXML) : std::nullopt);
        state = measured.get_future().share();
    }
    struct Hashed {
        std::shared_future<std::optional<std::size_t>> const& state;
        ~Hashed() { state.wait(); }
    } const hashed { state };
    auto done = [state, wrote](QString const& path) {
        s_path = QFileInfo(path).absoluteFilePath();
        s_written = state.get();
        if (!s_written && CurrentXML::currXML)
            s_written = signatureOfNextSave(*CurrentXML::currXML);
        if (!wrote)
            return;
        // The file the write left, if it is still there as written (dialogs
        // that keep files in memory write none).
        rt::FileStamp stamp = rt::lastWritten();
        struct stat st { };
        if (::stat(QFile::encodeName(s_path).constData(), &st) != 0 || static_cast<quint64>(st.st_ino) != stamp.inode
            || static_cast<quint64>(st.st_dev) != stamp.device || static_cast<qint64>(st.st_size) != stamp.size)
            stamp = {};
        wrote(s_path, stamp);
    };
    auto& dialogs = rt::FileDialogs::instance();
    if (Leaving* leaving = s_leaving) {
        leaving->offered = true;
        dialogs.writeContent(leaving->to, content, [leaving](QString const& reason) { leaving->reason = reason; forgetFile(); }, [done](QString const& path) {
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
        dialogs.writeContent(s_path, content, [failed](QString const& reason) {
            forgetFile();
            if (failed)
                failed(reason);
        }, told);
    else
        dialogs.save(content.bytes(), proposedName, std::move(failed), told);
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
        return QCoreApplication::translate("BookMessages", "The book is too big to be opened again.");
    return leaving.reason;
}
