// SPDX-License-Identifier: MIT
#include "HeadlessBook.h"

#include "codec/XmlReader.h"
#include "save/SaveXML.h"

#include <QFile>
#include <QFileInfo>

// Loads a book by driving the app itself. The file's bytes go into the app's file dialogs under a
// fixed name, that name is queued as the answer to browsing, and a click starts the load, so both
// must be in place before the click. Any mode but "read" clicks the load button. A refusal gives
// null, and its reason if the caller passed a pointer.
std::unique_ptr<HeadlessBook> HeadlessBook::read(QString const& path, QString const& mode, QString* refusal)
{
    auto refuse = [&](QString const& reason) {
        if (refusal)
            *refusal = reason;
        return nullptr;
    };
    // The reader's size limit first: a file past it is not even read.
    QFileInfo const info(path);
    xml::Limits const limits;
    if (info.exists() && info.isFile() && static_cast<std::size_t>(info.size()) > limits.maxBytes)
        return refuse(QStringLiteral("too big: %1 bytes, more than the limit of %2").arg(info.size()).arg(limits.maxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // One byte past the limit at most: memory stays bounded if the size seen above was wrong, and
    // an oversized file still shows as one.
    QByteArray const content = file.read(static_cast<qint64>(limits.maxBytes) + 1);

    std::unique_ptr<HeadlessBook> book(new HeadlessBook);
    HeadlessApp& run = book->m_run;
    run.start();
    QString const name = QStringLiteral("book.xml");
    run.dialogs->files[name] = content;
    run.dialogs->browseAnswers.push_back(name);
    auto const& button = mode == QStringLiteral("read") ? run.app->readBtn() : run.app->loadBtn();
    button->clicked.emit(rt::PointerEvent { {}, button, 0 });
    // The app's own read says why it took the file for no book.
    if (!SaveXML::lastRefusal.isEmpty())
        return refuse(SaveXML::lastRefusal);
    return book;
}

HeadlessBook::~HeadlessBook() = default;
