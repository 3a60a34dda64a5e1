// SPDX-License-Identifier: MIT
#include "harness/HeadlessBook.h"

#include "runtime/Language.h"

#include "codec/XmlReader.h"
#include "runtime/FileRead.h"

std::unique_ptr<HeadlessBook> HeadlessBook::read(QString const& path, QString const& mode, QString* refusal)
{
    // The reader's size limit first: a file past it is not even read. Only
    // a regular file is opened, so a FIFO or a device never holds the tool.
    xml::Limits const limits;
    rt::FileRead const file = rt::readFile(path, static_cast<qint64>(limits.maxBytes));
    if (!file.ok()) {
        if (refusal)
            *refusal = file.tooBig ? rt::Language::translate("Tool", "too big: %1 bytes, more than the limit of %2").arg(file.size).arg(limits.maxBytes)
                                   : rt::Language::translate("Tool", "cannot read %1: %2").arg(path, file.reason);
        return nullptr;
    }
    return fromContent(file.bytes, mode, refusal);
}

std::unique_ptr<HeadlessBook> HeadlessBook::fromContent(QByteArray const& content, QString const& mode, QString* refusal)
{
    auto refuse = [&](QString const& reason) {
        if (refusal)
            *refusal = reason;
        return nullptr;
    };
    std::unique_ptr<HeadlessBook> book(new HeadlessBook);
    book->m_run.start();
    book->m_run.readBook(content, mode);
    // The app's own read says why it took the file for no book.
    if (QString const why = HeadlessApp::refusal(); !why.isEmpty())
        return refuse(why);
    return book;
}

HeadlessBook::~HeadlessBook() = default;
