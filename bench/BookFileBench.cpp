// SPDX-License-Identifier: MIT
// The book file end to end at scale: reading a file into the book (parse and
// rebuild for editing, no painting; books of 10 to 500 pages, the most a
// book may have) and writing a book (the pages element built from the page
// list, and written out; 10 to 10,000 pages), of 20 pictures a page, side by side with pugixml's parse and save of
// the same documents. pugixml refuses element names made of digits, so its
// copy names the pages "p1", "p2", ... and is otherwise the same text.
#include "BenchSupport.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
#include "harness/ScriptedFileDialogs.h"
#include "runtime/FileDialogs.h"
#include "runtime/FileWrite.h"
#include "runtime/Stage.h"
#include "save/BookFile.h"
#include "save/CurrentXML.h"
#include "save/SaveXML.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifdef FABLEWICK_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

#include <chrono>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <map>
#include <random>
#include <sstream>

namespace {

constexpr int picturesPerPage = 20;

// The largest book has 1.25 million elements, more than the app's reader
// takes from a file; the benchmark lifts that limit to measure the work.
xml::Limits benchLimits()
{
    xml::Limits l;
    l.maxElements = 4'000'000;
    l.maxBytes = 256u << 20;
    return l;
}

// A book in the page list as the editor leaves it: every page with its
// text item and 20 pictures at places, scales and turns the editor makes.
void makeBookInMemory(int pages)
{
    std::mt19937 rng(static_cast<unsigned>(pages));
    auto const& names = Catalog::pictureNames();
    CoverCreator::titleStr = QStringLiteral("My Book");
    CoverCreator::authorStr = QStringLiteral("My Name");
    CoverCreator::colorStr = QStringLiteral("blue");
    PageEditor::pages.assign(1, nullptr);
    PageEditor::pages.reserve(static_cast<std::size_t>(pages) + 1);
    for (int n = 1; n <= pages; ++n) {
        auto page = PagePic::create();
        page->setPosition(PageEditor::PageX, PageEditor::PageY);
        auto text = Text::create();
        text->setText(QStringLiteral("Once upon a time, on page %1, a dog & a cat <met>.").arg(n));
        page->addChild(text);
        for (int i = 0; i < picturesPerPage; ++i) {
            auto icon = PictureIcon::create(names[static_cast<int>(rng() % 36)]);
            icon->setPosition(rng() % 480, rng() % 340);
            double scale = 0.75;
            for (int s = static_cast<int>(rng() % 8); s > 0; --s)
                scale += 0.1;
            icon->setScaleX(scale);
            icon->setScaleY(scale);
            icon->setRotation(15.0 * static_cast<int>(rng() % 24) - 165);
            page->addChild(icon);
        }
        PageEditor::setPage(n, page);
    }
}

HeadlessApp& app()
{
    return appInLoadMode();
}

struct Book {
    std::string text;      // the book file
    std::string pugiText;  // the same with pages named p1, p2, ...
};

// The file a cover save and one page save of the book in memory write.
Book const& book(int pages)
{
    static std::map<int, Book> books;
    auto it = books.find(pages);
    if (it != books.end())
        return it->second;
    app();
    makeBookInMemory(pages);
    std::string doc = SaveXML::coverSetup().toStdString();
    std::string pagesText = SaveXML::pageSetup().toStdString();
    // Indent the pages element one level, as the root's child.
    std::string indented;
    indented.reserve(pagesText.size() * 11 / 10);
    std::size_t start = 0;
    while (start < pagesText.size()) {
        std::size_t end = pagesText.find('\n', start);
        indented += "  ";
        indented.append(pagesText, start, end + 1 - start);
        start = end + 1;
    }
    doc.insert(doc.size() - std::string("</book>\n").size(), indented);
    Book b { doc, {} };
    b.pugiText.reserve(doc.size() + static_cast<std::size_t>(pages) * 2);
    // Page elements are the only names that begin with a digit.
    for (std::size_t i = 0; i < doc.size(); ++i) {
        b.pugiText += doc[i];
        if ((doc[i] == '<' || (doc[i] == '/' && i > 0 && doc[i - 1] == '<')) && i + 1 < doc.size() && doc[i + 1] >= '0' && doc[i + 1] <= '9')
            b.pugiText += 'p';
    }
    return books.emplace(pages, std::move(b)).first->second;
}

void clearBook()
{
    PageEditor::pages.assign(1, nullptr);
    PageEditor::pageNum = 1;
    auto page = PagePic::create();
    page->setPosition(PageEditor::PageX, PageEditor::PageY);
    PageEditor::setPage(1, page);
}

// A read of the book file after its bytes are in: parsed, kept as the
// document read last, and handed to `rebuild`, on an emptied book each time.
template <typename Rebuild>
void timeRead(benchmark::State& state, Rebuild rebuild)
{
    app();
    Book const& b = book(static_cast<int>(state.range(0)));
    QByteArray const content = QByteArray::fromRawData(b.text.data(), static_cast<qsizetype>(b.text.size()));
    for (auto _ : state) {
        state.PauseTiming();
        clearBook();
        state.ResumeTiming();
        auto doc = SaveXML::parseBook(content, nullptr, benchLimits());
        SaveXML::my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
        rebuild();
        benchmark::DoNotOptimize(PageEditor::pages.data());
        state.PauseTiming();
        if (static_cast<int>(PageEditor::pages.size()) != state.range(0) + 1 || PageEditor::page(1)->numChildren() != picturesPerPage + 2)
            state.SkipWithError("the book did not come back whole");
        SaveXML::my_xmlL.reset();
        clearBook();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.text.size()));
}

// Parse and rebuild, as a read does them, without the screen that shows the
// book afterwards (BM_ReadAndShowBook has it too). Pages make their items
// when they are first shown: BM_ShowLoadedPage is what that costs a page.
void BM_ReadIntoBook(benchmark::State& state)
{
    timeRead(state, [] { SaveXML::rebuildPages(SaveXML::my_xmlL, true); });
    state.counters["items"] = benchmark::Counter(static_cast<double>(state.range(0) * (picturesPerPage + 1)), benchmark::Counter::kAvgIterations);
}

// The whole read step after the file is in: the cover fields, the cover
// screen and the rebuild.
void BM_ReadAndShowBook(benchmark::State& state)
{
    timeRead(state, [] {
        SaveXML::loadType = QStringLiteral("cover");
        SaveXML::setupBook();
    });
}

// A loaded page shown for the first time: its text item and 20 pictures
// made from the document.
void BM_ShowLoadedPage(benchmark::State& state)
{
    app();
    Book const& b = book(10);
    QByteArray const content = QByteArray::fromRawData(b.text.data(), static_cast<qsizetype>(b.text.size()));
    auto doc = SaveXML::parseBook(content);
    auto const pinned = std::make_shared<xml::Element const>(std::move(*doc));
    for (auto _ : state) {
        state.PauseTiming();
        clearBook();
        SaveXML::rebuildPages(pinned, true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PageEditor::page(2)->numChildren());
    }
    clearBook();
}

void BM_WriteBook(benchmark::State& state)
{
    app();
    Book const& b = book(static_cast<int>(state.range(0)));
    // The book in memory that the file came from.
    makeBookInMemory(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        QString text = SaveXML::pageSetup();
        bytes = static_cast<std::size_t>(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.text.size()));
    state.counters["bytes"] = static_cast<double>(bytes);
    clearBook();
}

// The codec alone, for telling the rebuild's share from the parser's.
void BM_ParseOnly(benchmark::State& state)
{
    Book const& b = book(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto r = xml::parse(b.text, benchLimits());
        benchmark::DoNotOptimize(r.root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.text.size()));
}

#ifdef FABLEWICK_HAVE_PUGIXML
void BM_PugiParse(benchmark::State& state)
{
    Book const& b = book(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document doc;
        auto r = doc.load_buffer(b.pugiText.data(), b.pugiText.size());
        if (!r)
            state.SkipWithError(r.description());
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.pugiText.size()));
}

void BM_PugiSave(benchmark::State& state)
{
    Book const& b = book(static_cast<int>(state.range(0)));
    pugi::xml_document doc;
    doc.load_buffer(b.pugiText.data(), b.pugiText.size());
    for (auto _ : state) {
        std::ostringstream out;
        doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
        benchmark::DoNotOptimize(out.str().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.pugiText.size()));
}
#endif

// A save's destination and its anchor: the dialogs write the app's saves to
// a file in a folder of their own, and pugixml saves the same document to
// another file there and syncs it, as a save that must survive a power cut
// does; times are per save, and `ratio` is ours over pugixml's.
class SaveBeside {
public:
    explicit SaveBeside(Book const& b)
        : m_book(b)
    {
        m_dialogs->saveTo = m_dir.filePath(QStringLiteral("book.xml"));
        // Long books saved again and again: only where they went is kept.
        m_dialogs->keepBytes = false;
        rt::FileDialogs::setInstance(m_dialogs);
#ifdef FABLEWICK_HAVE_PUGIXML
        m_pugiDoc.load_buffer(b.pugiText.data(), b.pugiText.size());
        m_pugiPath = m_dir.filePath(QStringLiteral("pugi.xml")).toStdString();
#endif
    }
    ~SaveBeside()
    {
        rt::FileDialogs::setInstance(std::make_shared<rt::ScriptedFileDialogs>());
        SaveXML::my_xmlL.reset();
        CurrentXML::currXML.reset();
        clearBook();
    }

    // The book as it was read: its cover, without the pages that earlier
    // saves added.
    void startFromCover()
    {
        // Read from bytes, not from a file: the book has no file of its own.
        BookFile::clear();
        CurrentXML::currXML = SaveXML::parseBook(SaveXML::coverSetup().toUtf8());
        m_dialogs->saves.clear();
    }
    // The page editor's Save, then the anchor's.
    void save()
    {
        m_ours += ourSave();
        m_theirs += anchorSave();
    }
    // The page editor's Save alone, in milliseconds.
    static double ourSave()
    {
        auto t0 = std::chrono::steady_clock::now();
        SaveXML::writeXML(QStringLiteral("page"));
        auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    // pugixml's save of the book as the first save writes it, and its
    // fsync, in milliseconds.
    double anchorSave()
    {
#ifdef FABLEWICK_HAVE_PUGIXML
        auto t0 = std::chrono::steady_clock::now();
        m_pugiDoc.save_file(m_pugiPath.c_str(), "  ", pugi::format_indent | pugi::format_no_declaration);
        int const fd = ::open(m_pugiPath.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
#else
        return 0;
#endif
    }
    QString const& savedTo() const { return m_dialogs->saveTo; }
    void report(benchmark::State& state) const
    {
        qint64 const bytes = QFileInfo(m_dialogs->saveTo).size();
        if (bytes < static_cast<qint64>(m_book.text.size() / 2))
            state.SkipWithError("the book was not written");
        double const n = static_cast<double>(state.iterations());
        state.counters["oursMs"] = m_ours / n;
        state.counters["pugixmlFsyncMs"] = m_theirs / n;
        state.counters["ratio"] = m_theirs > 0 ? m_ours / m_theirs : 0;
        state.counters["bytes"] = static_cast<double>(bytes);
    }

private:
    Book const& m_book;
    std::shared_ptr<rt::ScriptedFileDialogs> m_dialogs = std::make_shared<rt::ScriptedFileDialogs>();
    QTemporaryDir m_dir;
#ifdef FABLEWICK_HAVE_PUGIXML
    pugi::xml_document m_pugiDoc;
    std::string m_pugiPath;
#endif
    double m_ours { 0 };
    double m_theirs { 0 };
};

// The book read into the editor, its pages still to be made.
void loadBook(Book const& b)
{
    clearBook();
    QByteArray const content = QByteArray::fromRawData(b.text.data(), static_cast<qsizetype>(b.text.size()));
    auto doc = SaveXML::parseBook(content, nullptr, benchLimits());
    SaveXML::my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
    SaveXML::rebuildPages(SaveXML::my_xmlL, true);
}

// A Save as the app does it, down to the bytes of the file: the page
// editor's Save on a loaded book whose every page was shown (every item
// made), the document written, handed to the dialog and written to disk
// through the safe write, beside pugixml's save of the same document.
void BM_SaveAsTheApp(benchmark::State& state)
{
    app();
    Book const& b = book(static_cast<int>(state.range(0)));
    loadBook(b);
    for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n)
        benchmark::DoNotOptimize(PageEditor::page(n)->numChildren());
    SaveBeside saves(b);
    for (auto _ : state) {
        saves.startFromCover();
        saves.save();
    }
    saves.report(state);
}

// A Save of a book just loaded, as a child who opens a long book, adds to
// its first page and saves: the other pages were never shown. Beside
// pugixml's save of the same tree; `heapGrowthMiB` is what the save leaves
// in use on the heap.
void BM_SaveLoaded(benchmark::State& state)
{
    app();
    Book const& b = book(static_cast<int>(state.range(0)));
    SaveBeside saves(b);
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadBook(b);
        benchmark::DoNotOptimize(PageEditor::page(1)->numChildren());
        saves.startFromCover();
        std::size_t const heapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        saves.save();
        growth += (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore)) / (1 << 20);
    }
    saves.report(state);
    state.counters["heapGrowthMiB"] = growth / static_cast<double>(state.iterations());
}

// Ten Saves in a row of a book whose every page was shown, as a child who
// saves after each change: every save adds the whole book to the file, so
// the tenth writes ten times the first's bytes. Times the first and the
// tenth save down to the bytes synced, beside pugixml's save and fsync of
// the first's document in the same iterations: `tenthOverFirst` and
// `firstOverPugixml` are the ratios.
void BM_TenSaves(benchmark::State& state)
{
    app();
    Book const& b = book(static_cast<int>(state.range(0)));
    loadBook(b);
    for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n)
        benchmark::DoNotOptimize(PageEditor::page(n)->numChildren());
    SaveBeside saves(b);
    double first = 0, tenth = 0, anchor = 0;
    for (auto _ : state) {
        // A book saved for the first time has no long file to replace:
        // the last iteration's goes first, its blocks freed on the disk.
        state.PauseTiming();
        rt::writeTesting::awaitClosedAside();
        QFile::remove(saves.savedTo());
        if (int dir = ::open(QFileInfo(saves.savedTo()).absolutePath().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::syncfs(dir);
            ::close(dir);
        }
        state.ResumeTiming();
        saves.startFromCover();
        for (int i = 0; i < 10; ++i) {
            double const ms = SaveBeside::ourSave();
            if (i == 0)
                first += ms;
            else if (i == 9)
                tenth += ms;
        }
        // The anchor's disk as quiet as ours was: the file our last save
        // replaced is given back beside the app.
        rt::writeTesting::awaitClosedAside();
        anchor += saves.anchorSave();
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["firstMs"] = first / n;
    state.counters["tenthMs"] = tenth / n;
    state.counters["pugixmlFsyncMs"] = anchor / n;
    state.counters["tenthOverFirst"] = first > 0 ? tenth / first : 0;
    state.counters["firstOverPugixml"] = anchor > 0 ? first / anchor : 0;
    state.counters["tenthBytes"] = static_cast<double>(QFileInfo(saves.savedTo()).size());
}

// A read with every item made, as a book whose every page is turned to:
// the parse, the rebuild and each page's text item and pictures. Beside
// it, pugixml's parse of the same bytes and a walk over every node, in the
// same iterations.
void BM_ReadEveryItem(benchmark::State& state)
{
    app();
    Book const& b = book(static_cast<int>(state.range(0)));
    QByteArray const content = QByteArray::fromRawData(b.text.data(), static_cast<qsizetype>(b.text.size()));
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        clearBook();
        auto t0 = std::chrono::steady_clock::now();
        auto doc = SaveXML::parseBook(content, nullptr, benchLimits());
        SaveXML::my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
        SaveXML::rebuildPages(SaveXML::my_xmlL, true);
        int items = 0;
        for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n)
            items += PageEditor::page(n)->numChildren();
        auto t1 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        benchmark::DoNotOptimize(items);
#ifdef FABLEWICK_HAVE_PUGIXML
        auto t2 = std::chrono::steady_clock::now();
        pugi::xml_document pugiDoc;
        pugiDoc.load_buffer(b.pugiText.data(), b.pugiText.size());
        std::size_t nodes = 0;
        std::vector<pugi::xml_node> todo { pugiDoc.document_element() };
        while (!todo.empty()) {
            auto node = todo.back();
            todo.pop_back();
            ++nodes;
            benchmark::DoNotOptimize(node.child_value());
            for (auto child = node.first_child(); child; child = child.next_sibling())
                if (child.type() == pugi::node_element)
                    todo.push_back(child);
        }
        auto t3 = std::chrono::steady_clock::now();
        theirs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        benchmark::DoNotOptimize(nodes);
#endif
        state.PauseTiming();
        SaveXML::my_xmlL.reset();
        clearBook();
        state.ResumeTiming();
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["oursMs"] = ours / n;
    state.counters["pugixmlMs"] = theirs / n;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}

// What one page of the rebuild costs, piece by piece.
void BM_MakePage(benchmark::State& state)
{
    app();
    int const what = static_cast<int>(state.range(0));
    std::vector<rt::DisplayObjectPtr> keep;
    keep.reserve(100000);
    for (auto _ : state) {
        if (what == 0)
            keep.push_back(PagePic::create());
        else if (what == 1)
            keep.push_back(Text::create());
        else
            keep.push_back(PictureIcon::create(QStringLiteral("Dog")));
        if (keep.size() == 100000) {
            state.PauseTiming();
            keep.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MakePage)->Arg(0)->Arg(1)->Arg(2);

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

// A read into the book goes no further than the book's last page: beyond
// it, the rebuild stops.
void bookSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100)->Arg(BookLimits::maxPages)->Unit(benchmark::kMillisecond);
}

}

BENCHMARK(BM_ReadIntoBook)->Apply(bookSizes);
BENCHMARK(BM_ReadEveryItem)->Apply(bookSizes);
BENCHMARK(BM_SaveAsTheApp)->Apply(bookSizes);
BENCHMARK(BM_SaveLoaded)->Apply(bookSizes);
BENCHMARK(BM_TenSaves)->Arg(BookLimits::maxPages)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadAndShowBook)->Apply(bookSizes);
BENCHMARK(BM_ShowLoadedPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseOnly)->Apply(sizes);
#ifdef FABLEWICK_HAVE_PUGIXML
BENCHMARK(BM_PugiParse)->Apply(sizes);
#endif
BENCHMARK(BM_WriteBook)->Apply(sizes);
#ifdef FABLEWICK_HAVE_PUGIXML
BENCHMARK(BM_PugiSave)->Apply(sizes);
#endif
