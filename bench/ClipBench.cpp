// SPDX-License-Identifier: MIT
// Opening a book as a child does: the app on an offscreen stage, a second
// of looking at the cover (24 ticks, as the window paints them), then OPEN
// and every tick until the next screen has been painted for the first time:
// the page editor after the edit clip, page 1 after the read clip. Each tick
// advances the display and paints the area that changed into a 1024 × 600
// raster on one thread, as the window does.
//
//   OpenBook/0   a new book's cover preview, OPEN, the edit clip, the editor
//   OpenBook/1   a book's cover in the reader, OPEN, the read clip, page 1
//
// The counters give the mean and the slowest frame from OPEN on, beside the
// tick of the display (24 a second) they must fit in, and their ratio.
#include "AppSetup.h"
#include "BenchSupport.h"
#include "BookReader.h"
#include "CoverCreator.h"
#include "art/OpeningClip.h"
#include "harness/HeadlessApp.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

QByteArray const book = "<book><title>The Dragon Who Loved Socks</title><author>Mia</author><color>green</color><pages><1>"
                        "<Text><x>519</x><y>25</y><text>Once upon a time</text></Text>"
                        "<SunIcon><x>300</x><y>60</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></SunIcon>"
                        "</1></pages></book>";

void OpenBook(benchmark::State& state)
{
    bool const reading = state.range(0) != 0;
    AppSetup::init();
    double slowest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rt::Art::clearCaches();
        HeadlessApp run;
        run.start();
        QImage frame(rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied);
        auto paint = [&] { paintLikeTheWindow(run.stage, frame, run.stage.dirtyRect()); };
        auto tick = [&] {
            run.ticks(1);
            paint();
        };
        auto click = [&](rt::DisplayObjectPtr const& o) {
            run.click(o);
            paint();
        };
        paintLikeTheWindow(run.stage, frame, QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
        rt::DisplayObjectPtr open;
        if (reading) {
            run.readBook(book, QStringLiteral("read"), QStringLiteral("/b.xml"));
            paint();
            if (auto reader = run.reader())
                open = reader->openBtn();
        } else {
            run.createBook(QStringLiteral("green"));
            paint();
            open = HeadlessApp::find(*run.app->coverMngr(), QStringLiteral("OpenCloud"), HeadlessApp::Search::Children);
        }
        for (int i = 0; i < rt::Stage::FramesPerSecond; ++i)
            tick();
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        click(open);
        double ms = t.nsecsElapsed() / 1e6;
        // 40 ticks bring the clip to its last frame, on which the next screen
        // takes over and is painted; one more for good measure.
        for (int i = 0; i <= OpeningClip::Frames; ++i) {
            slowest = std::max(slowest, ms), total += ms, ++frames;
            if (qEnvironmentVariableIsSet("FABLEWICK_BENCH_FRAMES"))
                std::fprintf(stderr, "tick %d: %.1f ms\n", i, ms);
            t.restart();
            tick();
            ms = t.nsecsElapsed() / 1e6;
        }
        slowest = std::max(slowest, ms), total += ms, ++frames;
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        run.stop();
        state.ResumeTiming();
    }
    double const tickMs = 1000.0 / rt::Stage::FramesPerSecond;
    state.counters["meanFrameMs"] = total / frames;
    state.counters["slowestFrameMs"] = slowest;
    state.counters["tickMs"] = tickMs;
    state.counters["slowestPerTick"] = slowest / tickMs;
}
BENCHMARK(OpenBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}
