// SPDX-License-Identifier: MIT
#include "runtime/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace rt {

QtFileDialogs::QtFileDialogs() = default;

QtFileDialogs::~QtFileDialogs()
{
    delete m_saveDialog.data();
    delete m_openDialog.data();
}

QString QtFileDialogs::startFolder() const
{
    if (!m_lastFolder.isEmpty() && QDir(m_lastFolder).exists())
        return m_lastFolder;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString QtFileDialogs::writeFile(QString const& path, QByteArray const& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().isEmpty() ? QStringLiteral("The file could not be written.") : file.errorString();
    return {};
}

void QtFileDialogs::save(QString const& text, QString const& proposedName, std::function<void(QString const&)> failed)
{
    // One save dialog at a time: a newer save replaces an open one.
    delete m_saveDialog.data();
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Save your book"));
    m_saveDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("xml (*.xml)"));
    dialog->setDirectory(startFolder());
    dialog->selectFile(safeFileName(proposedName));
    QByteArray bytes = text.toUtf8();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this, bytes, failed](QString const& path) {
        m_lastFolder = QFileInfo(path).absolutePath();
        QString reason = writeFile(path, bytes);
        if (!reason.isEmpty() && failed)
            failed(reason);
    });
    dialog->open();
}

void QtFileDialogs::browse(FileFilter const& filter, std::function<void(QString const&)> chosen)
{
    delete m_openDialog.data();
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Open a book"));
    m_openDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("%1 (%2)").arg(filter.description, filter.pattern));
    dialog->setDirectory(startFolder());
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this, chosen](QString const& path) {
        m_lastFolder = QFileInfo(path).absolutePath();
        if (chosen)
            chosen(path);
    });
    dialog->open();
}

void QtFileDialogs::load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed)
{
    // Read off the runtime's thread, so a large file never stops the tick;
    // the result comes back through the application's event queue.
    auto* receiver = new QObject;
    QThread* thread = QThread::create([path, receiver, loaded, failed] {
        QFile file(path);
        QString reason;
        QByteArray content;
        if (!file.open(QIODevice::ReadOnly))
            reason = file.errorString();
        else if (file.size() > MaxFileSize)
            reason = QStringLiteral("The file is too large to be a book.");
        else {
            content = file.read(MaxFileSize + 1);
            if (content.size() > MaxFileSize)
                reason = QStringLiteral("The file is too large to be a book.");
        }
        QMetaObject::invokeMethod(receiver, [receiver, content, reason, loaded, failed] {
            if (reason.isEmpty()) {
                if (loaded)
                    loaded(content);
            } else if (failed) {
                failed(reason);
            }
            receiver->deleteLater();
        }, Qt::QueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

}
