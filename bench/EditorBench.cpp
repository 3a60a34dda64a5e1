// SPDX-License-Identifier: MIT
// The page editor under load, driven through the stage as a child drives it:
// a new book made with Create, a colour and OPEN, its first page filled with
// pictures of every kind at seeded random places, scales and turns. Each
// step is timed with the repaint of the region it dirtied, as the window
// paints it before the next frame (one frame is 1/24 s, about 42 ms).
//
//   Plus/N, Rotate/N, Delete/N   one click of the control on a page of N
//                                pictures, and its repaint
//   DragStep/N                   one pointer move of a drag of the topmost
//                                picture, and its repaint
//   Frame/N                      a whole editor frame, every raster cached
//   StoryKey/S                   a letter typed and taken back in the
//                                page's text box holding story S of the
//                                stories table (0: one line; 2: fourteen
//                                lines, shrunk; 7: emoji), with the
//                                repaints; beside it the same keys in a
//                                plain field of the box's size that fits
//                                nothing (ourMs, plainMs a key, and ratio)
#include "BenchSupport.h"
#include "Fablewick.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "art/StoryFit.h"
#include "harness/Stories.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "harness/HeadlessApp.h"
#include "runtime/Stage.h"
#include "toolbar/RightBar.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

namespace {

class Editor {
public:
    explicit Editor(int pictures)
    {
        PageEditor::pages.assign(1, nullptr);
        PageEditor::pageNum = 1;
        run.start();
        run.openNewBook(Catalog::colours().front().key);

        std::mt19937 rng(11);
        std::uniform_real_distribution<double> x(60, 460), y(60, 340), turn(-180, 180);
        std::uniform_int_distribution<int> steps(0, 15);
        auto page = PageEditor::currentPage();
        QStringList const& names = Catalog::pictureNames();
        for (int i = 0; i < pictures; ++i)
            page->addChild(picture(names[i % names.size()], x(rng), y(rng), 0.45 + 0.1 * steps(rng), turn(rng)));
        paintAll();
        settleFirstViews(stage);
        paintAll();
    }

    static rt::DisplayObjectPtr picture(QString const& name, double x, double y, double scale, double turn)
    {
        auto p = PictureIcon::create(name);
        p->setPosition(x, y);
        p->setScale(scale);
        p->setRotation(turn);
        return p;
    }
    void click(rt::DisplayObjectPtr const& o) { run.click(o); }
    rt::DisplayObjectPtr control(char const* name) const
    {
        return HeadlessApp::find(*Fablewick::pgedt->rBar(), QString::fromLatin1(name), HeadlessApp::Search::Children);
    }
    PagePicPtr page() const { return PageEditor::currentPage(); }

    // What the window does for each paint: white under the area, then the tree.
    void paint(QRectF const& area) { paintLikeTheWindow(stage, frame, area); }
    void paintAll() { paint(QRectF(0, 0, rt::Stage::Width, rt::Stage::Height)); }
    // Repaints what the last step dirtied; returns its area in pixels.
    double repaint()
    {
        QRectF dirty = stage.dirtyRect().intersected(QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
        if (!dirty.isEmpty())
            paint(dirty);
        return dirty.width() * dirty.height();
    }

    HeadlessApp run;
    rt::Stage& stage { run.stage };
    QImage frame { rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied };
};

void Plus(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    auto plus = e.control("Plus");
    double area = 0;
    for (auto _ : state) {
        e.click(plus);
        area = e.repaint();
        auto top = e.page()->childAt(e.page()->numChildren() - 1);
        if (top->scaleX() > 3) {
            state.PauseTiming();
            top->setScale(0.75);
            e.repaint();
            state.ResumeTiming();
        }
    }
    state.counters["dirtyPx"] = area;
}
BENCHMARK(Plus)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Rotate(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    auto rotate = e.control("Rotate");
    double area = 0;
    for (auto _ : state) {
        e.click(rotate);
        area = e.repaint();
    }
    state.counters["dirtyPx"] = area;
}
BENCHMARK(Rotate)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Delete(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    auto del = e.control("Delete");
    QStringList const& names = Catalog::pictureNames();
    int n = 0;
    double area = 0;
    for (auto _ : state) {
        e.click(del);
        area = e.repaint();
        // Puts a picture back on top, so that the page keeps its size.
        state.PauseTiming();
        e.page()->addChild(Editor::picture(names[n++ % names.size()], 100 + n % 300, 100 + n % 200, 0.95, 30));
        e.repaint();
        state.ResumeTiming();
    }
    state.counters["dirtyPx"] = area;
}
BENCHMARK(Delete)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DragStep(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    // A square on top: pressed at its middle, it is surely what is hit.
    auto top = Editor::picture(QStringLiteral("Square"), 250, 200, 1.05, 15);
    e.page()->addChild(top);
    e.repaint();
    QPointF at = e.page()->localToStage(top->position());
    e.stage.pointerPress(at);
    e.repaint();
    double step = 3, area = 0;
    for (auto _ : state) {
        at += QPointF(step, step / 2);
        step = -step;
        e.stage.pointerMove(at);
        area = e.repaint();
    }
    e.stage.pointerRelease(at);
    if (area == 0)
        state.SkipWithError("the drag moved nothing");
    state.counters["dirtyPx"] = area;
}
BENCHMARK(DragStep)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Frame(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    for (auto _ : state) {
        e.paintAll();
        benchmark::DoNotOptimize(e.frame.constBits());
    }
    if (QByteArray out = qgetenv("FABLEWICK_BENCH_FRAME"); !out.isEmpty())
        e.frame.save(QString::fromLocal8Bit(out));
}
BENCHMARK(Frame)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void StoryKey(benchmark::State& state)
{
    Editor e(0);
    QString const story = Stories::all().at(static_cast<std::size_t>(state.range(0))).text;
    auto text = std::dynamic_pointer_cast<Text>(e.page()->childAt(1));
    e.click(text->field());
    text->setText(story);
    // The anchor: the box as it was before stories shrank, over it.
    auto plain = rt::TextField::create();
    plain->setType(rt::TextField::Type::Input);
    plain->setMultiline(true);
    plain->setWordWrap(true);
    plain->setSize(Text::Width, Text::Height);
    plain->setDefaultTextFormat(StoryFit::format(StoryFit::Size));
    plain->setPosition(text->field()->localToStage({}).x(), text->field()->localToStage({}).y());
    plain->setText(story);
    e.stage.root()->addChild(plain);
    e.paintAll();

    auto keys = [&](std::shared_ptr<rt::TextField> const& field) {
        e.stage.setFocus(field);
        e.repaint();
        auto const t0 = std::chrono::steady_clock::now();
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        e.stage.keyPress(&letter);
        e.repaint();
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        e.stage.keyPress(&back);
        e.repaint();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += keys(text->field());
        theirs += keys(plain);
    }
    if (text->text() != story || plain->text() != story)
        state.SkipWithError("the keys changed the story");
    double const n = 2.0 * static_cast<double>(state.iterations());
    state.counters["ourMs"] = ours / n;
    state.counters["plainMs"] = theirs / n;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(StoryKey)->Arg(0)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}
