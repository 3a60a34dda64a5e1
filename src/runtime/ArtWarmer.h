// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Signal.h"

#include <memory>
#include <vector>

namespace rt {

class DisplayObject;
class Stage;

// The stage's service that keeps SVG rendering out of the frames, in two
// ways, each a part of every tick (what is on show first):
// - Ahead: warm() renders the rasters that objects about to be shown will
//   need (the next page, the screen that an opening clip leads to), so that
//   their first frame is plain blits.
// - After: a picture that has no raster for its transform yet is drawn at
//   once from a quick one (see ArtSymbol), and its own raster is rendered
//   in the ticks that follow (refine()). A frame spends a bounded time on
//   the quick rasters; a picture past it is drawn from a rough one.
// Every screen reaches it as `stage()->artWarmer()`.
class ArtWarmer {
public:
    // What a tick and the paint after it may take together: a tick is
    // 41.7 ms, and a slow machine's share of the processor comes in slices,
    // so a part of the tick is kept free.
    static constexpr double FrameShareMs = 24;
    // What a tick spends on what first views put off, at the least: the
    // screen on show comes first. Work ahead takes only what is left of
    // the frame's share (one raster at the least, in a tick with any time
    // to spare), so that it fills the still ticks and stays out of the
    // busy ones.
    static constexpr double RefineBudgetMs = 8;
    // A job that had no time to spare for this many ticks does one raster.
    static constexpr int StarvedTicks = 4;
    // A warm job's budget that means: whatever the tick has to spare.
    static constexpr double SpareTime = -1;

    explicit ArtWarmer(Stage& stage);
    ~ArtWarmer();
    ArtWarmer(ArtWarmer const&) = delete;
    ArtWarmer& operator=(ArtWarmer const&) = delete;

    // Renders ahead the rasters that the visible art of `trees` will need
    // once shown at the stage's origin under the device transform of the
    // last paint: first every art's proxy, then tree after tree each
    // symbol's raster, for at most `budgetMs` a tick and never past what
    // the tick's frame leaves, until all are ready or the connection is let
    // go. Trees are held weakly; one that has gone is passed over.
    [[nodiscard]] Connection warm(std::vector<std::shared_ptr<DisplayObject const>> const& trees, double budgetMs = SpareTime);

    // Off, every paint renders what it needs first (still images).
    void setDeferRendering(bool on) { m_defer = on; }
    bool defersRendering() const { return m_defer; }
    // How long a frame may spend making the quick rasters that first views
    // are drawn from (12 ms); a frame always makes one. Returns the budget
    // before.
    double setFirstViewBudget(double ms);
    // Renders the put-off rasters for at most `budgetMs`, each symbol asked
    // to repaint as its raster comes; returns how many are still waiting.
    int refine(double budgetMs);
    int pendingRefines() const { return static_cast<int>(m_refines.size()); }

    // The stage's: a tick's share of the work, what is on show then what
    // comes next, after the tick has spent `spentMs` on its clips and
    // handlers.
    void tick(double spentMs = 0);
    // The stage's: a frame's painting begins, its time for first views
    // anew; and ends, its time kept as the next frame's likely cost.
    void beginFrame();
    void endFrame();

    // The symbols': whether the frame may still make a quick raster, the
    // time one took, and a symbol drawn from one that waits for its own.
    bool mayMakeFirstView() const { return m_firstViewMs <= 0 || m_firstViewMs < m_firstViewBudgetMs; }
    void spentOnFirstView(double ms) { m_firstViewMs += ms; }
    void queueRefine(std::weak_ptr<DisplayObject const> symbol);
    // Whether a warm job or a refine is still to do: the stage ticks for it.
    bool isBusy() const { return !m_refines.empty() || *m_openJobs > 0; }

private:
    Stage& m_stage;
    Signal<> m_ahead;
    bool m_defer { true };
    double m_firstViewMs { 0 };
    double m_lastPaintMs { 0 };
    double m_aheadLeftMs { 0 };
    qint64 m_paintStartNs { 0 };
    double m_firstViewBudgetMs { 12 };
    std::vector<std::weak_ptr<DisplayObject const>> m_refines;
    // The warm jobs neither done nor let go; shared with the jobs, which
    // may outlive the warmer in a connection held elsewhere.
    std::shared_ptr<int> m_openJobs { std::make_shared<int>(0) };
};

}
