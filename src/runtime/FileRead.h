// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// What reading a file gave: its bytes, or why there are none.
struct FileRead {
    QByteArray bytes;
    // Empty when the file was read whole.
    QString reason;
    // The file held more than the reader takes; `size` is what it held
    // (at least), so a caller can name the limit in its own words.
    bool tooBig { false };
    qint64 size { 0 };
    bool ok() const { return reason.isEmpty(); }
};

// Reads the whole file at `path`, at most `maxBytes` of it, only if it is a
// regular file: a FIFO, a device, a socket or a folder is refused ("This is
// not a file.") without waiting for a writer or touching the device. A link
// is followed by the kernel. Every file the app and its tools read as a
// book goes through here.
FileRead readFile(QString const& path, qint64 maxBytes);

// A failed read's errno in words a parent understands.
QString readFailureReason(int error);

}
