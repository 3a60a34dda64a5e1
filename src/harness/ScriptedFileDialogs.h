// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FileDialogs.h"

#include <QHash>
#include <deque>
#include <optional>
#include <vector>

namespace rt {

// File dialogs that answer from a script, for tests: each browse takes the
// next answer (a path, or nullopt for a cancel); files come from `files`, or
// from the disk when not there; saves are recorded. With `deferred` set, the
// answers wait until runPending(), as the real dialogs answer later.
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Save {
        QByteArray bytes;
        QString proposedName;
        // The file written, when it was.
        QString path;

        // The content as text.
        QString text() const { return QString::fromUtf8(bytes); }
    };

    std::deque<std::optional<QString>> browseAnswers;
    QHash<QString, QByteArray> files;
    std::vector<Save> saves;
    std::vector<FileFilter> filters;
    // Where saves are written, as the user would choose it; empty: not
    // written, as after a cancel. A write() goes to its own path: into
    // `files` when the path is one of them, otherwise to the disk.
    QString saveTo;
    // A reason to fail every save with, as a full disk would.
    QString saveFailure;
    bool deferred { false };
    // Whether a save's bytes are kept in `saves`; a benchmark of long
    // books keeps only where they went.
    bool keepBytes { true };

    void save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved = {}) override;
    void write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved = {}) override;
    void writeContent(QString const& path, FileContent const& content, Failed failed, Saved saved = {}) override;
    void browse(FileFilter const& filter, std::function<void(QString const&)> chosen) override;
    void load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed) override;

    // Runs the answers that wait now; returns how many ran.
    int runPending();

private:
    void answerWrite(QString const& reason, QString const& path, Failed const& failed, Saved const& saved);
    std::vector<std::function<void()>> m_pending;
    void answer(std::function<void()> f);
};

}
