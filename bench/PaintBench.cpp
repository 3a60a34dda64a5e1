// SPDX-License-Identifier: MIT
// Painting a page of the editor: the screen backdrops, the page and its
// pictures of mixed art at seeded random places, rotations and scales, into
// a 1024 × 600 raster image on one thread.
//
//   Frame        a whole frame once every raster is cached (the steady state)
//   DenseFrame   the steady frame on a screen of device pixel ratio 2
//   ColdFrame    a whole frame right after the caches were dropped: every
//                picture rendered from its SVG again
//   FirstFrameAgainstSteady/200/K
//                the first frame after the caches were dropped, beside the
//                steady frame that follows, and their ratio; K=1 with the
//                backdrops rendered again first, so that only the pictures
//                are new, K=0 with nothing rendered; with the share of the
//                settled frame's pixels that the first lacks (lackedPct)
//                and the ticks it takes to settle (settleTicks)
//   DragStep     one picture moved a few pixels, and only the dirty area
//                painted again, as the window does during a drag; on a page
//                of 200 and of 1,000 pictures
//   Memory/N     the resident memory after painting a page of N pictures;
//                run each alone (--benchmark_filter=Memory/1000) for a
//                figure that earlier runs have not inflated
//
// FABLEWICK_BENCH_FRAME=out.png saves the frame that Frame paints, to look at.
#include "AppSetup.h"
#include "BenchSupport.h"
#include "Icons/PictureIcon.h"
#include "book/Catalog.h"
#include "book/PagePic.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

namespace {

// The editor's stack: both backdrops under the page at (10, 88).
class Page {
public:
    explicit Page(int pictures, unsigned seed = 7, double ratio = 1)
        : frame(QSize(rt::Stage::Width, rt::Stage::Height) * ratio, QImage::Format_ARGB32_Premultiplied)
    {
        frame.setDevicePixelRatio(ratio);
        auto full = rt::Art::make(QStringLiteral("FullBG"));
        full->setPosition(-2, 0);
        stage.root()->addChild(full);
        auto editor = rt::Art::make(QStringLiteral("PageEditorBG"));
        editor->setPosition(-2, 0);
        stage.root()->addChild(editor);
        page->setPosition(10, 88);
        stage.root()->addChild(page);

        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> x(11, 504), y(0, 420), turn(-180, 180), size(0.5, 1.5);
        QStringList const& names = Catalog::pictureNames();
        for (int i = 0; i < pictures; ++i) {
            auto item = PictureIcon::create(names[i % names.size()]);
            item->setPosition(x(rng), y(rng));
            item->setScale(size(rng));
            item->setRotation(turn(rng));
            page->addChild(item);
        }
        frame.fill(Qt::white);
    }

    // What the window does for each paint: white under the area, then the tree.
    void paint(QRectF const& area) { paintLikeTheWindow(stage, frame, area); }
    void paintAll() { paint(QRectF(0, 0, rt::Stage::Width, rt::Stage::Height)); }
    // The first paint and the moment after it, once what it drew quickly
    // has been rendered properly: the steady state.
    void settle()
    {
        paintAll();
        settleFirstViews(stage);
        paintAll();
    }

    rt::Stage stage;
    std::shared_ptr<PagePic> page = PagePic::create();
    // As the window's backing store: device pixels at the screen's ratio.
    QImage frame;
};

void Frame(benchmark::State& state)
{
    Page page(static_cast<int>(state.range(0)));
    page.settle();
    for (auto _ : state) {
        page.paintAll();
        benchmark::DoNotOptimize(page.frame.constBits());
    }
    state.counters["rasters"] = rt::Art::rasterCount();
    state.counters["rasterMiB"] = double(rt::Art::rasterBytes()) / (1 << 20);
    if (QByteArray out = qgetenv("FABLEWICK_BENCH_FRAME"); !out.isEmpty())
        page.frame.save(QString::fromLocal8Bit(out));
}
BENCHMARK(Frame)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The steady frame on a screen of device pixel ratio 2: the rasters are made
// at the device's pixels, four times as many to blit.
void DenseFrame(benchmark::State& state)
{
    Page page(static_cast<int>(state.range(0)), 7, 2);
    page.settle();
    for (auto _ : state) {
        page.paintAll();
        benchmark::DoNotOptimize(page.frame.constBits());
    }
    state.counters["rasterMiB"] = double(rt::Art::rasterBytes()) / (1 << 20);
}
BENCHMARK(DenseFrame)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ColdFrame(benchmark::State& state)
{
    Page page(static_cast<int>(state.range(0)));
    page.paintAll();
    for (auto _ : state) {
        rt::Art::clearCaches();
        page.paintAll();
        benchmark::DoNotOptimize(page.frame.constBits());
    }
}
BENCHMARK(ColdFrame)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first frame of a page whose pictures have no raster yet (caches
// dropped), beside its anchor in the same iterations: the steady frame that
// follows it. `ratio` is the first over the steady.
void FirstFrameAgainstSteady(benchmark::State& state)
{
    Page page(static_cast<int>(state.range(0)));
    page.paintAll();
    using Clock = std::chrono::steady_clock;
    double first = 0, steady = 0, lacked = 0;
    int settleTicks = 0;
    bool const backdropsKept = state.range(1) != 0;
    for (auto _ : state) {
        rt::Art::clearCaches();
        // As when the editor shows a page of pictures it has not shown
        // before: its backdrops, which are rendered once and kept, are
        // there already.
        if (backdropsKept) {
            page.page->setVisible(false);
            page.paintAll();
            page.page->setVisible(true);
        }
        auto t0 = Clock::now();
        page.paintAll();
        auto t1 = Clock::now();
        // Steady: every picture's own raster made, as the ticks after a
        // first view make them.
        QImage const shown = page.frame.copy();
        settleTicks = std::max(settleTicks, ticksToSettle(page.stage, page.frame));
        page.paintAll();
        lacked = std::max(lacked, lackedShare(shown, page.frame));
        auto t2 = Clock::now();
        page.paintAll();
        auto t3 = Clock::now();
        first += std::chrono::duration<double, std::milli>(t1 - t0).count();
        steady += std::chrono::duration<double, std::milli>(t3 - t2).count();
        benchmark::DoNotOptimize(page.frame.constBits());
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["firstMs"] = first / n;
    state.counters["steadyMs"] = steady / n;
    state.counters["ratio"] = steady > 0 ? first / steady : 0;
    state.counters["lackedPct"] = 100 * lacked;
    state.counters["settleTicks"] = settleTicks;
}
BENCHMARK(FirstFrameAgainstSteady)->Args({ 200, 0 })->Args({ 200, 1 })->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void DragStep(benchmark::State& state)
{
    Page page(static_cast<int>(state.range(0)));
    page.settle();
    // The topmost picture, as a drag leaves it.
    auto picture = page.page->childAt(page.page->numChildren() - 1);
    double step = 3;
    double area = 0;
    for (auto _ : state) {
        picture->setPosition(picture->x() + step, picture->y() + step / 2);
        step = -step;
        QRectF dirty = page.stage.dirtyRect();
        area = dirty.width() * dirty.height();
        page.paint(dirty);
        benchmark::DoNotOptimize(page.frame.constBits());
    }
    state.counters["dirtyPx"] = area;
}
BENCHMARK(DragStep)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray const& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void Memory(benchmark::State& state)
{
    double before = residentMiB();
    for (auto _ : state) {
        auto page = std::make_unique<Page>(static_cast<int>(state.range(0)));
        page->settle();
        state.counters["rssMiB"] = residentMiB();
        state.counters["rssGrowthMiB"] = residentMiB() - before;
        state.counters["rasters"] = rt::Art::rasterCount();
        state.counters["rasterMiB"] = double(rt::Art::rasterBytes()) / (1 << 20);
    }
}
BENCHMARK(Memory)->Arg(1)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}
