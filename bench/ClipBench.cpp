// SPDX-License-Identifier: MIT
// Playing a book-opening clip as the window does: on each of its 40 ticks
// the clip advances one frame and the area that changed is painted again
// into a 1024 × 600 raster on one thread, from OPEN to the frame the next
// screen takes over on.
//
//   ClipPlay/0   the edit clip, over the preview's background
//   ClipPlay/1   the read clip
//
// Beside each, the steady frame it has to fit in: one tick of the display
// (24 a second). The counters give the mean and the slowest frame and their
// ratio to that tick.
#include "AppSetup.h"
#include "BenchSupport.h"
#include "art/OpeningClip.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void ClipPlay(benchmark::State& state)
{
    bool const reading = state.range(0) != 0;
    double slowest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rt::Stage stage;
        QImage frame(rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied);
        auto full = rt::Art::make(QStringLiteral("FullBG"));
        full->setPosition(-2, 0);
        stage.root()->addChild(full);
        paintLikeTheWindow(stage, frame, QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
        state.ResumeTiming();
        // OPEN: the clip made, its cover given its lines, and shown.
        QElapsedTimer t;
        t.start();
        auto clip = OpeningClip::create(QStringLiteral("green"), reading);
        clip->showCover(QStringLiteral("The Dragon Who Loved Socks"), QStringLiteral("Mia"));
        clip->setPosition(OpeningClip::PlacedAt.x(), OpeningClip::PlacedAt.y());
        stage.root()->addChild(clip);
        paintLikeTheWindow(stage, frame, stage.dirtyRect());
        double ms = t.nsecsElapsed() / 1e6;
        if (qEnvironmentVariableIsSet("FABLEWICK_BENCH_FRAMES"))
            std::fprintf(stderr, "frame 1: %.1f ms\n", ms);
        for (int tick = 1; tick < OpeningClip::Frames; ++tick) {
            slowest = std::max(slowest, ms), total += ms, ++frames;
            t.restart();
            stage.tick();
            paintLikeTheWindow(stage, frame, stage.dirtyRect());
            ms = t.nsecsElapsed() / 1e6;
            if (qEnvironmentVariableIsSet("FABLEWICK_BENCH_FRAMES"))
                std::fprintf(stderr, "frame %d: %.1f ms\n", tick + 1, ms);
        }
        slowest = std::max(slowest, ms), total += ms, ++frames;
        benchmark::DoNotOptimize(frame.constBits());
    }
    double const tickMs = 1000.0 / rt::Stage::FramesPerSecond;
    state.counters["meanFrameMs"] = total / frames;
    state.counters["slowestFrameMs"] = slowest;
    state.counters["tickMs"] = tickMs;
    state.counters["slowestPerTick"] = slowest / tickMs;
}
BENCHMARK(ClipPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}
