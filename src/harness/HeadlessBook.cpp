// SPDX-License-Identifier: MIT
#include "harness/HeadlessBook.h"

#include "codec/XmlReader.h"

#include <QFile>
#include <QFileInfo>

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
    QByteArray const content = file.read(static_cast<qint64>(limits.maxBytes) + 1);

    std::unique_ptr<HeadlessBook> book(new HeadlessBook);
    book->m_run.start();
    book->m_run.readBook(content, mode);
    // The app's own read says why it took the file for no book.
    if (QString const why = HeadlessApp::refusal(); !why.isEmpty())
        return refuse(why);
    return book;
}

HeadlessBook::~HeadlessBook() = default;
