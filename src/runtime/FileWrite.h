// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

class QIODevice;

namespace rt {

// What tells one state of a file from any other: a file that anyone writes,
// truncates, replaces or touches no longer has the stamp it had.
struct FileStamp {
    quint64 device { 0 };
    quint64 inode { 0 };
    qint64 size { -1 };
    qint64 mtimeNs { 0 };
    bool isNull() const { return size < 0; }
    friend bool operator==(FileStamp const&, FileStamp const&) = default;
};

// A file's content as the bytes new to it and, between them, a run of bytes
// that an earlier file holds: those are carried over from that file (inside
// the kernel where that saves work, see copyRun), as long as that file
// still has the stamp it had when the run was measured. If it does not (it
// was changed behind our back), `whole` gives the content in full.
struct FileContent {
    QByteArray head;
    QString carriedFrom;
    FileStamp carriedStamp;
    qint64 carriedOffset { 0 };
    qint64 carriedLength { 0 };
    QByteArray tail;
    // Called, if at all, during the write that is given this content.
    std::function<QByteArray()> whole;

    FileContent() = default;
    FileContent(QByteArray bytes)
        : head(std::move(bytes))
    {
    }
    bool carries() const { return carriedLength > 0; }
    qint64 size() const { return head.size() + carriedLength + tail.size(); }
    // Every byte, read from the earlier file where that still holds them.
    QByteArray bytes() const;
};

// Writes `bytes` to the file at `path` so that it holds either all of them or
// what it held before: into a new file beside it, which is made durable and
// then moved over the old one. Every failure is seen (a full disk, a size
// limit, a folder that is not one, no right to write, a disk that fails on
// flushing) and none leaves a trace beside the file; a write killed in the
// middle leaves none where the file system has nameless files, and
// elsewhere a hidden part file that the next write into the folder takes
// away. Returns an empty text
// on success, otherwise what went wrong in words a parent understands. Every
// file the app and its tools write goes through here.
//
// Only a regular file is replaced, keeping its owner, group and rights: a
// device, a FIFO, a socket or a folder at `path` is refused, and so are a
// read-only file and one with other names (hard links), which a new file
// would split from the book. A link is followed by the kernel to the file
// its chain ends at, which is replaced, the links staying links; a loop, a
// link to a folder or to nothing, and a link of someone else's in a shared
// sticky folder are refused.
QString writeFile(QString const& path, QByteArray const& bytes);
// The same; `what` ("The PDF") names the file when it is too big.
QString writeFile(QString const& path, QByteArray const& bytes, QString const& what);
// The same for a content in pieces; the file is byte for byte the one that
// writing content.bytes() would give.
QString writeFile(QString const& path, FileContent const& content, QString const& what = {});

// The stamp of the file that the last successful writeFile on this thread
// left at its path, measured on the new file itself, before it had a name.
FileStamp lastWritten();

// The same for a file too big to be made in memory first (a long book's
// PDF): `produce` writes it into the new file as it is made, and returns
// an empty text, or why it gave up, which is returned with nothing written.
QString writeFile(QString const& path, std::function<QString(QIODevice&)> const& produce, QString const& what);

// Why writeFile would refuse `path` before writing anything, or an empty
// text: a command that takes long to make its file says so first.
QString checkWritable(QString const& path);

// For tests of a write cut short: called once the new file holds its first
// bytes, and whether the nameless new file (O_TMPFILE) may be used.
namespace writeTesting {
extern void (*started)();
extern bool nameless;
// Whether a carried run may go through copy_file_range; off, it is read and
// written, as on a kernel without it. With `kernelEverywhere`, the kernel
// copies on every file system, not only where that saves work.
extern bool copyRange;
extern bool kernelEverywhere;
// How many earlier files are being closed beside the app, and a wait until
// none is: the disk is quiet again.
extern std::atomic<int> closingAside;
void awaitClosedAside();
// How many bytes the last successful write carried over from an earlier file.
extern qint64 carried;
}

// Those words for an errno value of a failed write.
QString writeFailureReason(int error);

}
