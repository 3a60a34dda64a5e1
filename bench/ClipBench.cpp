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
// tick of the display (24 a second) they must fit in, and their ratio; then
// the next screen's first frame: its time, the share of the settled
// frame's pixels it lacks (lackedPct), and the ticks until it is settled,
// every picture at full quality (settleTicks, the slowest of them in
// settleSlowestMs).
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
#include <functional>

namespace {

QByteArray const book = "<book><title>The Dragon Who Loved Socks</title><author>Mia</author><color>green</color><pages><1>"
                        "<Text><x>519</x><y>25</y><text>Once upon a time</text></Text>"
                        "<SunIcon><x>300</x><y>60</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></SunIcon>"
                        "</1></pages></book>";

void OpenBook(benchmark::State& state)
{
    bool const reading = state.range(0) != 0;
    AppSetup::init();
    double slowest = 0, total = 0, firstMs = 0, lacked = 0, settleSlowest = 0;
    int frames = 0, settleTicks = 0;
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
        // The clip, to see the tick on which the next screen takes over.
        std::weak_ptr<rt::DisplayObject> clip;
        std::function<void(rt::DisplayObjectPtr const&)> findClip = [&](rt::DisplayObjectPtr const& o) {
            if (std::dynamic_pointer_cast<OpeningClip>(o))
                clip = o;
            if (auto c = std::dynamic_pointer_cast<rt::Container>(o))
                for (int i = 0; i < c->numChildren(); ++i)
                    findClip(c->childAt(i));
        };
        findClip(run.stage.root());
        QImage first;
        // 40 ticks bring the clip to its last frame, on which the next screen
        // takes over and is painted; one more for good measure.
        for (int i = 0; i <= OpeningClip::Frames; ++i) {
            slowest = std::max(slowest, ms), total += ms, ++frames;
            if (qEnvironmentVariableIsSet("FABLEWICK_BENCH_FRAMES"))
                std::fprintf(stderr, "tick %d: %.1f ms\n", i, ms);
            t.restart();
            tick();
            ms = t.nsecsElapsed() / 1e6;
            if (first.isNull() && !clip.lock()) {
                first = frame.copy();
                firstMs = std::max(firstMs, ms);
                break;
            }
        }
        slowest = std::max(slowest, ms), total += ms, ++frames;
        state.PauseTiming();
        settleTicks = std::max(settleTicks, ticksToSettle(run.stage, frame, &settleSlowest));
        lacked = std::max(lacked, lackedShare(first, frame));
        state.ResumeTiming();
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
    state.counters["firstFrameMs"] = firstMs;
    state.counters["lackedPct"] = 100 * lacked;
    state.counters["settleTicks"] = settleTicks;
    state.counters["settleSlowestMs"] = settleSlowest;
}
BENCHMARK(OpenBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}
