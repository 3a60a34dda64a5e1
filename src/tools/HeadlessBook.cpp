// SPDX-License-Identifier: MIT
#include "HeadlessBook.h"

#include "AppSetup.h"
#include "codec/XmlReader.h"
#include "runtime/FileDialogs.h"
#include "runtime/ScriptedFileDialogs.h"
#include "save/SaveXML.h"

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

    AppSetup::init();
    auto dialogs = std::make_shared<rt::ScriptedFileDialogs>();
    QString const name = QStringLiteral("book.xml");
    dialogs->files[name] = content;
    dialogs->browseAnswers.push_back(name);
    rt::FileDialogs::setInstance(dialogs);
    std::unique_ptr<HeadlessBook> book(new HeadlessBook);
    book->m_app = Fablewick::create();
    book->m_stage.root()->addChild(book->m_app);
    auto const& button = mode == QStringLiteral("read") ? book->m_app->readBtn() : book->m_app->loadBtn();
    button->clicked.emit(rt::PointerEvent { {}, button, 0 });
    // The app's own read says why it took the file for no book.
    if (!SaveXML::lastRefusal.isEmpty())
        return refuse(SaveXML::lastRefusal);
    return book;
}

HeadlessBook::~HeadlessBook()
{
    m_stage.root()->removeChild(m_app);
    m_app.reset();
    rt::FileDialogs::setInstance(nullptr);
}
