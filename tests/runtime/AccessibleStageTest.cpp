// SPDX-License-Identifier: MIT
// The stage as a screen reader is shown it: which objects, in what order,
// with what roles and names, and what their presses do.
#include "runtime/AccessibleStage.h"

#include "runtime/LabelLayer.h"
#include "runtime/PushButton.h"
#include "runtime/Stage.h"
#include "runtime/StageWindow.h"
#include "runtime/TextField.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// A rectangle that draws and is hit wherever it lies.
class Box : public DisplayObject {
public:
    static std::shared_ptr<Box> create(QRectF rect) { return std::shared_ptr<Box>(new Box(rect)); }
    QRectF contentBounds() const override { return m_rect; }

private:
    explicit Box(QRectF rect)
        : m_rect(rect)
    {
    }
    QRectF m_rect;
};

std::shared_ptr<Box> namedBox(QRectF rect, QString const& name)
{
    auto b = Box::create(rect);
    b->setAccessibleRole(AccessibleRole::Button);
    b->setAccessibleName(name);
    return b;
}

class AccessibleStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.setClock([this] { return now; });
        window = std::make_unique<StageWindow>(stage);
        window->resize(Stage::Width, Stage::Height);
    }
    AccessibleStage& shown() const { return window->accessibleStage(); }
    QStringList names() const
    {
        QStringList out;
        for (auto const& o : shown().objects())
            out << o->accessibleName();
        return out;
    }
    QAccessibleInterface* root() const { return QAccessible::queryAccessibleInterface(window.get()); }

    std::int64_t now { 0 };
    Stage stage;
    std::unique_ptr<StageWindow> window;
};

TEST_F(AccessibleStageTest, RolesAndNamesOfTheRuntimesObjects)
{
    TextFormat f;
    f.size = 20;
    // A button with a shadowed label: its words once.
    auto look = Container::create();
    look->addChild(Box::create({ 0, 0, 120, 40 }));
    look->addChild(LabelLayer::create("Go on", f));
    look->addChild(LabelLayer::create("Go on", f));
    auto button = PushButton::create(look, nullptr, nullptr, nullptr);
    auto input = TextField::create();
    input->setType(TextField::Type::Input);
    input->setText("typed");
    auto display = TextField::create();
    display->setText("shown");
    auto empty = TextField::create();
    auto label = LabelLayer::create("label", f);
    auto art = Box::create({ 0, 0, 10, 10 });

    struct Case {
        DisplayObjectPtr object;
        AccessibleRole role;
        QString name;
    };
    Case const cases[] = {
        { button, AccessibleRole::Button, "Go on" },
        { input, AccessibleRole::EditableText, "" },
        { display, AccessibleRole::StaticText, "shown" },
        { empty, AccessibleRole::None, "" },
        { label, AccessibleRole::StaticText, "label" },
        { art, AccessibleRole::None, "" },
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.object->accessibleRole(), c.role) << c.name.toStdString();
        EXPECT_EQ(c.object->accessibleName(), c.name);
    }
    // What the app sets wins.
    button->setAccessibleName("Onward");
    art->setAccessibleRole(AccessibleRole::Graphic);
    EXPECT_EQ(button->accessibleName(), "Onward");
    EXPECT_EQ(art->accessibleRole(), AccessibleRole::Graphic);
    label->setAccessibleRole(AccessibleRole::None);
    EXPECT_EQ(label->accessibleRole(), AccessibleRole::None);
}

TEST_F(AccessibleStageTest, ReadingOrderGoesByRowsAndLeavesWhatIsNotSeen)
{
    // Put on the stage in a jumble: a row of three along the top, a tall
    // bar down the right, a panel at the left below the row, a row along the
    // bottom; and what cannot be seen.
    struct Item {
        QRectF rect;
        char const* name;
    };
    Item const items[] = {
        { { 10, 500, 100, 50 }, "bottom left" },
        { { 900, 0, 120, 480 }, "side bar" },
        { { 300, 10, 100, 50 }, "top middle" },
        { { 10, 12, 100, 50 }, "top left" },
        { { 10, 100, 800, 300 }, "panel" },
        { { 600, 8, 100, 50 }, "top right" },
        { { 500, 505, 100, 50 }, "bottom right" },
    };
    for (auto const& i : items)
        stage.root()->addChild(namedBox(i.rect, i.name));
    auto hidden = namedBox({ 20, 200, 50, 50 }, "hidden");
    hidden->setVisible(false);
    stage.root()->addChild(hidden);
    auto clear = namedBox({ 20, 200, 50, 50 }, "clear");
    clear->setAlpha(0);
    stage.root()->addChild(clear);
    auto offStage = namedBox({ 2000, 200, 50, 50 }, "off the stage");
    stage.root()->addChild(offStage);
    // Under the panel, wholly: covered.
    auto covered = namedBox({ 20, 150, 50, 50 }, "covered");
    stage.root()->addChildAt(covered, 0);
    // Only a corner of it lies out from under the panel: seen.
    auto peeking = namedBox({ 790, 380, 40, 40 }, "peeking");
    stage.root()->addChildAt(peeking, 0);

    EXPECT_EQ(names(), QStringList({ "top left", "top middle", "top right", "panel", "peeking", "side bar", "bottom left", "bottom right" }));

    // Held in a container that reads in order, the same read as held.
    auto inOrder = Container::create();
    for (auto const& i : items)
        inOrder->addChild(namedBox(i.rect, i.name));
    inOrder->setReadsInOrder(true);
    while (stage.root()->numChildren() > 0)
        stage.root()->removeChildAt(0);
    stage.root()->addChild(inOrder);
    QStringList held;
    for (auto const& i : items)
        held << i.name;
    EXPECT_EQ(names(), held);
}

TEST_F(AccessibleStageTest, APressTapsWhereATapReachesAndNowhereElse)
{
    Connections connections;
    auto button = namedBox({ 100, 100, 80, 40 }, "Go");
    int clicks = 0;
    connections += button->clicked.connect([&](PointerEvent const&) { ++clicks; });
    stage.root()->addChild(button);
    stage.pointerMove({ 5, 5 });
    auto* iface = shown().interfaceOf(button);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // The pointer goes back where the mouse is.
    EXPECT_EQ(stage.pointerPosition(), QPointF(5, 5));

    // A button that refuses presses refuses this one too.
    button->holdPresses();
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    now += 1000;

    // Covered by a sheet that takes taps, it is neither shown nor pressed.
    auto sheet = Box::create({ 0, 0, Stage::Width, Stage::Height });
    stage.root()->addChild(sheet);
    EXPECT_TRUE(shown().objects().empty());
    EXPECT_FALSE(shown().press(button));
    EXPECT_EQ(clicks, 1);
    // A sheet that only shows, letting taps through, still hides it.
    sheet->setMouseEnabled(false);
    EXPECT_TRUE(shown().objects().empty());
    stage.root()->removeChild(sheet);
    EXPECT_TRUE(shown().press(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(AccessibleStageTest, AnObjectKeepsItsInterfaceWhileOnTheStage)
{
    auto a = namedBox({ 10, 10, 50, 50 }, "A");
    auto b = namedBox({ 100, 10, 50, 50 }, "B");
    stage.root()->addChild(a);
    stage.root()->addChild(b);
    ASSERT_EQ(root()->childCount(), 2);
    auto* first = root()->child(0);
    EXPECT_EQ(first->text(QAccessible::Name), "A");
    EXPECT_EQ(root()->child(0), first);
    EXPECT_EQ(shown().interfaceOf(a), first);
    QAccessible::Id id = QAccessible::uniqueId(first);

    stage.root()->removeChild(a);
    EXPECT_FALSE(first->isValid());
    ASSERT_EQ(root()->childCount(), 1);
    EXPECT_EQ(root()->child(0)->text(QAccessible::Name), "B");
    // Let go of after the questions of the moment.
    EXPECT_EQ(QAccessible::accessibleInterface(id), first);
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    // Back on the stage, it has a new one; the window going takes it.
    stage.root()->addChild(a);
    auto* again = shown().interfaceOf(a);
    ASSERT_NE(again, nullptr);
    QAccessible::Id againId = QAccessible::uniqueId(again);
    window.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(againId), nullptr);
}


class ScreenReaderFocusTest : public AccessibleStageTest {
protected:
    // As the platform's bridge does when a screen reader comes. What Qt
    // then sends it, the window tests hear (tests/e2e/window).
    void SetUp() override
    {
        AccessibleStageTest::SetUp();
        QAccessible::setActive(true);
    }
    void TearDown() override { QAccessible::setActive(false); }
    static std::shared_ptr<Container> screen(QStringList const& controls)
    {
        auto c = Container::create();
        int x = 10;
        for (QString const& name : controls) {
            auto b = namedBox({ double(x), 10, 80, 50 }, name);
            b->setTabStop(true);
            c->addChild(b);
            x += 100;
        }
        return c;
    }
    QString readerFocus() const
    {
        auto o = shown().readerFocus();
        return o ? o->accessibleName() : QString();
    }
};

TEST_F(ScreenReaderFocusTest, ItGoesToTheFirstControlOfAScreenThatComesWithoutTheKeysFocusOrTheRing)
{
    stage.setFocusLook({});
    auto menu = screen({ "Create", "Load" });
    stage.root()->addChild(menu);
    shown().checkNow();
    EXPECT_EQ(readerFocus(), "Create");
    EXPECT_TRUE(root()->child(0)->state().focused);
    EXPECT_EQ(root()->focusChild(), root()->child(0));
    // The keys' focus and the ring stay as they were: nothing, unseen.
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_TRUE(stage.focusRingRect().isEmpty());

    // A tap elsewhere leaves it where it is.
    stage.click({ 900, 500 });
    shown().checkNow();
    EXPECT_EQ(readerFocus(), "Create");

    // The next screen: its first control.
    stage.root()->removeChild(menu);
    stage.root()->addChild(screen({ "Title", "Back" }));
    shown().checkNow();
    EXPECT_EQ(readerFocus(), "Title");

    // Tab goes where it always goes first, and the screen reader with it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    ASSERT_TRUE(stage.keyPress(&tab));
    ASSERT_TRUE(stage.keyPress(&tab));
    EXPECT_EQ(stage.focus()->accessibleName(), "Back");
    EXPECT_EQ(readerFocus(), "Back");
}

TEST_F(ScreenReaderFocusTest, AnAlertTakesItAndSoDoesAPagesTextPointedAt)
{
    stage.root()->addChild(screen({ "Save" }));
    shown().checkNow();
    TextFormat f;
    f.size = 20;
    auto note = LabelLayer::create("Saved!", f);
    note->setPosition(400, 300);
    note->setAccessibleRole(AccessibleRole::Alert);
    stage.root()->addChild(note);
    shown().checkNow();
    EXPECT_EQ(readerFocus(), "Saved!");
    // Gone: back to the control.
    stage.root()->removeChild(note);
    shown().checkNow();
    EXPECT_EQ(readerFocus(), "Save");

    // A page's text, pointed at after each turn: a paragraph, read by its
    // name.
    auto page = TextField::create();
    page->setSize(300, 300);
    page->setPosition(500, 100);
    page->setText("Once upon a time");
    page->setAccessibleRole(AccessibleRole::Paragraph);
    stage.root()->addChild(page);
    stage.pointScreenReaderAt(page);
    EXPECT_EQ(readerFocus(), "Once upon a time");
    auto* iface = shown().interfaceOf(page);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Paragraph);
    EXPECT_TRUE(iface->state().focused);
    EXPECT_EQ(iface->textInterface()->text(0, -1), "Once upon a time");
    EXPECT_EQ(root()->focusChild(), iface);
    // Pointed at again with the next page's text: told of as a new object,
    // since a screen reader speaks a focus that comes.
    QAccessible::Id const first = QAccessible::uniqueId(iface);
    page->setText("The end of the walk");
    stage.pointScreenReaderAt(page);
    auto* again = shown().interfaceOf(page);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(QAccessible::uniqueId(again), first);
    EXPECT_EQ(again->text(QAccessible::Name), "The end of the walk");
    EXPECT_TRUE(again->state().focused);
    // A Tab takes it back to the controls.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    ASSERT_TRUE(stage.keyPress(&tab));
    EXPECT_EQ(readerFocus(), "Save");
    EXPECT_FALSE(again->state().focused);
}

}
