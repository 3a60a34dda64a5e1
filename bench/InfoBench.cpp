// SPDX-License-Identifier: MIT
// `fablewick-book info` as a parent or a script runs it, the whole process
// from start to exit, on a book file of N pages of a text and 20 pictures,
// beside its anchor in the same iterations: a process that parses the same
// bytes with pugixml and visits every element (pugixml-walk, built beside
// this benchmark where pugixml is installed), and the same info read by the
// app itself on a stage no window shows (fablewick-book-app), as info read
// before it had a reader of its own. Counters: the wall time and the peak
// resident memory of each, and the ratios of info's to pugixml's.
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

// The file, and the same with its page elements named p1, p2, ... (pugixml
// takes no names made of digits).
std::pair<std::string, std::string> bookText(int pages)
{
    std::mt19937 rng(static_cast<unsigned>(pages));
    static char const* const pictures[] = { "DogIcon", "CatIcon", "SunIcon", "TreeIcon", "FishIcon", "CarIcon" };
    std::string s = "<book>\n  <title>My Book</title>\n  <author>My Name</author>\n  <color>blue</color>\n  <pages>\n";
    for (int n = 1; n <= pages; ++n) {
        std::string const tag = std::to_string(n);
        s += "    <" + tag + ">\n      <Text>\n        <x>519</x>\n        <y>25</y>\n        <text>Once upon a time, on page " + tag
            + ", a dog &amp; a cat met.</text>\n      </Text>\n";
        for (int i = 0; i < 20; ++i) {
            std::string const name = pictures[rng() % 6];
            s += "      <" + name + ">\n        <x>" + std::to_string(rng() % 480) + "</x>\n        <y>" + std::to_string(rng() % 340)
                + "</y>\n        <scaleX>1.25</scaleX>\n        <scaleY>1.25</scaleY>\n        <rotation>" + std::to_string(int(rng() % 24) * 15 - 165)
                + "</rotation>\n      </" + name + ">\n";
        }
        s += "    </" + tag + ">\n";
    }
    s += "  </pages>\n</book>\n";
    std::string p;
    p.reserve(s.size() + static_cast<std::size_t>(pages) * 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        p += s[i];
        if ((s[i] == '<' || (s[i] == '/' && i > 0 && s[i - 1] == '<')) && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')
            p += 'p';
    }
    return { s, p };
}

void InfoProcess(benchmark::State& state)
{
    QString const tool = qEnvironmentVariableIsSet("FABLEWICK_BOOK") ? qEnvironmentVariable("FABLEWICK_BOOK")
                                                                       : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../fablewick-book"));
    QString const walk = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pugixml-walk"));
    if (!QFileInfo(tool).isExecutable()) {
        state.SkipWithError("fablewick-book not found: build it, or set FABLEWICK_BOOK");
        return;
    }
    bool const anchored = QFileInfo(walk).isExecutable();
    QString const appTool = QFileInfo(tool).dir().filePath(QStringLiteral("fablewick-book-app"));
    bool const withApp = QFileInfo(appTool).isExecutable();
    QTemporaryDir dir;
    auto const [ours, theirs] = bookText(static_cast<int>(state.range(0)));
    QString const book = dir.filePath(QStringLiteral("book.xml")), pugiBook = dir.filePath(QStringLiteral("pugi.xml"));
    for (auto const& [path, text] : { std::pair { book, ours }, std::pair { pugiBook, theirs } }) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
            state.SkipWithError("the book could not be written");
            return;
        }
    }
    ProcessRun sum, anchor, app;
    for (auto _ : state) {
        ProcessRun r = runProcess({ tool.toStdString(), "info", book.toStdString() });
        if (!r.ok) {
            state.SkipWithError("fablewick-book info failed");
            return;
        }
        sum.ms += r.ms;
        sum.peakMiB = std::max(sum.peakMiB, r.peakMiB);
        if (withApp) {
            ProcessRun a = runProcess({ appTool.toStdString(), "info", book.toStdString() });
            app.ms += a.ms;
            app.peakMiB = std::max(app.peakMiB, a.peakMiB);
        }
        if (anchored) {
            ProcessRun a = runProcess({ walk.toStdString(), pugiBook.toStdString() });
            anchor.ms += a.ms;
            anchor.peakMiB = std::max(anchor.peakMiB, a.peakMiB);
        }
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["infoMs"] = sum.ms / n;
    state.counters["infoPeakMiB"] = sum.peakMiB;
    state.counters["bytes"] = static_cast<double>(ours.size());
    if (withApp) {
        state.counters["appMs"] = app.ms / n;
        state.counters["appPeakMiB"] = app.peakMiB;
    }
    if (anchored) {
        state.counters["pugixmlMs"] = anchor.ms / n;
        state.counters["pugixmlPeakMiB"] = anchor.peakMiB;
        state.counters["timeRatio"] = anchor.ms > 0 ? sum.ms / anchor.ms : 0;
        state.counters["memoryRatio"] = anchor.peakMiB > 0 ? sum.peakMiB / anchor.peakMiB : 0;
    }
}
BENCHMARK(InfoProcess)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}
