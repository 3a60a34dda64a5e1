// SPDX-License-Identifier: MIT
// Feeds the whole book bytes from anywhere, through the menu as a child
// would: Read and Load, the rebuild of the book for each, then the page save
// of the book that Load opened, and Read and Load of what was saved. None of
// it may crash, the save is always offered, and reading the saved book gives
// back the book that was saved: the cover, the pages, and every item with
// its values. Every read is also read by fablewick-book info's own reader,
// which reports what the app made of it, word for word.
#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "codec/XmlWriter.h"
#include "art/MessageBox.h"
#include "harness/AppBookInfo.h"
#include "harness/HeadlessApp.h"
#include "save/CurrentXML.h"
#include "save/SaveXML.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Item {
    QString kind;
    double x, y, scaleX, scaleY, rotation;
    QString text;
    bool operator==(Item const&) const = default;
};

// A book as the app holds it: the cover fields and every page the page save
// writes (a gap, or a page of its background alone, writes nothing), in
// order.
struct Book {
    QString title, author, colour;
    bool shown { false };
    std::optional<SaveXML::Stop> stop;
    std::vector<std::vector<Item>> pages;
};

// What is shared by every input: the app on a stage of its own, which the
// menu takes from one read to the next as a child's would.
HeadlessApp* session = nullptr;

[[noreturn]] void failure(char const* what, std::string const& detail = {})
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

std::string describe(Book const& b)
{
    QString out = QStringLiteral("title \"%1\" author \"%2\" colour \"%3\" shown %4\n").arg(b.title, b.author, b.colour, b.shown ? "yes" : "no");
    for (std::size_t p = 0; p < b.pages.size(); ++p) {
        out += QStringLiteral("page %1:").arg(p + 1);
        for (Item const& i : b.pages[p])
            out += QStringLiteral(" %1(%2,%3,%4,%5,%6,\"%7\")").arg(i.kind).arg(i.x).arg(i.y).arg(i.scaleX).arg(i.scaleY).arg(i.rotation).arg(i.text.left(40));
        out += u'\n';
    }
    return out.toStdString();
}

// A text as a file holds it: white space at both ends is never written.
QString asWritten(QString const& text)
{
    return QString::fromStdString(xml::trimmed(text.toStdString()));
}

// The book a read left, for editing ("cover") or for reading: in the
// reader, a text keeps no place of its own and a picture is its bare art.
Book snapshot(bool forEditing)
{
    Book b { CoverCreator::titleStr, CoverCreator::authorStr, CoverCreator::colorStr, session->app->indexOf(session->app->bgImg()) < 0,
        SaveXML::lastStop, {} };
    for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n) {
        auto page = PageEditor::page(n);
        if (!page || page->numChildren() <= 1)
            continue;
        std::vector<Item>& items = b.pages.emplace_back();
        for (int c = 1; c < page->numChildren(); ++c) {
            auto const& o = *page->childAt(c);
            if (auto const* t = dynamic_cast<Text const*>(&o))
                items.push_back({ QStringLiteral("Text"), forEditing ? t->x() : 0, forEditing ? t->y() : 0, 1, 1, 0, asWritten(t->text()) });
            else if (auto const* p = dynamic_cast<PictureIcon const*>(&o))
                items.push_back({ p->iconName(), p->x(), p->y(), p->scaleX(), p->scaleY(), p->rotation(), {} });
            else
                items.push_back({ o.name() + QStringLiteral("Icon"), o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), {} });
        }
    }
    return b;
}

// Reads `bytes` through the menu's Load ("cover") or Read ("read"); null
// for a file refused as no book.
std::optional<Book> read(QByteArray const& bytes, bool forEditing)
{
    QString const mode = forEditing ? QStringLiteral("cover") : QStringLiteral("read");
    // A message the last read left (a book past a limit) is answered first,
    // as a child taps its OK: it covers the menu.
    auto root = session->stage.root();
    for (int i = root->numChildren() - 1; i >= 0; --i)
        if (std::dynamic_pointer_cast<MessageBox>(root->childAt(i)))
            root->removeChildAt(i);
    session->app->pubShowMenu();
    session->readBook(bytes, mode);
    if (SaveXML::readUnderway())
        failure("a read did not end");
    QString refusal;
    auto const info = BookInfo::read(bytes, mode, &refusal);
    if (!HeadlessApp::refusal().isEmpty()) {
        if (info || refusal != HeadlessApp::refusal())
            failure("info's reader and the app's refused differently", (refusal + QStringLiteral(" / ") + HeadlessApp::refusal()).toStdString());
        return std::nullopt;
    }
    if (!info)
        failure("info's reader refused what the app took", refusal.toStdString());
    std::string const ours = BookInfo::toJson(*info);
    std::string const app = BookInfo::toJson(appBookInfo(mode, session->app->indexOf(session->app->bgImg()) < 0));
    if (ours != app)
        failure("info's reader and the app's read differ", ours + "--\n" + app);
    return snapshot(forEditing);
}

// The pictures of each page that has any, as the two reads both make them.
std::vector<std::vector<Item>> picturesOf(Book const& b)
{
    std::vector<std::vector<Item>> out;
    for (auto const& page : b.pages) {
        std::vector<Item> pictures;
        for (Item const& i : page)
            if (i.kind != QStringLiteral("Text"))
                pictures.push_back(i);
        if (!pictures.empty())
            out.push_back(std::move(pictures));
    }
    return out;
}

// The reader's book beside the editor's: the same pages, the same texts
// and the same pictures with the same values; only a text's place is the
// editor's own.
bool sameForReading(Book const& reading, Book const& editing)
{
    if (reading.title != editing.title || reading.author != editing.author || reading.colour != editing.colour
        || reading.pages.size() != editing.pages.size())
        return false;
    for (std::size_t p = 0; p < reading.pages.size(); ++p) {
        auto const& a = reading.pages[p];
        auto const& b = editing.pages[p];
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            Item x = a[i];
            Item y = b[i];
            if (x.kind == QStringLiteral("Text")) {
                x.x = y.x;
                x.y = y.y;
            }
            if (!(x == y))
                return false;
        }
    }
    return true;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "book_fuzz";
    static char* argv[] = { name, nullptr };
    // Never destroyed: at exit Qt has let go of what its destructor needs.
    new QApplication(argc, argv);
    session = new HeadlessApp;
    session->start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    QByteArray const bytes(reinterpret_cast<char const*>(data), static_cast<qsizetype>(size));
    auto const reading = read(bytes, false);
    auto const editing = read(bytes, true);
    if (reading.has_value() != editing.has_value())
        failure("one read took the file and the other did not");
    if (!editing)
        return 0;
    // Where both opened the book whole, they made the same pictures. (Load
    // rebuilds no page of a cover it cannot show; Read rebuilds them first.)
    bool const bothWhole = reading->shown && editing->shown && !reading->stop && !editing->stop;
    if (bothWhole && picturesOf(*reading) != picturesOf(*editing))
        failure("reading and editing made different pictures", describe(*reading) + "--\n" + describe(*editing));
    if (!editing->shown)
        return 0;

    // OPEN starts the document afresh from the cover, then Save.
    auto& saves = session->dialogs->saves;
    saves.clear();
    CurrentXML::currXML = SaveXML::parseBook(SaveXML::coverSetup().toUtf8());
    SaveXML::writeXML(QStringLiteral("page"));
    if (saves.size() != 1)
        failure("a book that opened was not offered for saving", describe(*editing));
    QByteArray const saved = saves.front().bytes;

    auto const again = read(saved, true);
    if (!again)
        failure("the saved book was refused", saved.toStdString());
    if (again->stop || !again->shown)
        failure("the saved book stopped or did not open", saved.toStdString());
    Book want = *editing;
    want.stop.reset();
    if (again->title != want.title || again->author != want.author || again->colour != want.colour || again->pages != want.pages)
        failure("the saved book read back differently", describe(want) + "--\n" + describe(*again) + "--\n" + saved.toStdString());

    auto const readBack = read(saved, false);
    if (!readBack || readBack->stop || !readBack->shown)
        failure("the reader did not show the saved book", saved.toStdString());
    if (!sameForReading(*readBack, want))
        failure("the reader read the saved book differently", describe(want) + "--\n" + describe(*readBack));
    return 0;
}
