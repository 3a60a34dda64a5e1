// SPDX-License-Identifier: MIT
// Book read and write at scale, side by side with pugixml on the same books:
// 10 to 10,000 pages of a text and twenty pictures each. pugixml refuses
// element names made of digits, so its copy of each book names the pages
// "p1", "p2", ... and is otherwise the same text. Both parse from a string in
// memory and free their tree within the timing; both write with two spaces
// of indent and no declaration into a std::string.
//
// What the allocator keeps or gives back between runs can double the larger
// books' times on a busy machine; compare minimums over interleaved runs:
//   CodecBench --benchmark_enable_random_interleaving=true --benchmark_repetitions=10
#include "codec/NumberFormat.h"
#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"

#include <benchmark/benchmark.h>

#ifdef FABLEWICK_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

#include <map>
#include <random>
#include <string>

namespace {

constexpr int picturesPerPage = 20;

char const* const pictureNames[] = { "DogIcon", "CatIcon", "SunIcon", "TreeIcon", "HouseIcon", "CarIcon",
    "FlowerIcon", "BirdIcon", "FishIcon", "StarIcon", "MoonIcon", "BallIcon" };

xml::Element leaf(char const* name, std::string text)
{
    return xml::Element { name, std::move(text), {} };
}

xml::Element makeBook(int pages, char const* pagePrefix)
{
    std::mt19937 rng(static_cast<unsigned>(pages));
    auto coordinate = [&](int range) { return xml::formatNumber(static_cast<double>(rng() % static_cast<unsigned>(range))); };
    xml::Element book { "book", "", {} };
    book.children.push_back(leaf("title", "My Book"));
    book.children.push_back(leaf("author", "My Name"));
    book.children.push_back(leaf("color", "blue"));
    xml::Element list { "pages", "", {} };
    list.children.reserve(static_cast<std::size_t>(pages));
    for (int n = 1; n <= pages; ++n) {
        xml::Element page { pagePrefix + std::to_string(n), "", {} };
        page.children.reserve(picturesPerPage + 1);
        page.children.push_back(xml::Element { "Text", "",
            { leaf("x", coordinate(1024)), leaf("y", coordinate(600)), leaf("text", "Once upon a time, page " + std::to_string(n)) } });
        for (int i = 0; i < picturesPerPage; ++i) {
            double const scale = 0.25 + 0.05 * static_cast<double>(rng() % 30);
            page.children.push_back(xml::Element { pictureNames[rng() % std::size(pictureNames)], "",
                { leaf("x", coordinate(1024)), leaf("y", coordinate(600)), leaf("scaleX", xml::formatNumber(scale)),
                    leaf("scaleY", xml::formatNumber(scale)),
                    leaf("rotation", xml::formatNumber(static_cast<double>(rng() % 360) - 180)) } });
        }
        list.children.push_back(std::move(page));
    }
    book.children.push_back(std::move(list));
    return book;
}

// Books are built once per size and flavour and shared by every run.
struct Book {
    xml::Element tree;
    std::string text;
};

Book const& book(int pages, char const* pagePrefix)
{
    static std::map<std::pair<int, std::string>, Book> books;
    auto& b = books[{ pages, pagePrefix }];
    if (b.text.empty()) {
        b.tree = makeBook(pages, pagePrefix);
        b.text = xml::write(b.tree);
    }
    return b;
}

// Large enough for the biggest book here; the default is sized for real books.
constexpr xml::Limits benchLimits { .maxElements = 10'000'000 };

void BM_OurParse(benchmark::State& state)
{
    std::string const& text = book(static_cast<int>(state.range(0)), "").text;
    for (auto _ : state) {
        auto result = xml::parse(text, benchLimits);
        if (!result) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_OurWrite(benchmark::State& state)
{
    Book const& b = book(static_cast<int>(state.range(0)), "");
    for (auto _ : state) {
        std::string text = xml::write(b.tree);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.text.size()));
}

BENCHMARK(BM_OurParse)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurWrite)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

#ifdef FABLEWICK_HAVE_PUGIXML

class StringWriter : public pugi::xml_writer {
public:
    void write(void const* data, std::size_t size) override { m_text.append(static_cast<char const*>(data), size); }
    std::string& text() { return m_text; }

private:
    std::string m_text;
};

void BM_PugiParse(benchmark::State& state)
{
    std::string const& text = book(static_cast<int>(state.range(0)), "p").text;
    for (auto _ : state) {
        pugi::xml_document doc;
        auto const result = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
        if (!result) {
            state.SkipWithError(result.description());
            break;
        }
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_PugiWrite(benchmark::State& state)
{
    std::string const& text = book(static_cast<int>(state.range(0)), "p").text;
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default)) {
        state.SkipWithError("pugixml could not read the book");
        return;
    }
    for (auto _ : state) {
        StringWriter writer;
        doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.text());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_PugiParse)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PugiWrite)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

#endif

}

BENCHMARK_MAIN();
