// SPDX-License-Identifier: MIT
// The door to the book file: the two saves, out to the file-save dialog,
// and the start of a read, from the file-open dialog to the bytes.
#include "save/SaveXML.h"

#include "CoverCreator.h"
#include "Fablewick.h"
#include "codec/XmlWriter.h"
#include "runtime/FileDialogs.h"
#include "save/BookFile.h"
#include "save/BookFormat.h"
#include "save/CoverWrite.h"
#include "save/CurrentXML.h"
#include "save/PagesWrite.h"
#include "save/SaveTrim.h"

Fablewick* SaveXML::mainRef = nullptr;
QString SaveXML::loadType;
std::shared_ptr<xml::Element const> SaveXML::my_xmlL;
std::optional<SaveXML::Stop> SaveXML::lastStop;
QString SaveXML::lastRefusal;
bool SaveXML::tellRefusals = false;

namespace {

bool s_readUnderway = false;

// Ends the read under way when it goes out of scope, on every way out of
// a read step, a thrown bad_alloc from a huge file included.
struct ReadEnds {
    ~ReadEnds() { s_readUnderway = false; }
};

void saveFailed(SaveFailure const& failure)
{
    if (SaveXML::mainRef)
        SaveXML::mainRef->saveFailed(failure);
}

QByteArray bytesOf(std::string const& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Into the book's own file once it has one, else to the save sheet.
void offer(std::string const& text)
{
    BookFile::offer(bytesOf(text), SaveXML::proposedName(), [](QString const& reason) { saveFailed({ SaveFailure::Why::WriteFailed, reason }); });
}

// A page save: what it writes anew, and what it carries over from the file
// the last one wrote. Once written, that file is the one the next save
// carries from. The document holds the new pages element, as its text,
// before this is called.
void offer(SaveTrim::SaveText save, xml::Element const* doc)
{
    rt::FileContent content(bytesOf(save.head));
    content.tail = bytesOf(save.tail);
    if (save.length > 0) {
        content.carriedFrom = save.from;
        content.carriedStamp = save.stamp;
        content.carriedOffset = save.offset;
        content.carriedLength = save.length;
        // Only during the write it is given to, while the document stands;
        // the new pages element is in the head.
        content.whole = [doc, &save] { return bytesOf(SaveTrim::wholeText(*doc, BookFormat::pagesAt, save.head, save.tail)); };
    }
    std::size_t const children = doc->children.size();
    BookFile::offer(content, SaveXML::proposedName(), [](QString const& reason) { saveFailed({ SaveFailure::Why::WriteFailed, reason }); },
        [layout = save.layout, children](QString const& path, rt::FileStamp const& stamp) { SaveTrim::written(path, stamp, layout, children); });
}

}

// The title followed by ".xml", as a name that any file system takes and
// that shows in the dialogs' lists: a title that gives no name at all
// proposes the name a new book has.
QString SaveXML::proposedName()
{
    return rt::FileDialogs::safeFileName(CoverCreator::titleStr + QStringLiteral(".xml"), CoverCreator::defaultTitle());
}

void SaveXML::refused(ReadRefusal const& refusal)
{
    if (tellRefusals && mainRef)
        mainRef->readRefused(refusal);
}

SaveXML::SaveXML(Fablewick* main)
{
    mainRef = main;
}

QString SaveXML::coverSetup()
{
    return BookFormat::qstr(xml::write(CoverWrite::document()));
}

QString SaveXML::pageSetup()
{
    xml::Writer w(0, PagesWrite::sizeHint(0));
    PagesWrite::write(w);
    return BookFormat::qstr(w.take());
}

void SaveXML::newDocument()
{
    // Built directly rather than written and parsed again: it holds the
    // same trimmed texts.
    CurrentXML::currXML = CoverWrite::document();
    SaveTrim::forget();
}

void SaveXML::writeXML(QString const& kind)
{
    if (kind == QStringLiteral("cover")) {
        BookFile::newBook();
        newDocument();
        offer(xml::write(*CurrentXML::currXML));
        return;
    }
    if (kind != QStringLiteral("page"))
        return;
    if (!CurrentXML::currXML)
        newDocument();
    // Directly after "color"; older pages elements move one place down.
    auto save = SaveTrim::withNewPagesCarried(*CurrentXML::currXML, BookFormat::pagesAt);
    if (!save) {
        // A file that could never be opened again is not offered, and the
        // document stays as it was before this save.
        saveFailed({ SaveFailure::Why::TooBig, {} });
        return;
    }
    offer(std::move(*save), &*CurrentXML::currXML);
}

std::optional<std::string> SaveXML::pageSaveText(xml::Element doc)
{
    return SaveTrim::withNewPages(doc, BookFormat::pagesAt);
}

void SaveXML::readXML(QString const& mode)
{
    loadType = mode;
    rt::FileDialogs::instance().browse({ QStringLiteral("xml"), QStringLiteral("*.xml") }, [](QString const& path) { loadfile(path); });
}

void SaveXML::readXML(QString const& mode, QString const& path)
{
    loadType = mode;
    loadfile(path);
}

bool SaveXML::readUnderway()
{
    return s_readUnderway;
}

void SaveXML::loadfile(QString const& path)
{
    s_readUnderway = true;
    BookFile::reading(path);
    rt::FileDialogs::instance().load(
        path, [](QByteArray const& content) { readfile(content); },
        [](QString const& reason) {
            s_readUnderway = false;
            refused({ ReadRefusal::Why::Unreadable, reason });
        });
}

void SaveXML::readfile(QByteArray const& content)
{
    ReadEnds ends;
    lastRefusal.clear();
    auto doc = parseBook(content, &lastRefusal);
    if (!doc) {
        refused({ ReadRefusal::Why::NotABook, lastRefusal });
        return;
    }
    my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
    setupBook();
}
