// SPDX-License-Identifier: MIT
#include "Compact.h"

#include "runtime/Language.h"

#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
#include "harness/HeadlessBook.h"
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "save/SaveXML.h"

#include <cstdio>

namespace {

// The reader finds everything by position: the title, the author and the
// colour, then the newest pages. What lies after them is older saves.
constexpr std::size_t KeptChildren = 4;

int notABook(QString const& reason)
{
    std::fprintf(stderr, "%s\n", rt::Language::translate("Tool", "not a book: %1").arg(reason).toUtf8().constData());
    return 2;
}

}

int runCompact(QString const& book, QString const& out)
{
    // Read once: what is checked is what is written. A file is a book here
    // as it is to `info`: the app's own reader takes it.
    xml::Limits const limits;
    rt::FileRead const file = rt::readFile(book, static_cast<qint64>(limits.maxBytes));
    if (!file.ok())
        return notABook(file.tooBig ? rt::Language::translate("Tool", "too big: %1 bytes, more than the limit of %2").arg(file.size).arg(limits.maxBytes)
                                    : rt::Language::translate("Tool", "cannot read %1: %2").arg(book, file.reason));
    QByteArray const& before = file.bytes;
    QString refusal;
    if (!HeadlessBook::fromContent(before, QStringLiteral("cover"), &refusal))
        return notABook(refusal);
    QString error;
    auto doc = SaveXML::parseBook(before, &error, limits);
    if (!doc)
        return notABook(error);

    std::size_t const saves = doc->children.size() > 3 ? doc->children.size() - 3 : 0;
    if (doc->children.size() > KeptChildren)
        doc->children.resize(KeptChildren);
    std::string const text = xml::write(*doc);
    QByteArray const after(text.data(), static_cast<qsizetype>(text.size()));

    QString const target = out.isEmpty() ? book : out;
    if (QString reason = rt::writeFile(target, after); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", rt::Language::translate("Tool", "cannot write %1: %2").arg(target, reason).toUtf8().constData());
        return 1;
    }
    QString const pagesOf = saves == 1 ? rt::Language::translate("Tool", "the pages of 1 save")
                                       : rt::Language::translate("Tool", "the pages of %1 saves").arg(saves);
    std::printf("%s\n", rt::Language::translate("Tool", "before: %1, %2 bytes, %3").arg(book).arg(before.size()).arg(pagesOf).toUtf8().constData());
    QString const kept = saves > 0 ? rt::Language::translate("Tool", "the newest pages alone") : rt::Language::translate("Tool", "no pages");
    std::printf("%s\n", rt::Language::translate("Tool", "after:  %1, %2 bytes, %3").arg(target).arg(after.size()).arg(kept).toUtf8().constData());
    return 0;
}
