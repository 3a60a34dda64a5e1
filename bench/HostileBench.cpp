// SPDX-License-Identifier: MIT
// The costliest book files found, read as the user waits for them: the
// bytes parsed, the cover shown and the book rebuilt for editing, then every
// page made, as `fablewick-book info`, an export and the first Save make
// them. Beside each, in the same iterations, pugixml's parse of the same
// file (its pages named "p1", "p2", ..., since it refuses names of digits),
// and the ratio of the two.
#include "BenchSupport.h"
#include "Fablewick.h"
#include "PageEditor.h"
#include "runtime/Stage.h"
#include "save/SaveXML.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>

#ifdef FABLEWICK_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

namespace {

// The text is built on demand, so the table itself stays small and a run makes only the file it
// measures. The prefix goes before every page number: empty for the app's own reader, "p" for
// pugixml.
struct HostileFile {
    char const* name;
    std::function<std::string(char const* pagePrefix)> make;
};

std::string const head = "<book><title>T</title><author>A</author><color>blue</color><pages>";
std::string const tail = "</pages></book>";

std::string pages(char const* prefix, std::string const& page, int count)
{
    std::string out = head;
    // An estimate that spares copies while the string grows. The two tags take 5 bytes of
    // punctuation and the name twice, so page 499989 without a prefix adds 17 bytes to its
    // content.
    out.reserve(head.size() + static_cast<std::size_t>(count) * (page.size() + 18));
    for (int n = 1; n <= count; ++n) {
        std::string const number = prefix + std::to_string(n);
        out += "<" + number + ">" + page + "</" + number + ">";
    }
    return out + tail;
}

// The text goes in unescaped, so a caller must pass nothing that would read as markup.
std::string pageText(char const* prefix, std::string const& text)
{
    return head + "<" + prefix + "1><Text><x>1</x><y>2</y><text>" + text + "</text></Text></" + prefix + "1>" + tail;
}

std::string repeated(std::string const& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The benchmark's argument is an index into this table, so a new entry also needs the range at the
// registration widened. The text of bytes that are not UTF-8 is 200 bytes short of 64 MiB, which
// leaves room for the markup around it and keeps the whole file below that size.
HostileFile const files[] = {
    { "499,989 pages of one text each", [](char const* p) { return pages(p, "<Text/>", 499'989); } },
    { "499,989 pages of one dog each", [](char const* p) { return pages(p, "<DogIcon/>", 499'989); } },
    { "50,000 pages of one picture each",
        [](char const* p) { return pages(p, "<DogIcon><x>1</x><y>2</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></DogIcon>", 50'000); } },
    { "a page text of 60 MB in 12 M lines", [](char const* p) { return pageText(p, repeated("abcd\n", 12'000'000)); } },
    { "64 MiB of bytes that are not UTF-8", [](char const* p) { return pageText(p, std::string((64u << 20) - 200, '\xFF')); } },
    { "a page of 170,000 empty pictures", [](char const* p) { return head + "<" + p + "1><Text/>" + repeated("<DogIcon/>", 170'000) + "</" + p + "1>" + tail; } },
};

void BM_ReadHostileFile(benchmark::State& state)
{
    HeadlessApp& app = appInLoadMode();
    HostileFile const& file = files[state.range(0)];
    std::string const text = file.make("");
    // Wraps the bytes without copying them, so the string must stay alive and unchanged as long as
    // this array is used.
    QByteArray const content = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
#ifdef FABLEWICK_HAVE_PUGIXML
    std::string const pugiText = file.make("p");
#endif
    using Clock = std::chrono::steady_clock;
    double ours = 0, anchor = 0;
    std::size_t pagesRead = 0;
    for (auto _ : state) {
        // Slot 0 is an empty placeholder, since pages count from 1. Starting afresh keeps the
        // pages of the previous iteration out of the count.
        PageEditor::pages.assign(1, nullptr);
        PageEditor::pageNum = 1;
        auto const start = Clock::now();
        auto doc = SaveXML::parseBook(content);
        if (!doc) {
            state.SkipWithError("the file was refused");
            break;
        }
        SaveXML::my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
        SaveXML::loadType = QStringLiteral("cover");
        SaveXML::setupBook();
        int items = 0;
        for (auto const& page : PageEditor::pages)
            if (page)
                items += page->numChildren();
        // Keeps the sum in use, so the compiler can't drop the walk over the pages from the timed
        // span.
        benchmark::DoNotOptimize(items);
        pagesRead = PageEditor::pages.size() - 1;
        double const elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // Only this span is reported as the benchmark's time; the pugixml parse and the return to
        // the menu stay out of it.
        state.SetIterationTime(elapsed);
        ours += elapsed;
#ifdef FABLEWICK_HAVE_PUGIXML
        auto const pugiStart = Clock::now();
        {
            // The document lives in its own scope, so freeing it falls within pugixml's time.
            // load_buffer parses a copy, which leaves the text intact for the next iteration.
            pugi::xml_document pugiDoc;
            if (!pugiDoc.load_buffer(pugiText.data(), pugiText.size()))
                state.SkipWithError("pugixml refused the file");
            benchmark::DoNotOptimize(pugiDoc.first_child());
        }
        anchor += std::chrono::duration<double>(Clock::now() - pugiStart).count();
#endif
        // The next read starts from the menu, as a child's would.
        SaveXML::my_xmlL.reset();
        loadModeAgain(app);
    }
    state.SetLabel(file.name);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["pages"] = static_cast<double>(pagesRead);
    // Stays zero in a build without pugixml, and then neither counter appears. Both sums cover the
    // same iterations, so 6 s against 2 s gives a ratio of 3.
    if (anchor > 0) {
        state.counters["pugixml_ms"] = benchmark::Counter(anchor * 1e3 / static_cast<double>(state.iterations()));
        state.counters["x_pugixml"] = ours / anchor;
    }
}

}

BENCHMARK(BM_ReadHostileFile)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);
