// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FileWrite.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace rt {

struct FileFilter {
    QString description; // "xml"
    QString pattern;     // "*.xml"
};

// The platform's file dialogs. None of them blocks: each returns at once and
// reports later, on the runtime's thread.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    using Failed = std::function<void(QString const& reason)>;
    using Saved = std::function<void(QString const& path)>;

    // Offers `bytes`, a file's whole content, for saving under the proposed
    // file name. Nothing is reported for a cancel; `saved` gets the path of
    // the file once written, and `failed` a one-line reason when writing the
    // chosen file fails.
    virtual void save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved = {}) = 0;

    // Writes `bytes` to `path` without asking, as a save into a file chosen
    // before; reported as a save is.
    virtual void write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved = {}) = 0;
    // The same for a content in pieces, part of it carried over from an
    // earlier file. Dialogs that cannot carry write its bytes.
    virtual void writeContent(QString const& path, FileContent const& content, Failed failed, Saved saved = {})
    {
        write(path, content.bytes(), std::move(failed), std::move(saved));
    }

    // Opens the file-open dialog with one filter. `chosen` gets the chosen
    // file; nothing is reported for a cancel.
    virtual void browse(FileFilter const& filter, std::function<void(QString const& path)> chosen) = 0;

    // Loads a chosen file's whole content; `loaded` gets it, `failed` a
    // reason when it cannot be read or is no regular file (a FIFO, a
    // device, a folder), which is never waited on.
    virtual void load(QString const& path, std::function<void(QByteArray const& content)> loaded, std::function<void(QString const& reason)> failed) = 0;

    // The dialogs the app uses; set once at start-up (or by a test).
    static FileDialogs& instance();
    static void setInstance(std::shared_ptr<FileDialogs> dialogs);

    // Installs dialogs for as long as it lives, then puts back those it
    // found. Dialogs may hold what they belong to (a window): declared
    // after it, the installation ends before it does.
    class Installed {
    public:
        explicit Installed(std::shared_ptr<FileDialogs> dialogs);
        ~Installed();
        Installed(Installed const&) = delete;
        Installed& operator=(Installed const&) = delete;

    private:
        std::shared_ptr<FileDialogs> m_before;
    };

    // A file name that file systems take and a person can read, made from a
    // proposed one ("title.xml"), its extension kept: path separators,
    // control characters and : * ? " < > | become "_"; format characters,
    // which can turn the shown text of a name around, go; a name of nothing
    // but dots and spaces becomes `fallback`; a leading dot, which hides a
    // file, becomes "_"; a name ending in a dot or a space, or one that
    // other systems reserve (CON, NUL, COM1, ...), gets a "_"; and the whole
    // is cut to MaxFileNameBytes of UTF-8, whole characters only.
    static QString safeFileName(QString const& proposed, QString const& fallback);
    static constexpr int MaxFileNameBytes = 200;
};

}
