// SPDX-License-Identifier: MIT
#include "runtime/Stage.h"

#include "runtime/Clip.h"

#include <QKeyEvent>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace rt;

// Readable failures for texts and lists of texts.
static void PrintTo(QString const& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A rectangle that is hit wherever it lies; optionally it takes focus.
class Box : public DisplayObject {
public:
    static std::shared_ptr<Box> create(QString name, QRectF rect, bool focusable = false)
    {
        auto b = std::shared_ptr<Box>(new Box(rect, focusable));
        b->setName(std::move(name));
        return b;
    }
    QRectF contentBounds() const override { return m_rect; }
    bool acceptsFocus() const override { return m_focusable; }
    void focusChanged(bool focused) override { focusLog << QString::fromLatin1(focused ? "in:" : "out:") + name(); }
    bool keyEvent(QKeyEvent* e) override
    {
        typed += e->text();
        return true;
    }

    static inline QStringList focusLog;
    QString typed;

private:
    Box(QRectF rect, bool focusable)
        : m_rect(rect)
        , m_focusable(focusable)
    {
    }
    QRectF m_rect;
    bool m_focusable;
};

ContainerPtr named(QString name)
{
    auto c = Container::create();
    c->setName(std::move(name));
    return c;
}

// Pointer events as "pressed:panel<-a", naming who hears and the target.
struct Log {
    QStringList lines;
    Connections connections;
    void watch(DisplayObjectPtr const& o)
    {
        DisplayObject* raw = o.get(); // the object owns its signals
        auto add = [this, raw](char const* what) {
            return [this, raw, what](PointerEvent const& e) {
                lines << QString::fromLatin1(what) + u':' + raw->name() + QStringLiteral("<-") + e.target->name();
            };
        };
        connections += o->pressed.connect(add("pressed"));
        connections += o->released.connect(add("released"));
        connections += o->clicked.connect(add("clicked"));
        connections += o->over.connect(add("over"));
        connections += o->out.connect(add("out"));
    }
    QStringList take()
    {
        QStringList out;
        std::swap(out, lines);
        return out;
    }
};

// screen ⊃ panel ⊃ { a, b }, side by side; the panel lies at (100, 100).
class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box::focusLog.clear();
        panel->setPosition(100, 100);
        b->setX(200);
        panel->addChild(a);
        panel->addChild(b);
        screen->addChild(panel);
        stage.root()->addChild(screen);
        for (auto const& o : { DisplayObjectPtr(screen), DisplayObjectPtr(panel), DisplayObjectPtr(a), DisplayObjectPtr(b) })
            log.watch(o);
    }
    static QPointF centreOf(DisplayObjectPtr const& o) { return o->parent()->localToStage(o->bounds().center()); }

public:
    Stage stage;
    Log log;
    ContainerPtr screen = named(QStringLiteral("screen"));
    ContainerPtr panel = named(QStringLiteral("panel"));
    std::shared_ptr<Box> a = Box::create(QStringLiteral("a"), QRectF(0, 0, 100, 100));
    std::shared_ptr<Box> b = Box::create(QStringLiteral("b"), QRectF(0, 0, 100, 100));
};

struct HitCase {
    char const* what;
    std::function<void(StageTest&, Box&, Box&)> arrange;
    QPointF at;
    char const* expected; // the name of what is hit, or "" for nothing
};

class HitTest : public StageTest, public ::testing::WithParamInterface<HitCase> { };

TEST_P(HitTest, FindsTheDeepestObjectThatDrawsThere)
{
    // `back` lies under the panel's branch, covering the left half.
    auto back = Box::create(QStringLiteral("back"), QRectF(0, 0, 512, 600));
    stage.root()->addChildAt(back, 0);
    GetParam().arrange(*this, *a, *back);
    auto hit = stage.hitTest(GetParam().at);
    EXPECT_EQ(hit ? hit->name() : QString(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTest,
    ::testing::Values(
        HitCase { "onTop", [](StageTest&, Box&, Box&) { }, { 150, 150 }, "a" },
        HitCase { "beside", [](StageTest&, Box&, Box&) { }, { 50, 50 }, "back" },
        HitCase { "onNothing", [](StageTest&, Box&, Box&) { }, { 800, 50 }, "" },
        HitCase { "invisibleIsSkipped", [](StageTest&, Box& a, Box&) { a.setVisible(false); }, { 150, 150 }, "back" },
        HitCase { "mouseDisabledIsSkipped", [](StageTest&, Box& a, Box&) { a.setMouseEnabled(false); }, { 150, 150 }, "back" },
        HitCase { "mouseDisabledBranch", [](StageTest& t, Box&, Box&) { t.screen->setMouseEnabled(false); }, { 350, 150 }, "back" },
        HitCase { "childrenClosed", [](StageTest& t, Box&, Box&) { t.panel->setMouseChildren(false); }, { 150, 150 }, "back" },
        HitCase { "transparentToAlpha0", [](StageTest&, Box& a, Box&) { a.setAlpha(0); }, { 150, 150 }, "a" },
        HitCase { "scaledToNothing", [](StageTest&, Box& a, Box&) { a.setScale(0); }, { 100, 100 }, "back" },
        HitCase { "parentScaledToNothing", [](StageTest& t, Box&, Box&) { t.panel->setScaleY(0); }, { 100, 100 }, "back" },
        HitCase { "rotatedIntoPlace", [](StageTest&, Box& a, Box&) { a.setRotation(90); }, { 50, 150 }, "a" },
        HitCase { "drawingNothingOnTop", [](StageTest& t, Box&, Box&) {
            auto empty = Container::create();
            empty->setName(QStringLiteral("empty"));
            t.stage.root()->addChild(empty);
        }, { 150, 150 }, "a" },
        HitCase { "backdropBlocks", [](StageTest& t, Box&, Box&) {
            t.stage.root()->addChild(Box::create(QStringLiteral("backdrop"), QRectF(0, 0, 1024, 600)));
        }, { 150, 150 }, "backdrop" }),
    [](auto const& info) { return std::string(info.param.what); });

TEST_F(StageTest, PressReleaseAndClickBubbleFromTheTarget)
{
    stage.click(centreOf(a));
    EXPECT_EQ(log.take(), (QStringList { "over:a<-a", "over:panel<-a", "over:screen<-a",
                              "pressed:a<-a", "pressed:panel<-a", "pressed:screen<-a",
                              "released:a<-a", "released:panel<-a", "released:screen<-a",
                              "clicked:a<-a", "clicked:panel<-a", "clicked:screen<-a" }));
}

TEST_F(StageTest, TheChainIsBuiltBeforeHandlersRun)
{
    Connections connections;
    // Each handler on the target takes it off the stage; its old ancestors
    // hear the event all the same, and nothing is freed under them.
    QPointF onA = centreOf(a);
    stage.pointerMove(onA);
    log.take();
    connections += a->pressed.connect([this](PointerEvent const&) { panel->removeChild(a); });
    stage.pointerPress(onA);
    EXPECT_EQ(log.take(), (QStringList { "pressed:a<-a", "pressed:panel<-a", "pressed:screen<-a" }));
    // The press target has gone: no click. The pointer was left over its
    // parent, which it now leaves.
    stage.pointerRelease(onA);
    EXPECT_EQ(log.take(), (QStringList { "out:panel<-panel", "out:screen<-panel" }));

    QPointF onB = centreOf(b);
    stage.pointerMove(onB);
    log.take();
    connections += b->released.connect([this](PointerEvent const&) { screen->removeChild(panel); });
    stage.pointerPress(onB);
    stage.pointerRelease(onB);
    EXPECT_EQ(log.take(), (QStringList { "pressed:b<-b", "pressed:panel<-b", "pressed:screen<-b",
                              "released:b<-b", "released:panel<-b", "released:screen<-b", "out:screen<-screen" }));
}

TEST_F(StageTest, AClickIsAReleaseOverWhatWasPressed)
{
    // Press on a, release on b: only what holds both hears a click.
    stage.pointerPress(centreOf(a));
    stage.pointerMove(centreOf(b));
    log.take();
    stage.pointerRelease(centreOf(b));
    EXPECT_EQ(log.take(), (QStringList { "released:b<-b", "released:panel<-b", "released:screen<-b",
                              "clicked:panel<-panel", "clicked:screen<-panel" }));

    // Press on a, release on nothing: no click.
    stage.pointerPress(centreOf(a));
    stage.pointerRelease({ 900, 500 });
    for (auto const& line : log.take())
        EXPECT_FALSE(line.startsWith(u"clicked")) << line.toStdString();

    // Out and back in before the release: a click.
    stage.pointerPress(centreOf(a));
    stage.pointerMove({ 900, 500 });
    stage.pointerMove(centreOf(a));
    log.take();
    stage.pointerRelease(centreOf(a));
    EXPECT_TRUE(log.take().contains(QStringLiteral("clicked:a<-a")));

    // A release with no press before it is no click.
    stage.pointerRelease(centreOf(a));
    EXPECT_FALSE(log.take().contains(QStringLiteral("clicked:a<-a")));
}

TEST_F(StageTest, OverAndOutTellOnlyWhatIsEnteredOrLeft)
{
    stage.pointerMove(centreOf(a));
    log.take();
    stage.pointerMove(centreOf(b));
    EXPECT_EQ(log.take(), (QStringList { "out:a<-a", "over:b<-b" }));
    stage.pointerMove({ 900, 500 });
    EXPECT_EQ(log.take(), (QStringList { "out:b<-b", "out:panel<-b", "out:screen<-b" }));

    // The hovered object leaves: the pointer is over its parent, which
    // hears no second over when the pointer moves on to a sibling.
    stage.pointerMove(centreOf(a));
    log.take();
    panel->removeChild(a);
    stage.pointerMove(centreOf(b));
    EXPECT_EQ(log.take(), (QStringList { "over:b<-b" }));
}

TEST_F(StageTest, FocusFollowsPressesAndLeavesWithItsObject)
{
    Connections connections;
    auto f1 = Box::create(QStringLiteral("f1"), QRectF(0, 300, 100, 100), true);
    auto f2 = Box::create(QStringLiteral("f2"), QRectF(200, 300, 100, 100), true);
    screen->addChild(f1);
    screen->addChild(f2);
    int changes = 0;
    connections += stage.focusChanged.connect([&] { ++changes; });

    stage.click(centreOf(f1));
    EXPECT_EQ(stage.focus(), f1);
    EXPECT_TRUE(f1->hasFocus());
    stage.typeText(QStringLiteral("hi"));
    EXPECT_EQ(f1->typed, QStringLiteral("hi"));

    stage.click(centreOf(f2));
    EXPECT_EQ(stage.focus(), f2);
    stage.click(centreOf(f2)); // pressing the focused object again changes nothing
    stage.click(centreOf(a)); // a press on something that takes no focus
    EXPECT_EQ(stage.focus(), nullptr);

    stage.click(centreOf(f1));
    screen->removeChild(f1);
    EXPECT_EQ(stage.focus(), nullptr);
    stage.typeText(QStringLiteral("x"));
    EXPECT_EQ(f1->typed, QStringLiteral("hi"));
    EXPECT_EQ(Box::focusLog, (QStringList { "in:f1", "out:f1", "in:f2", "out:f2", "in:f1", "out:f1" }));
    EXPECT_EQ(changes, 5);

    // Focus is never given to an object off the stage.
    stage.setFocus(f1);
    EXPECT_EQ(stage.focus(), nullptr);
}

// A clip that counts its frames in its name's log.
class CountingClip : public Clip {
public:
    static std::shared_ptr<CountingClip> create(int frames) { return std::shared_ptr<CountingClip>(new CountingClip(frames)); }

private:
    explicit CountingClip(int frames)
        : Clip(frames)
    {
    }
};

TEST_F(StageTest, ATickAdvancesClipsBeforeEnterFrameHandlers)
{
    Connections connections;
    auto clip = CountingClip::create(3);
    screen->addChild(clip);
    QList<int> seen;
    connections += clip->enterFrame.connect([&] { seen << clip->currentFrame(); });
    for (int i = 0; i < 4; ++i)
        stage.tick();
    EXPECT_EQ(seen, (QList<int> { 2, 3, 1, 2 }));
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(stage.tickCount(), 4u);
}

TEST_F(StageTest, ObjectsOffTheStageGetNoTick)
{
    Connections connections;
    auto clip = CountingClip::create(10);
    auto away = named(QStringLiteral("away"));
    away->addChild(clip);
    int calls = 0;
    connections += clip->enterFrame.connect([&] { ++calls; });
    stage.tick();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(calls, 0);

    // One taken off the stage by an earlier handler of the same tick hears
    // nothing more of it.
    screen->addChild(clip);
    connections += a->enterFrame.connect([&] { screen->removeChild(clip); });
    stage.tick();
    EXPECT_EQ(clip->currentFrame(), 2); // clips advance before any handler
    EXPECT_EQ(calls, 0);
}

TEST_F(StageTest, EnterFrameHandlersRemoveThemselves)
{
    Connections connections;
    // An animation of three ticks, which ends by letting go of the tick;
    // another handler on the same object keeps running.
    int frames = 0, other = 0;
    Connection animation;
    animation = a->enterFrame.connect([&] {
        if (++frames == 3)
            animation.disconnect();
    });
    connections += a->enterFrame.connect([&] { ++other; });
    for (int i = 0; i < 5; ++i)
        stage.tick();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(other, 5);
}

// What needs the next tick, each started and ended: the window sleeps once
// nothing does, and wakes in the same frame as anything starts.
TEST_F(StageTest, TicksAreNeededOnlyWhileSomethingMoves)
{
    std::int64_t now = 1000;
    stage.setClock([&] { return now; });
    int wakes = 0;
    Connection wakeWatch = stage.tickWanted.connect([&] { ++wakes; });
    auto clip = CountingClip::create(4);
    auto late = named(QStringLiteral("late"));
    Connection handler, lateHandler, job;
    struct Case {
        char const* what;
        std::function<void()> start, end;
    };
    Case const cases[] = {
        { "a clip on the stage", [&] { screen->addChild(clip); }, [&] { screen->removeChild(clip); } },
        { "an enterFrame handler", [&] { handler = a->enterFrame.connect([] { }); }, [&] { handler.disconnect(); } },
        { "a handler bound off the stage, then put on it",
            [&] {
                lateHandler = late->enterFrame.connect([] { });
                screen->addChild(late);
            },
            [&] { lateHandler.disconnect(); } },
        { "a drag",
            [&] {
                stage.pointerMove(centreOf(a));
                stage.pointerPress(centreOf(a));
                a->startDrag(QRectF(0, 0, 500, 500));
            },
            [&] {
                a->stopDrag();
                stage.pointerRelease(centreOf(a));
            } },
        { "a press guard", [&] { a->holdPresses(); }, [&] { now += Stage::PressGuardMs; } },
        { "a warm job, until it is done", [&] { job = stage.artWarmer().warm({ panel }); }, [&] { stage.tick(); } },
        { "a warm job, until it is let go", [&] { job = stage.artWarmer().warm({ panel }); }, [&] { job.disconnect(); } },
        { "a refine", [&] { stage.artWarmer().queueRefine({}); }, [&] { stage.tick(); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(stage.needsTick());
        wakes = 0;
        c.start();
        EXPECT_GE(wakes, 1);
        EXPECT_TRUE(stage.needsTick());
        c.end();
        EXPECT_FALSE(stage.needsTick());
    }
}

struct DragCase {
    char const* what;
    QRectF bounds;          // in the panel's coordinates
    QPointF pressOffset;    // from the box's position, in stage pixels
    QList<QPointF> moves;   // stage positions of the pointer
    QPointF expected;       // the box's position afterwards
};

class Drag : public StageTest, public ::testing::WithParamInterface<DragCase> { };

TEST_P(Drag, FollowsThePointerWithinItsRectangle)
{
    Connections connections;
    auto const& d = GetParam();
    a->setPosition(50, 50); // on the stage at (150, 150)
    connections += a->pressed.connect([&](PointerEvent const&) { a->startDrag(d.bounds); });
    QPointF start = panel->localToStage(a->position()) + d.pressOffset;
    stage.pointerMove(start);
    stage.pointerPress(start);
    EXPECT_EQ(stage.dragTarget(), a);
    for (QPointF const& p : d.moves)
        stage.pointerMove(p);
    EXPECT_NEAR(a->x(), d.expected.x(), 1e-9);
    EXPECT_NEAR(a->y(), d.expected.y(), 1e-9);
    a->stopDrag();
    stage.pointerMove({ 0, 0 });
    EXPECT_NEAR(a->x(), d.expected.x(), 1e-9);
    EXPECT_EQ(stage.dragTarget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Drag,
    ::testing::Values(
        // The offset between pointer and position is kept: no jump.
        DragCase { "keepsTheOffset", { 0, 0, 400, 400 }, { 30, 20 }, { { 200, 190 } }, { 70, 70 } },
        DragCase { "clampedRightAndDown", { 0, 0, 400, 400 }, { 30, 20 }, { { 900, 700 } }, { 400, 400 } },
        DragCase { "clampedLeftAndUp", { 20, 10, 400, 400 }, { 30, 20 }, { { 0, 0 } }, { 20, 10 } },
        DragCase { "backFromOutside", { 0, 0, 400, 400 }, { 0, 0 }, { { 900, 900 }, { 300, 200 } }, { 200, 100 } },
        // A rectangle narrower than nothing pins that coordinate to the
        // middle of its band; the other one still follows.
        DragCase { "negativeWidth", { 100, 0, -60, 400 }, { 0, 0 }, { { 400, 300 }, { 10, 250 } }, { 70, 150 } },
        DragCase { "negativeHeight", { 0, 100, 400, -20 }, { 0, 0 }, { { 250, 400 } }, { 150, 90 } },
        DragCase { "notANumber", { 0, 0, qQNaN(), 400 }, { 0, 0 }, { { 900, 250 } }, { 800, 150 } }),
    [](auto const& info) { return std::string(info.param.what); });

TEST_F(StageTest, ATapLeavesADraggedObjectWhereItLies)
{
    Connections connections;
    // It lies outside the rectangle of its drag: a press and a release
    // without a move between do not pull it in.
    a->setPosition(50, 50);
    connections += a->pressed.connect([&](PointerEvent const&) { a->startDrag(QRectF(300, 300, 10, 10)); });
    stage.click(centreOf(a));
    EXPECT_EQ(a->position(), QPointF(50, 50));
    stage.pointerRelease(centreOf(a) + QPointF(5, 0)); // a release elsewhere moves it
    EXPECT_EQ(a->position(), QPointF(300, 300));
}

TEST_F(StageTest, AnObjectRemovedMidDragLetsTheDragGo)
{
    Connections connections;
    connections += a->pressed.connect([&](PointerEvent const&) { a->startDrag(QRectF(0, 0, 400, 400)); });
    stage.pointerPress(centreOf(a));
    stage.pointerMove(centreOf(a) + QPointF(10, 10));
    QPointF left = a->position();
    std::weak_ptr<DisplayObject> watch = a;
    panel->removeChild(a);
    EXPECT_EQ(stage.dragTarget(), nullptr);
    a.reset();
    EXPECT_TRUE(watch.expired()); // the stage does not keep it alive
    stage.pointerMove({ 300, 300 });
    stage.pointerRelease({ 300, 300 });
    EXPECT_EQ(left, QPointF(10, 10));
}

TEST_F(StageTest, ADragInAMovedParentUsesTheParentsCoordinates)
{
    Connections connections;
    // A second stage-wide drag: the offset and the rectangle are in the
    // parent's coordinates, whatever its own transform.
    panel->setScale(2);
    a->setPosition(10, 10); // on the stage at (120, 120)
    connections += a->pressed.connect([&](PointerEvent const&) { a->startDrag(QRectF(0, 0, 100, 100)); });
    stage.pointerPress({ 130, 130 });
    stage.pointerMove({ 170, 150 });
    EXPECT_EQ(a->position(), QPointF(30, 20));
}

TEST_F(StageTest, ChangesMarkTheStageDirtyAndSayWhenTheAreaGrows)
{
    Connections connections;
    stage.clearDirty();
    int asks = 0;
    connections += stage.needsPaint.connect([&] { ++asks; });
    a->setPosition(10, 0); // the old place and the new one
    EXPECT_TRUE(stage.isDirty());
    EXPECT_TRUE(stage.dirtyRect().contains(QRectF(100, 100, 110, 100)));
    EXPECT_EQ(asks, 2);
    a->setPosition(5, 0); // inside what is already dirty
    EXPECT_EQ(asks, 2);
    stage.clearDirty();
    EXPECT_FALSE(stage.isDirty());
    auto away = named(QStringLiteral("away"));
    away->addChild(Box::create(QStringLiteral("x"), QRectF(0, 0, 10, 10)));
    EXPECT_FALSE(stage.isDirty()); // off the stage
}

}
