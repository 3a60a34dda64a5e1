// SPDX-License-Identifier: MIT
#include "runtime/ArtWarmer.h"

#include "runtime/Art.h"
#include "runtime/Container.h"
#include "runtime/Stage.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace rt {

namespace {

double msSince(QElapsedTimer const& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// What a pass over the trees makes: first every art's proxy, so that the
// trees show whole even if they are shown before the pass is over, then
// each symbol's own raster.
enum class Pass { Proxies, Rasters };

// Renders the rasters of the visible symbols of `tree`, from its `from`-th
// on, while the clock allows, but one a tick at least; returns where it
// stopped, or -1 once every symbol is ready.
int warmTree(DisplayObject const& tree, QTransform const& device, Pass pass, int from, double budgetMs, QElapsedTimer const& clock, bool& progressed)
{
    int at = 0;
    std::vector<DisplayObject const*> todo { &tree };
    while (!todo.empty()) {
        auto const* o = todo.back();
        todo.pop_back();
        if (!o->isVisible())
            continue;
        if (auto const* art = dynamic_cast<ArtSymbol const*>(o)) {
            if (at++ < from)
                continue;
            if (progressed && msSince(clock) >= budgetMs)
                return at - 1;
            if (pass == Pass::Proxies) {
                // Made once per art: a symbol whose art has one costs nothing.
                progressed = art->prepareProxy() || progressed;
                continue;
            }
            progressed = true;
            // The transform from the symbol's parent to the device, with the
            // tree's top at the stage's origin.
            QTransform const toTop = o->parent() ? o->parent()->stageTransform() : QTransform();
            art->prepare(toTop * device);
        } else if (auto const* c = dynamic_cast<Container const*>(o)) {
            for (int i = c->numChildren() - 1; i >= 0; --i)
                todo.push_back(c->childAt(i).get());
        }
    }
    return -1;
}

}

ArtWarmer::ArtWarmer(Stage& stage)
    : m_stage(stage)
{
}

ArtWarmer::~ArtWarmer()
{
    // A symbol still waiting may be shown on another stage: it must be free
    // to wait there.
    for (auto const& w : m_refines)
        if (auto o = w.lock())
            static_cast<ArtSymbol const*>(o.get())->m_refineQueued = false;
}

Connection ArtWarmer::warm(std::vector<std::shared_ptr<DisplayObject const>> const& trees, double budgetMs)
{
    struct Job {
        explicit Job(std::shared_ptr<int> open)
            : open(std::move(open))
        {
            ++*this->open;
        }
        ~Job() { finish(); }
        Job(Job const&) = delete;
        Job& operator=(Job const&) = delete;
        void finish()
        {
            if (!done)
                --*open;
            done = true;
        }
        std::vector<std::weak_ptr<DisplayObject const>> trees;
        Pass pass { Pass::Proxies };
        int starved { 0 };
        std::size_t tree { 0 };
        int from { 0 };
        std::shared_ptr<int> open;
        bool done { false };
    };
    auto job = std::make_shared<Job>(m_openJobs);
    for (auto const& t : trees)
        job->trees.push_back(t);
    m_stage.wake();
    return m_ahead.connect([this, job, asked = budgetMs] {
        QElapsedTimer clock;
        clock.start();
        double budgetMs = asked < 0 ? m_aheadLeftMs : std::min(asked, m_aheadLeftMs);
        // A tick that the frame takes whole leaves the work for the next;
        // but while every frame does, one raster in every few ticks still
        // gets done.
        if (budgetMs <= 0) {
            if (++job->starved < StarvedTicks)
                return;
            budgetMs = 0;
        }
        job->starved = 0;
        // What this job spends, the next one has not.
        struct Spent {
            ~Spent() { left -= msSince(clock); }
            double& left;
            QElapsedTimer const& clock;
        } const spent { m_aheadLeftMs, clock };
        bool progressed = false;
        for (;;) {
            while (job->tree < job->trees.size()) {
                auto const tree = job->trees[job->tree].lock();
                int const at = tree ? warmTree(*tree, m_stage.deviceTransform(), job->pass, job->from, budgetMs, clock, progressed) : -1;
                if (at >= 0) {
                    job->from = at;
                    return;
                }
                ++job->tree;
                job->from = 0;
            }
            if (job->pass == Pass::Rasters)
                break;
            job->pass = Pass::Rasters;
            job->tree = 0;
        }
        job->finish();
    });
}

void ArtWarmer::queueRefine(std::weak_ptr<DisplayObject const> symbol)
{
    m_refines.push_back(std::move(symbol));
    m_stage.wake();
}

double ArtWarmer::setFirstViewBudget(double ms)
{
    return std::exchange(m_firstViewBudgetMs, ms);
}

namespace {

// One clock for the paints' times: a paint is timed from its beginning to
// its end.
qint64 nowNs()
{
    static QElapsedTimer const clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.nsecsElapsed();
}

}

void ArtWarmer::beginFrame()
{
    m_firstViewMs = 0;
    m_paintStartNs = nowNs();
}

void ArtWarmer::endFrame()
{
    m_lastPaintMs = static_cast<double>(nowNs() - m_paintStartNs) / 1e6;
}

void ArtWarmer::tick(double spentMs)
{
    QElapsedTimer clock;
    clock.start();
    // A paint follows only when something changed; it will likely cost what
    // the last one did. A still screen has the whole share to spare.
    double const spare = FrameShareMs - spentMs - (m_stage.isDirty() ? m_lastPaintMs : 0);
    // What first views drew from quick rasters is rendered properly, a
    // part of a tick at a time; then what is about to be shown, in what
    // the frame has left.
    refine(std::max(RefineBudgetMs, spare));
    m_aheadLeftMs = std::max(0.0, spare - msSince(clock));
    m_ahead.emit();
}

int ArtWarmer::refine(double budgetMs)
{
    auto& queue = m_refines;
    if (queue.empty())
        return 0;
    QElapsedTimer clock;
    clock.start();
    std::size_t done = 0;
    for (; done < queue.size(); ++done) {
        if (done > 0 && msSince(clock) >= budgetMs)
            break;
        auto object = queue[done].lock();
        auto const* symbol = static_cast<ArtSymbol const*>(object.get());
        if (!symbol)
            continue;
        symbol->m_refineQueued = false;
        if (!symbol->m_quick)
            continue;
        // Rendered for the transform it was shown under; a symbol moved on
        // since renders its own at its next paint anyway.
        symbol->m_quick = false;
        symbol->ensureRaster(symbol->m_pendingKey);
        const_cast<ArtSymbol*>(symbol)->invalidate();
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(done));
    return static_cast<int>(queue.size());
}

}
