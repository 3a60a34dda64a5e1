// SPDX-License-Identifier: MIT
#include "runtime/FocusRing.h"
#include "runtime/Stage.h"

#include <QImage>
#include <QKeyEvent>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

using namespace rt;

static void PrintTo(QString const& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A rectangle that is hit wherever it lies, and remembers the keys and the
// wheel that reach it when it takes them.
class Spot : public Container {
public:
    static std::shared_ptr<Spot> create(QString name, QRectF rect, bool tabStop)
    {
        auto s = std::shared_ptr<Spot>(new Spot(rect));
        s->setName(std::move(name));
        s->setTabStop(tabStop);
        return s;
    }
    QRectF contentBounds() const override { return m_rect; }
    bool keyEvent(QKeyEvent* e) override
    {
        if (!takesKeys)
            return false;
        keys << QKeySequence(e->key()).toString();
        return true;
    }
    bool wheelEvent(QPointF delta) override
    {
        if (!takesKeys)
            return false;
        wheeled += delta;
        return true;
    }

    bool takesKeys { false };
    QStringList keys;
    QPointF wheeled;

private:
    explicit Spot(QRectF rect)
        : m_rect(rect)
    {
    }
    QRectF m_rect;
};

bool press(Stage& stage, int key, Qt::KeyboardModifiers mods = {})
{
    QKeyEvent e(QEvent::KeyPress, key, mods);
    return stage.keyPress(&e);
}

QString focusName(Stage const& stage)
{
    auto f = stage.focus();
    return f ? f->name() : QStringLiteral("-");
}

class TabFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.setClock([this] { return now; });
        // Behind the dialog: a stop that Tab must not reach while it is up.
        behind = Spot::create("behind", { 0, 0, 1024, 600 }, true);
        stage.root()->addChild(behind);
        dialog = Spot::create("dialog", { 100, 100, 800, 400 }, false);
        dialog->setFocusScope(true);
        a = Spot::create("a", { 120, 120, 100, 100 }, true);
        hidden = Spot::create("hidden", { 240, 120, 100, 100 }, true);
        hidden->setVisible(false);
        group = Spot::create("group", { 0, 0, 0, 0 }, false);
        b = Spot::create("b", { 360, 120, 100, 100 }, true);
        c = Spot::create("c", { 480, 120, 100, 100 }, true);
        dialog->addChild(a);
        dialog->addChild(hidden);
        dialog->addChild(group);
        group->addChild(b);
        dialog->addChild(c);
        stage.root()->addChild(dialog);
        for (auto const& s : { a, b, c })
            bindings.push_back(s->clicked.connect([this, name = s->name()](PointerEvent const&) { clicks << name; }));
    }

    std::int64_t now { 0 };
    Stage stage;
    std::shared_ptr<Spot> behind, dialog, a, hidden, group, b, c;
    QStringList clicks;
    std::vector<Connection> bindings;
};

TEST_F(TabFocusTest, TabGoesRoundTheStopsOfTheTopmostScopeInTheOrderOfTheTree)
{
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(press(stage, Qt::Key_Tab));
        seen << focusName(stage);
    }
    EXPECT_EQ(seen, QStringList({ "a", "b", "c", "a" }));
    EXPECT_TRUE(stage.focusShown());
    // Back the other way, with Shift+Tab as keyboards send it and as it is written.
    EXPECT_TRUE(press(stage, Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(focusName(stage), "c");
    EXPECT_TRUE(press(stage, Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_EQ(focusName(stage), "b");

    // Without the scope, the whole stage's stops.
    stage.root()->removeChild(dialog);
    EXPECT_EQ(focusName(stage), "-");
    EXPECT_TRUE(press(stage, Qt::Key_Tab));
    EXPECT_EQ(focusName(stage), "behind");
}

TEST_F(TabFocusTest, ReturnOrSpacePressTheFocusedStopAndAPointerPressHidesTheFocus)
{
    press(stage, Qt::Key_Tab);
    press(stage, Qt::Key_Tab);
    EXPECT_TRUE(press(stage, Qt::Key_Return));
    EXPECT_TRUE(press(stage, Qt::Key_Space));
    EXPECT_TRUE(press(stage, Qt::Key_Enter));
    EXPECT_EQ(clicks, QStringList({ "b", "b", "b" }));

    // A stop that refuses presses just now is not pressed by keys either.
    b->holdPresses();
    EXPECT_FALSE(press(stage, Qt::Key_Return));
    EXPECT_EQ(clicks.size(), 3);
    now += Stage::PressGuardMs + 1;

    int told = 0;
    auto watch = stage.focusChanged.connect([&] { ++told; });
    stage.click({ 530, 170 });
    EXPECT_FALSE(stage.focusShown());
    EXPECT_EQ(focusName(stage), "c");
    EXPECT_GE(told, 1);
    // With nothing focused, Return and Space press nothing.
    stage.setFocus(nullptr);
    EXPECT_FALSE(press(stage, Qt::Key_Return));
    EXPECT_EQ(clicks, QStringList({ "b", "b", "b", "c" }));
}

TEST_F(TabFocusTest, KeysGoUpFromTheFocusOrToTheScopeAndTheWheelUpFromThePointer)
{
    // Nothing focused: the scope hears them.
    dialog->takesKeys = true;
    EXPECT_TRUE(press(stage, Qt::Key_Escape));
    EXPECT_EQ(dialog->keys, QStringList({ "Esc" }));
    // Focused: the focused object first, then up its ancestors.
    stage.setFocus(b);
    group->takesKeys = true;
    EXPECT_TRUE(press(stage, Qt::Key_Down));
    EXPECT_EQ(group->keys, QStringList({ "Down" }));
    // One that takes it keeps Tab from moving focus.
    EXPECT_TRUE(press(stage, Qt::Key_Tab));
    EXPECT_EQ(focusName(stage), "b");
    group->takesKeys = false;
    dialog->takesKeys = false;
    EXPECT_FALSE(press(stage, Qt::Key_Escape));
    // What has focus behind the scope hears nothing while it is up.
    stage.setFocus(behind);
    behind->takesKeys = true;
    dialog->takesKeys = true;
    EXPECT_TRUE(press(stage, Qt::Key_Up));
    EXPECT_TRUE(behind->keys.isEmpty());
    EXPECT_EQ(dialog->keys.last(), "Up");
    dialog->takesKeys = false;

    EXPECT_FALSE(stage.wheel({ 410, 170 }, { 0, 60 }));
    dialog->takesKeys = true;
    EXPECT_TRUE(stage.wheel({ 410, 170 }, { 0, 60 }));
    EXPECT_EQ(dialog->wheeled, QPointF(0, 60));
}

TEST_F(TabFocusTest, TheRingFollowsTheFocusInItsParentOnlyWhileFocusIsShown)
{
    auto ring = FocusRing::create({ Qt::red, 4, 8, 6 });
    dialog->addChild(ring);
    stage.setFocus(a);
    EXPECT_TRUE(ring->ringRect().isEmpty());
    // Hidden, it needs no tick: the app may sleep.
    EXPECT_TRUE(ring->enterFrame.isEmpty());
    press(stage, Qt::Key_Tab);
    EXPECT_FALSE(ring->enterFrame.isEmpty());
    EXPECT_EQ(focusName(stage), "b");
    EXPECT_EQ(ring->ringRect(), QRectF(354, 114, 112, 112));
    // It moves with what it is round.
    group->setY(50);
    stage.tick();
    EXPECT_EQ(ring->ringRect(), QRectF(354, 164, 112, 112));
    // Not a thing the pointer hits, and gone once the pointer is used.
    EXPECT_NE(stage.hitTest({ 356, 166 }), ring);
    stage.click({ 170, 170 });
    EXPECT_TRUE(ring->ringRect().isEmpty());
    EXPECT_TRUE(ring->enterFrame.isEmpty());
    // Focus outside its parent: none.
    stage.setFocusByKeys(behind);
    EXPECT_TRUE(ring->ringRect().isEmpty());
}

// A container may be tabbed by place, rows from the top and left to right,
// whatever its stacking order; the arrows go round as Tab does; the stage's
// own ring lies round the focused stop while keys moved it, and gives way
// to a ring of the stop's own screen.
TEST(TabFocusByPlace, ReadingOrderArrowsAndTheStagesRing)
{
    Stage stage;
    auto screen = Spot::create("screen", { 0, 0, 1024, 600 }, false);
    screen->setTabsInReadingOrder(true);
    stage.root()->addChild(screen);
    // Stacked bottom row first; "right" sits a few pixels lower than "left".
    for (auto const& [name, rect] : { std::pair { "bottom", QRectF(10, 500, 100, 60) }, std::pair { "right", QRectF(600, 14, 100, 60) },
             std::pair { "left", QRectF(10, 6, 100, 60) } })
        screen->addChild(Spot::create(name, rect, true));
    QStringList order;
    for (auto const& o : stage.tabStops())
        order << o->name();
    EXPECT_EQ(order, QStringList({ "left", "right", "bottom" }));

    stage.setFocusLook({ Qt::red, 4, 8, 6 });
    EXPECT_TRUE(stage.focusRingRect().isEmpty());
    struct Step {
        int key;
        char const* focused;
    };
    for (auto const& s : { Step { Qt::Key_Right, "left" }, Step { Qt::Key_Down, "right" }, Step { Qt::Key_Left, "left" }, Step { Qt::Key_Up, "bottom" } }) {
        ASSERT_TRUE(press(stage, s.key));
        EXPECT_EQ(focusName(stage), s.focused);
    }
    EXPECT_EQ(stage.focusRingRect(), QRectF(4, 494, 112, 72));
    QImage const shot = stage.renderToImage(1.0);
    EXPECT_EQ(shot.pixelColor(50, 494), QColor(Qt::red));
    screen->addChild(FocusRing::create({ Qt::blue, 4, 8, 6 }));
    stage.tick();
    EXPECT_TRUE(stage.focusRingRect().isEmpty());
}

}
