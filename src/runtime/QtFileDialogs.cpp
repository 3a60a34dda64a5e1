// SPDX-License-Identifier: MIT
#include "runtime/QtFileDialogs.h"

#include <QCoreApplication>
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace rt {

namespace {

// Room left between a dialog and the edges of the window it belongs to.
constexpr int DialogMargin = 24;

}

QtFileDialogs::QtFileDialogs(QWindow* window)
    : m_window(window)
{
    // Qt's file dialog writes its history, last folder, view and side bar to
    // the user's "QtProject" settings whenever one is deleted, and reads them
    // when one is made; Qt has no switch for it. The app keeps nothing
    // between runs, and uses no settings of its own, so the user's settings
    // are taken to where nothing can be made: the dialog finds none and its
    // writes fail, silently. The folder last used stays in m_lastFolder.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QtFileDialogs::~QtFileDialogs()
{
    delete m_dialog.data();
}

QFileDialog* QtFileDialogs::dialog() const
{
    return m_dialog.data();
}

QString QtFileDialogs::startFolder() const
{
    if (!m_lastFolder.isEmpty() && QDir(m_lastFolder).exists())
        return m_lastFolder;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QFileDialog* QtFileDialogs::makeDialog(QString const& title)
{
    // One dialog at a time: a newer one takes the place of the one up.
    delete m_dialog.data();
    auto* dialog = new QFileDialog(nullptr, title);
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(startFolder());
    if (m_window) {
        // The app's window is no widget, so the dialog cannot be its child;
        // as the window's transient child it is modal to it.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(m_window);
        QSize const room = m_window->size() - QSize(2 * DialogMargin, 2 * DialogMargin);
        QSize const least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        if (least.width() <= room.width() && least.height() <= room.height())
            dialog->resize(dialog->size().boundedTo(room).expandedTo(least));
        // Centred on the window, and on its screen. Placed here rather than
        // by Qt, which without a window manager (a kiosk tablet) allows for
        // a title bar that is not there and sets the dialog 40 pixels high.
        QRect place(QPoint(0, 0), dialog->size());
        place.moveCenter(m_window->geometry().center());
        if (QScreen* screen = m_window->screen()) {
            QRect const free = screen->availableGeometry();
            place.moveLeft(std::clamp(place.left(), free.left(), std::max(free.left(), free.right() - place.width() + 1)));
            place.moveTop(std::clamp(place.top(), free.top(), std::max(free.top(), free.bottom() - place.height() + 1)));
        }
        dialog->move(place.topLeft());
    }
    return dialog;
}

void QtFileDialogs::write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved)
{
    QString reason = writeFile(path, bytes);
    if (!reason.isEmpty()) {
        if (failed)
            failed(reason);
    } else if (saved) {
        saved(path);
    }
}

void QtFileDialogs::writeContent(QString const& path, FileContent const& content, Failed failed, Saved saved)
{
    QString reason = writeFile(path, content);
    if (!reason.isEmpty()) {
        if (failed)
            failed(reason);
    } else if (saved) {
        saved(path);
    }
}

void QtFileDialogs::save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved)
{
    auto* dialog = makeDialog(QCoreApplication::translate("QtFileDialogs", "Save your book"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("xml (*.xml)"));
    // Whatever the caller proposes stays a name in the chosen folder.
    dialog->selectFile(safeFileName(proposedName, QStringLiteral("book")));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this, bytes, failed, saved](QString const& path) {
        m_lastFolder = QFileInfo(path).absolutePath();
        write(path, bytes, failed, saved);
    });
    dialog->open();
}

void QtFileDialogs::browse(FileFilter const& filter, std::function<void(QString const&)> chosen)
{
    auto* dialog = makeDialog(QCoreApplication::translate("QtFileDialogs", "Open a book"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("%1 (%2)").arg(filter.description, filter.pattern));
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
        FileRead read = readFile(path, MaxFileSize);
        QString const reason = read.tooBig ? QCoreApplication::translate("QtFileDialogs", "The file is too large to be a book.") : read.reason;
        QByteArray const content = std::move(read.bytes);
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
