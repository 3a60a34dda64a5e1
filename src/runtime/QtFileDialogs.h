// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FileDialogs.h"

#include <QPointer>

class QFileDialog;
class QWindow;

namespace rt {

// The platform's file dialogs, opened without blocking (QFileDialog::open),
// so the tick and animations go on while they are up. They belong to the
// app's window: modal to it (it takes no input while one is up), centred on
// it and, where it is large enough, inside it. One at a time. Saves go
// through writeFile, so a failed or interrupted write leaves an earlier file
// whole and says why. Files are read off the runtime's thread and handed
// back to it.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWindow* window = nullptr);
    ~QtFileDialogs() override;

    void save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved = {}) override;
    void write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved = {}) override;
    void writeContent(QString const& path, FileContent const& content, Failed failed, Saved saved = {}) override;
    void browse(FileFilter const& filter, std::function<void(QString const&)> chosen) override;
    void load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed) override;

    // The dialog that is up, if one is.
    QFileDialog* dialog() const;
    // The biggest file that load() reads.
    static constexpr qint64 MaxFileSize = 64ll << 20;

private:
    QFileDialog* makeDialog(QString const& title);
    QString startFolder() const;
    QPointer<QWindow> m_window;
    QPointer<QFileDialog> m_dialog;
    QString m_lastFolder;
};

}
