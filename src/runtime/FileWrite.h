// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace rt {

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
}

// Those words for an errno value of a failed write.
QString writeFailureReason(int error);

}
