// SPDX-License-Identifier: MIT
// The book reader at scale.
//
//   TurnPage/200      Page next onto a page of 200 pictures that has never
//                     been shown (clearPage, pageBuilder, then the first
//                     paint of the whole screen, every picture rendered from
//                     its SVG): must stay within one tick, 1/24 s
//                     (with the share of the settled frame it lacks,
//                     lackedPct, and the ticks until every picture is at full
//                     quality, settleTicks)
//   ReadAlong/200
//                     a child reading along: a book of pages of 200
//                     pictures each, Page next a third of a second (8 ticks)
//                     after the turn before, every tick painted as the
//                     window paints it; the first frame of each page, what
//                     it lacks, the ticks until the page is complete, and
//                     the slowest of those ticks, beside the tick
//   TurnPageSeen/200  the same onto a page shown before, its rasters cached
//   TurnPageBuild/200 the reader's own share: clearPage and pageBuilder alone
//   ColdTurnAgainstSeen/200
//                     a cold turn right after a turn, beside the same turn
//                     once the page has been seen, and their ratio
//   ExportPdf/100     `fablewick-book export` of a book of 100 pages with 20
//                     pictures each to a PDF, the whole process from start to
//                     exit, as a teacher runs it: must stay under 2 s. The
//                     tool is found beside the build's benchmarks, or in
//                     FABLEWICK_BOOK
#include "BenchSupport.h"
#include "BookReader.h"
#include "Icons/Items.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "harness/HeadlessApp.h"
#include "runtime/Stage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

namespace {

// Places, scales and turns as the editor leaves them: scale in steps of 0.1,
// rotation in steps of 15 degrees, anywhere on the left-hand page.
struct Scatter {
    explicit Scatter(unsigned seed)
        : rng(seed)
    {
    }
    double x() { return std::uniform_real_distribution<double>(0, 460)(rng); }
    double y() { return std::uniform_real_distribution<double>(0, 380)(rng); }
    double scale() { return 0.5 + 0.1 * double(rng() % 11); }
    double rotation() { return 15.0 * double(int(rng() % 24) - 11); }
    QString const& picture() { return Catalog::pictureNames()[int(rng() % Catalog::pictureNames().size())]; }
    std::mt19937 rng;
};

QByteArray bookText(int pages, int picturesPerPage, unsigned seed)
{
    Scatter s(seed);
    QString out = QStringLiteral("<book><title>Bench</title><author>Bench</author><color>blue</color><pages>");
    for (int n = 1; n <= pages; ++n) {
        out += QStringLiteral("<%1><Text><x>519</x><y>25</y><text>Page %1 of a long story.</text></Text>").arg(n);
        for (int i = 0; i < picturesPerPage; ++i) {
            double sc = s.scale();
            out += QStringLiteral("<%1Icon><x>%2</x><y>%3</y><scaleX>%4</scaleX><scaleY>%4</scaleY><rotation>%5</rotation></%1Icon>")
                       .arg(s.picture())
                       .arg(s.x())
                       .arg(s.y())
                       .arg(sc)
                       .arg(s.rotation());
        }
        out += QStringLiteral("</%1>").arg(n);
    }
    out += QStringLiteral("</pages></book>");
    return out.toUtf8();
}

// The app with a book of two pages read for the reader, on page 1.
class Reading {
public:
    explicit Reading(int pictures, int pages = 2)
        : m_pictures(pictures)
    {
        run.start();
        run.readBook(bookText(pages, pictures, 11), QStringLiteral("read"));
        reader = run.reader();
        if (reader) {
            reader->openBook();
            reader->stopVideo();
        }
        frame.fill(Qt::white);
        paint();
        settleFirstViews(stage);
        paint();
    }
    // Page 2 gets pictures that no one has drawn yet.
    void freshPageTwo()
    {
        auto page = PageEditor::page(2);
        while (page->numChildren() > 2)
            page->removeChildAt(2);
        Scatter s(m_seed++);
        for (int i = 0; i < m_pictures; ++i) {
            auto p = Items::makeReadOnlyPicture(s.picture());
            p->setPosition(s.x(), s.y());
            p->setScale(s.scale());
            p->setRotation(s.rotation());
            page->addChild(p);
        }
    }

    // What the window does after a page turn: the whole screen again.
    void paint() { paintLikeTheWindow(stage, frame, QRectF(0, 0, rt::Stage::Width, rt::Stage::Height)); }

    HeadlessApp run;
    rt::Stage& stage { run.stage };
    std::shared_ptr<BookReader> reader;
    QImage frame { rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied };

private:
    int m_pictures;
    unsigned m_seed { 100 };
};

void TurnPage(benchmark::State& state)
{
    Reading r(static_cast<int>(state.range(0)));
    if (!r.reader) {
        state.SkipWithError("the book did not open");
        return;
    }
    double lacked = 0;
    int settleTicks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        r.reader->prevPageF();
        r.freshPageTwo();
        r.paint();
        state.ResumeTiming();
        r.reader->nextPageF();
        r.paint();
        benchmark::DoNotOptimize(r.frame.constBits());
        state.PauseTiming();
        QImage const first = r.frame.copy();
        settleTicks = std::max(settleTicks, ticksToSettle(r.stage, r.frame));
        r.paint();
        lacked = std::max(lacked, lackedShare(first, r.frame));
        state.ResumeTiming();
    }
    state.counters["pictures"] = r.reader->numChildren() - BookReader::FixedChildren;
    state.counters["lackedPct"] = 100 * lacked;
    state.counters["settleTicks"] = settleTicks;
}
BENCHMARK(TurnPage)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same turn after the page before has been on show for a second: the
// reader has rendered the next page's pictures in its idle ticks.
void TurnPageAfterReading(benchmark::State& state)
{
    Reading r(static_cast<int>(state.range(0)));
    if (!r.reader) {
        state.SkipWithError("the book did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        r.reader->prevPageF();
        r.freshPageTwo();
        r.paint();
        for (int i = 0; i < rt::Stage::FramesPerSecond; ++i)
            r.stage.tick();
        state.ResumeTiming();
        r.reader->nextPageF();
        r.paint();
        benchmark::DoNotOptimize(r.frame.constBits());
    }
}
BENCHMARK(TurnPageAfterReading)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ReadAlong(benchmark::State& state)
{
    constexpr int Pages = 6;
    constexpr int TicksBetweenTurns = 8;
    double const tickMs = 1000.0 / rt::Stage::FramesPerSecond;
    double firstMs = 0, firstTotal = 0, lacked = 0, slowestTick = 0, completeMs = 0;
    int turns = 0, completeTicks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rt::Art::clearCaches();
        Reading r(static_cast<int>(state.range(0)), Pages);
        if (!r.reader) {
            state.SkipWithError("the book did not open");
            return;
        }
        auto tick = [&] {
            r.stage.tick();
            paintLikeTheWindow(r.stage, r.frame, r.stage.dirtyRect());
        };
        for (int i = 0; i < TicksBetweenTurns; ++i)
            tick();
        state.ResumeTiming();
        for (int page = 2; page <= Pages; ++page) {
            QElapsedTimer t;
            t.start();
            r.reader->nextPageF();
            r.paint();
            double const ms = t.nsecsElapsed() / 1e6;
            firstMs = std::max(firstMs, ms), firstTotal += ms, ++turns;
            QImage const first = r.frame.copy();
            // Ticks as the window ticks them until the page is complete.
            int ticks = 0;
            while (r.stage.artWarmer().pendingRefines() > 0 || r.stage.isDirty()) {
                t.restart();
                tick();
                slowestTick = std::max(slowestTick, t.nsecsElapsed() / 1e6);
                ++ticks;
            }
            completeTicks = std::max(completeTicks, ticks);
            if (qEnvironmentVariableIsSet("FABLEWICK_BENCH_FRAMES"))
                std::fprintf(stderr, "page %d: first frame %.1f ms, complete after %d ticks\n", page, ms, ticks);
            completeMs = std::max(completeMs, ms + ticks * tickMs);
            state.PauseTiming();
            r.paint();
            lacked = std::max(lacked, lackedShare(first, r.frame));
            state.ResumeTiming();
            // The rest of the third of a second: the child reads.
            for (int i = ticks + 1; i < TicksBetweenTurns; ++i) {
                t.restart();
                tick();
                slowestTick = std::max(slowestTick, t.nsecsElapsed() / 1e6);
            }
        }
        state.PauseTiming();
        r.run.stop();
        state.ResumeTiming();
    }
    state.counters["tickMs"] = tickMs;
    state.counters["firstFrameMs"] = firstMs;
    state.counters["meanFirstFrameMs"] = turns ? firstTotal / turns : 0;
    state.counters["firstPerTick"] = firstMs / tickMs;
    state.counters["lackedPct"] = 100 * lacked;
    state.counters["completeTicks"] = completeTicks;
    state.counters["completeMs"] = completeMs;
    state.counters["slowestTickMs"] = slowestTick;
    state.counters["slowestTickPerTick"] = slowestTick / tickMs;
}
BENCHMARK(ReadAlong)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

// The ticks in which the next page is rendered ahead: none may take more
// than a small part of a tick.
void WarmTick(benchmark::State& state)
{
    Reading r(static_cast<int>(state.range(0)));
    if (!r.reader) {
        state.SkipWithError("the book did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        r.reader->prevPageF();
        r.freshPageTwo();
        r.paint();
        state.ResumeTiming();
        r.stage.tick();
    }
}
BENCHMARK(WarmTick)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TurnPageSeen(benchmark::State& state)
{
    Reading r(static_cast<int>(state.range(0)));
    if (!r.reader) {
        state.SkipWithError("the book did not open");
        return;
    }
    r.reader->nextPageF();
    r.paint();
    settleFirstViews(r.stage);
    r.paint();
    for (auto _ : state) {
        state.PauseTiming();
        r.reader->prevPageF();
        r.paint();
        state.ResumeTiming();
        r.reader->nextPageF();
        r.paint();
        benchmark::DoNotOptimize(r.frame.constBits());
    }
}
BENCHMARK(TurnPageSeen)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A cold turn right after a turn, beside its anchor in the same
// iterations: the same turn onto that page once it has been seen. Times
// are per turn, the paint included; `ratio` is the cold one over the seen.
void ColdTurnAgainstSeen(benchmark::State& state)
{
    Reading r(static_cast<int>(state.range(0)));
    if (!r.reader) {
        state.SkipWithError("the book did not open");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double cold = 0, seen = 0;
    for (auto _ : state) {
        r.reader->prevPageF();
        r.freshPageTwo();
        r.paint();
        auto t0 = Clock::now();
        r.reader->nextPageF();
        r.paint();
        auto t1 = Clock::now();
        // Seen: its pictures' own rasters made, as a moment on screen makes them.
        settleFirstViews(r.stage);
        r.reader->prevPageF();
        r.paint();
        auto t2 = Clock::now();
        r.reader->nextPageF();
        r.paint();
        auto t3 = Clock::now();
        cold += std::chrono::duration<double, std::milli>(t1 - t0).count();
        seen += std::chrono::duration<double, std::milli>(t3 - t2).count();
        benchmark::DoNotOptimize(r.frame.constBits());
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["coldMs"] = cold / n;
    state.counters["seenMs"] = seen / n;
    state.counters["ratio"] = seen > 0 ? cold / seen : 0;
}
BENCHMARK(ColdTurnAgainstSeen)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

// The reader's own share of a cold turn: clearPage and pageBuilder, no paint.
void TurnPageBuild(benchmark::State& state)
{
    Reading r(static_cast<int>(state.range(0)));
    if (!r.reader) {
        state.SkipWithError("the book did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        r.reader->prevPageF();
        r.freshPageTwo();
        state.ResumeTiming();
        r.reader->nextPageF();
    }
}
BENCHMARK(TurnPageBuild)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

QString toolPath()
{
    QString const fromEnv = qEnvironmentVariable("FABLEWICK_BOOK");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../fablewick-book"));
}

void ExportPdf(benchmark::State& state)
{
    QString const tool = toolPath();
    if (!QFileInfo(tool).isExecutable()) {
        state.SkipWithError("fablewick-book not found: build it, or set FABLEWICK_BOOK");
        return;
    }
    QTemporaryDir dir;
    QString const book = dir.filePath(QStringLiteral("book.xml"));
    QString const pdf = dir.filePath(QStringLiteral("book.pdf"));
    {
        QFile f(book);
        if (!f.open(QIODevice::WriteOnly) || f.write(bookText(int(state.range(0)), 20, 5)) < 0) {
            state.SkipWithError("cannot write the book");
            return;
        }
    }
    for (auto _ : state) {
        QProcess p;
        p.start(tool, { QStringLiteral("export"), book, pdf });
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["MiB"] = double(QFileInfo(pdf).size()) / (1 << 20);
}
BENCHMARK(ExportPdf)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}
