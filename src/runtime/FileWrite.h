// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// Writes `bytes` to the file at `path` so that it holds either all of them or
// what it held before: into a new file beside it, which is made durable and
// then moved over the old one. Every failure is seen (a full disk, a size
// limit, a folder that is not one, no right to write, a disk that fails on
// flushing) and none leaves a trace beside the file. Returns an empty text
// on success, otherwise what went wrong in words a parent understands. Every
// file the app and its tools write goes through here.
QString writeFile(QString const& path, QByteArray const& bytes);

// Those words for an errno value of a failed write.
QString writeFailureReason(int error);

}
