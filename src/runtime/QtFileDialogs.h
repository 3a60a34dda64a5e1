// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FileDialogs.h"

#include <QPointer>

class QFileDialog;

namespace rt {

// The platform's file dialogs, opened without blocking (QFileDialog::open),
// so the tick and animations go on while they are up. Saves go through
// QSaveFile, so a failed or interrupted write leaves an earlier file whole.
// Files are read off the runtime's thread and handed back to it.
class QtFileDialogs final : public FileDialogs {
public:
    QtFileDialogs();
    ~QtFileDialogs() override;

    void save(QString const& text, QString const& proposedName, std::function<void(QString const&)> failed) override;
    void browse(FileFilter const& filter, std::function<void(QString const&)> chosen) override;
    void load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed) override;

    // Writes `bytes` to `path` atomically; an empty result means success.
    static QString writeFile(QString const& path, QByteArray const& bytes);
    // The biggest file that load() reads.
    static constexpr qint64 MaxFileSize = 64ll << 20;

private:
    QString startFolder() const;
    QPointer<QFileDialog> m_saveDialog;
    QPointer<QFileDialog> m_openDialog;
    QString m_lastFolder;
};

}
