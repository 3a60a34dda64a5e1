// SPDX-License-Identifier: MIT
// `fablewick-book export` of a book of 100 pages of a text and 20 pictures
// each, to an EPUB and to one web page, as a parent runs it: the whole
// process from start to exit, the book read, every screen walked and
// written out, the file on the disk. Counters: the wall time and the peak
// resident memory, and the bytes written.
//
// fablewick-book is found beside the build's benchmarks, or in FABLEWICK_BOOK.
#include "ProcessRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

std::string bookText(int pages, int pictures)
{
    std::mt19937 rng(static_cast<unsigned>(pages));
    static char const* const names[] = { "DogIcon", "CatIcon", "SunIcon", "TreeIcon", "FishIcon", "CarIcon", "DragonIcon", "RocketIcon" };
    std::string s = "<book>\n  <title>A Hundred Pages</title>\n  <author>Class 2B</author>\n  <color>blue</color>\n  <pages>\n";
    for (int n = 1; n <= pages; ++n) {
        std::string const tag = std::to_string(n);
        s += "    <" + tag + ">\n      <Text>\n        <x>519</x>\n        <y>25</y>\n        <text>Once upon a time, on page " + tag
            + ", a dog &amp; a cat met.\nThey walked to the sea and back again.</text>\n      </Text>\n";
        for (int i = 0; i < pictures; ++i) {
            std::string const name = names[rng() % 8];
            s += "      <" + name + ">\n        <x>" + std::to_string(rng() % 480) + "</x>\n        <y>" + std::to_string(rng() % 340)
                + "</y>\n        <scaleX>1.25</scaleX>\n        <scaleY>1.25</scaleY>\n        <rotation>" + std::to_string(int(rng() % 24) * 15 - 165)
                + "</rotation>\n      </" + name + ">\n";
        }
        s += "    </" + tag + ">\n";
    }
    return s + "  </pages>\n</book>\n";
}

void exportProcess(benchmark::State& state, char const* suffix)
{
    QString const tool = qEnvironmentVariableIsSet("FABLEWICK_BOOK") ? qEnvironmentVariable("FABLEWICK_BOOK")
                                                                       : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../fablewick-book"));
    if (!QFileInfo(tool).isExecutable()) {
        state.SkipWithError("fablewick-book not found: build it, or set FABLEWICK_BOOK");
        return;
    }
    QTemporaryDir dir;
    std::string const text = bookText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QString const book = dir.filePath(QStringLiteral("book.xml"));
    QString const out = dir.filePath(QStringLiteral("book.") + QLatin1String(suffix));
    QFile f(book);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        state.SkipWithError("the book could not be written");
        return;
    }
    f.close();
    ProcessRun sum;
    for (auto _ : state) {
        ProcessRun r = runProcess({ tool.toStdString(), "export", book.toStdString(), out.toStdString() });
        if (!r.ok) {
            state.SkipWithError("fablewick-book export failed");
            return;
        }
        sum.ms += r.ms;
        sum.peakMiB = std::max(sum.peakMiB, r.peakMiB);
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["exportMs"] = sum.ms / n;
    state.counters["peakMiB"] = sum.peakMiB;
    state.counters["bytesOut"] = static_cast<double>(QFileInfo(out).size());
}

void ExportEpub(benchmark::State& state)
{
    exportProcess(state, "epub");
}
void ExportHtml(benchmark::State& state)
{
    exportProcess(state, "html");
}

// Target: under a second each for 100 pages of 20 pictures.
BENCHMARK(ExportEpub)->Args({ 100, 20 })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ExportHtml)->Args({ 100, 20 })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}
