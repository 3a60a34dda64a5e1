// SPDX-License-Identifier: MIT
#include "runtime/Container.h"

#include "runtime/Stage.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <limits>
#include <utility>

using namespace rt;

// Readable failures for texts and lists of texts.
static void PrintTo(QString const& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// An object that draws a rectangle: enough to have a size.
class Box : public DisplayObject {
public:
    // The constructor is private, so a Box comes into being through here, held by a shared pointer
    // as the child lists need.
    static std::shared_ptr<Box> create(QString name, QRectF rect = QRectF(0, 0, 100, 50))
    {
        // std::make_shared could not reach the private constructor, hence the plain new.
        auto b = std::shared_ptr<Box>(new Box(rect));
        b->setName(std::move(name));
        return b;
    }
    // Given in the box's own coordinates, before position, scale and rotation; width() and
    // height() are what the Size tests derive from it.
    QRectF contentBounds() const override { return m_rect; }

private:
    explicit Box(QRectF rect)
        : m_rect(rect)
    {
    }
    QRectF m_rect;
};

ContainerPtr named(QString name)
{
    auto c = Container::create();
    c->setName(std::move(name));
    return c;
}

// The children's names from bottom to top, as "a b c". Reading children() counts as asking for
// them, so calling this on a container with pending children makes them.
QString order(Container const& c)
{
    QStringList names;
    for (auto const& child : c.children())
        names << child->name();
    return names.join(u' ');
}

// A log that handlers write to, as "removed:A" and "added:A".
struct Log {
    QStringList lines;
    Connections connections;
    // Both handlers capture this, so a Log has to stay where it is while they can still run. Watch
    // an object after it is in place, or its first arrival is logged too.
    void watch(DisplayObjectPtr const& o)
    {
        // A shared pointer captured here would sit inside the object's own signal and keep the
        // object alive for good.
        DisplayObject* raw = o.get(); // the object owns its signals
        connections += o->removedFromStage.connect([this, raw] { lines << QStringLiteral("removed:") + raw->name(); });
        connections += o->addedToStage.connect([this, raw] { lines << QStringLiteral("added:") + raw->name(); });
    }
    QString text() const { return lines.join(u' '); }
};

// Four children a, b, c, d, of which a, b and c are in the container.
struct Kids {
    ContainerPtr parent = named(QStringLiteral("parent"));
    ContainerPtr other = named(QStringLiteral("other"));
    ContainerPtr a = named(QStringLiteral("a")), b = named(QStringLiteral("b")), c = named(QStringLiteral("c")), d = named(QStringLiteral("d"));
    Kids()
    {
        // d is left without a parent: it serves as the newcomer in some cases and as the stranger
        // in others.
        parent->addChild(a);
        parent->addChild(b);
        parent->addChild(c);
    }
};

// One operation on a fresh Kids and the order it must leave in parent, bottom to top. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct OrderCase {
    char const* what;
    std::function<void(Kids&)> act;
    char const* expected;
};

class ChildOrder : public ::testing::TestWithParam<OrderCase> { };

// Runs the operation on "a b c", then checks both sides of the link.
TEST_P(ChildOrder, IsAsExpected)
{
    Kids k;
    GetParam().act(k);
    EXPECT_EQ(order(*k.parent), QString::fromUtf8(GetParam().expected));
    // The list and the children's parent pointers are separate state; a move that updated one
    // without the other would pass the order check and fail here.
    for (auto const& child : k.parent->children())
        EXPECT_EQ(child->parent(), k.parent.get());
}

// An index is clamped to what the list allows: 99 becomes 3 and -4 becomes 0. For a child already
// here the index counts in the list without it: setChildIndex(a, 2) takes a out, leaving "b c",
// and puts it in at 2, giving "b c a". A refused operation leaves the order as it was.
INSTANTIATE_TEST_SUITE_P(Operations, ChildOrder,
    ::testing::Values(
        OrderCase { "addOnTop", [](Kids& k) { k.parent->addChild(k.d); }, "a b c d" },
        OrderCase { "insertAtIndex", [](Kids& k) { k.parent->addChildAt(k.d, 1); }, "a d b c" },
        OrderCase { "insertAtCount", [](Kids& k) { k.parent->addChildAt(k.d, 3); }, "a b c d" },
        OrderCase { "insertClampedAbove", [](Kids& k) { k.parent->addChildAt(k.d, 99); }, "a b c d" },
        OrderCase { "insertClampedBelow", [](Kids& k) { k.parent->addChildAt(k.d, -4); }, "d a b c" },
        OrderCase { "removeChild", [](Kids& k) { EXPECT_TRUE(k.parent->removeChild(k.b)); }, "a c" },
        OrderCase { "removeAStranger", [](Kids& k) { EXPECT_FALSE(k.parent->removeChild(k.d)); }, "a b c" },
        OrderCase { "removeChildAt", [](Kids& k) { EXPECT_EQ(k.parent->removeChildAt(0), k.a); }, "b c" },
        OrderCase { "removeChildAtPastTheEnd", [](Kids& k) { EXPECT_EQ(k.parent->removeChildAt(3), nullptr); }, "a b c" },
        OrderCase { "addAgainMovesToTop", [](Kids& k) { EXPECT_TRUE(k.parent->addChild(k.a)); }, "b c a" },
        OrderCase { "addTopAgainKeepsIt", [](Kids& k) { k.parent->addChild(k.c); }, "a b c" },
        OrderCase { "addChildAtOfAChildHere", [](Kids& k) { k.parent->addChildAt(k.c, 0); }, "c a b" },
        OrderCase { "setChildIndexUp", [](Kids& k) { k.parent->setChildIndex(k.a, 2); }, "b c a" },
        OrderCase { "setChildIndexDown", [](Kids& k) { k.parent->setChildIndex(k.c, 0); }, "c a b" },
        OrderCase { "setChildIndexClamped", [](Kids& k) { k.parent->setChildIndex(k.a, 10); }, "b c a" },
        OrderCase { "setChildIndexOfAStranger", [](Kids& k) { k.parent->setChildIndex(k.d, 0); }, "a b c" },
        OrderCase { "addedElsewhereLeaves", [](Kids& k) {
            // Nobody removes b from parent first: joining the other container must take it out of
            // the old one.
            k.other->addChild(k.b);
            EXPECT_EQ(k.b->parent(), k.other.get());
            EXPECT_EQ(order(*k.other), QStringLiteral("b"));
        }, "a c" },
        OrderCase { "refuseItself", [](Kids& k) { EXPECT_FALSE(k.parent->addChild(k.parent)); }, "a b c" },
        OrderCase { "refuseAnAncestor", [](Kids& k) {
            // Builds parent > a > d, so that the refusal is tried with a direct parent and with
            // one two levels up. Accepting either would close the tree into a ring.
            k.a->addChild(k.d);
            EXPECT_FALSE(k.d->addChild(k.parent));
            EXPECT_FALSE(k.a->addChild(k.parent));
            // A refusal must come before anything is changed, so parent has not gained a parent
            // either.
            EXPECT_EQ(k.parent->parent(), nullptr);
        }, "a b c" },
        OrderCase { "refuseNothing", [](Kids& k) { EXPECT_FALSE(k.parent->addChild(nullptr)); }, "a b c" }),
    [](auto const& info) { return std::string(info.param.what); });

// A position outside the list gives null and a stranger's index is -1; neither is an error.
TEST(Container, LooksUpItsChildren)
{
    Kids k;
    EXPECT_EQ(k.parent->numChildren(), 3);
    EXPECT_EQ(k.parent->childAt(1), k.b);
    EXPECT_EQ(k.parent->childAt(3), nullptr);
    EXPECT_EQ(k.parent->childAt(-1), nullptr);
    EXPECT_EQ(k.parent->indexOf(k.c), 2);
    EXPECT_EQ(k.parent->indexOf(k.d), -1);
    // With d below b, contains() has to look deeper than the direct children. A container also
    // counts as containing itself.
    k.b->addChild(k.d);
    EXPECT_TRUE(k.parent->contains(k.d));
    EXPECT_TRUE(k.parent->contains(k.parent));
    EXPECT_FALSE(k.a->contains(k.d));
}

TEST(Container, AStageRootNeverBecomesAChild)
{
    // The root is on the stage without having a parent. Were it taken in by box, that would no
    // longer hold, so the add must fail and leave both facts alone.
    Stage stage;
    auto box = named(QStringLiteral("box"));
    EXPECT_FALSE(box->addChild(stage.root()));
    EXPECT_EQ(stage.root()->parent(), nullptr);
    EXPECT_TRUE(stage.root()->isOnStage());
}

TEST(Container, ADestroyedParentLetsGoOfItsChildren)
{
    // Held from outside, the child outlives its parent. Its parent() is a plain pointer, so the
    // dying container has to clear it or it would dangle.
    auto child = named(QStringLiteral("child"));
    {
        auto parent = named(QStringLiteral("parent"));
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

// The tree is root > P > C > G, with Q beside P. Q gives the tests a second place on the stage and
// a sibling to disturb while P is being removed.
class StageNotifications : public ::testing::Test {
protected:
    Stage stage;
    Log log;
    ContainerPtr p = named(QStringLiteral("P")), q = named(QStringLiteral("Q"));
    ContainerPtr c = named(QStringLiteral("C")), g = named(QStringLiteral("G"));
    void SetUp() override
    {
        // The tree is complete before anything is watched, so the arrivals made here stay out of
        // the log and each test starts with an empty one.
        c->addChild(g);
        p->addChild(c);
        stage.root()->addChild(p);
        stage.root()->addChild(q);
        for (auto const& o : { DisplayObjectPtr(p), DisplayObjectPtr(q), DisplayObjectPtr(c), DisplayObjectPtr(g) })
            log.watch(o);
    }
};

TEST_F(StageNotifications, RemovalTellsTheObjectThenItsDescendantsInsideTheRemoval)
{
    Connections connections;
    bool offStageWhenTold = false;
    // Looks at P's parent and at G from inside P's handler: the whole branch must already be off
    // the stage when the first object is told, not just the part told so far.
    connections += p->removedFromStage.connect([&] { offStageWhenTold = p->parent() == nullptr && !g->isOnStage(); });
    stage.root()->removeChild(p);
    EXPECT_EQ(log.text(), QStringLiteral("removed:P removed:C removed:G"));
    EXPECT_TRUE(offStageWhenTold);

    log.lines.clear();
    stage.root()->addChild(p);
    EXPECT_EQ(log.text(), QStringLiteral("added:P added:C added:G"));
}

// Each move takes an object from one place on the stage to another, so neither signal may fire,
// although the object does leave its old parent. C goes to Q, G is put below it there, and C goes
// back to P, which leaves Q with G alone.
TEST_F(StageNotifications, AMoveOnTheStageIsNotALeaving)
{
    q->addChild(c);
    q->addChildAt(g, 0);
    p->addChild(c);
    EXPECT_EQ(log.text(), QString());
    EXPECT_EQ(order(*q), QStringLiteral("G"));
}

TEST_F(StageNotifications, AMoveOffTheStageIsALeaving)
{
    // This container is on no stage, so moving C into it tells C and G just as a removal would.
    auto away = named(QStringLiteral("away"));
    away->addChild(c);
    EXPECT_EQ(log.text(), QStringLiteral("removed:C removed:G"));
    EXPECT_EQ(p->numChildren(), 0);
}

TEST_F(StageNotifications, AHandlerThatRemovesASibling)
{
    Connections connections;
    // Runs while P's removal is still telling its branch. The inner removal completes, its own
    // telling included, before the outer one goes on to C and G, hence Q between P and C in the
    // log.
    connections += p->removedFromStage.connect([this] { stage.root()->removeChild(q); });
    stage.root()->removeChild(p);
    EXPECT_EQ(log.text(), QStringLiteral("removed:P removed:Q removed:C removed:G"));
    EXPECT_EQ(stage.root()->numChildren(), 0);
}

TEST_F(StageNotifications, AHandlerThatAddsAChild)
{
    Connections connections;
    // To the stage: the newcomer is there when the removal returns and the
    // count read afresh sees it.
    auto late = named(QStringLiteral("late"));
    log.watch(late);
    // Index 0 is the place P has just left, so a removal that still relied on its old index or
    // count after the handlers would hit the newcomer.
    connections += p->removedFromStage.connect([this, late] { stage.root()->addChildAt(late, 0); });
    stage.root()->removeChildAt(0);
    EXPECT_EQ(order(*stage.root()), QStringLiteral("late Q"));
    EXPECT_EQ(log.text(), QStringLiteral("removed:P added:late removed:C removed:G"));

    // To the object that leaves: the newcomer was never on the stage, so it
    // is not told that it left.
    log.lines.clear();
    auto stray = named(QStringLiteral("stray"));
    log.watch(stray);
    // Q is off the stage by the time this runs, so the newcomer is not told of an arrival either.
    connections += q->removedFromStage.connect([this, stray] { q->addChild(stray); });
    stage.root()->removeChild(q);
    EXPECT_EQ(log.text(), QStringLiteral("removed:Q"));
    EXPECT_EQ(order(*q), QStringLiteral("stray"));
}

TEST_F(StageNotifications, AChildTakenOutOfTheBranchByAHandlerIsToldOnce)
{
    Connections connections;
    // G leaves C before its turn to be told has come. It did leave the stage with the branch, so
    // it must still hear of it, but taking it out of C, which is already off the stage, must not
    // tell it again.
    connections += p->removedFromStage.connect([this] { c->removeChild(g); });
    stage.root()->removeChild(p);
    EXPECT_EQ(log.text(), QStringLiteral("removed:P removed:C removed:G"));
    EXPECT_EQ(g->parent(), nullptr);
}

TEST_F(StageNotifications, AnObjectPutBackByItsHandlerKeepsItsChildren)
{
    Connections connections;
    // By the time the removal would tell C and G, they are on the stage again. They must hear
    // neither of the leaving nor of the return, so the log holds P's two events alone. P comes
    // back on top, as with any addChild, hence "Q P".
    connections += p->removedFromStage.connect([this] { stage.root()->addChild(p); });
    stage.root()->removeChild(p);
    EXPECT_EQ(log.text(), QStringLiteral("removed:P added:P"));
    EXPECT_TRUE(g->isOnStage());
    EXPECT_EQ(order(*stage.root()), QStringLiteral("Q P"));
}

TEST_F(StageNotifications, ARemovedObjectLivesThroughItsHandlers)
{
    Connections connections;
    // Once the first handler has dropped every reference from outside, the
    // removal alone keeps the branch alive while the others are told.
    DisplayObject* raw = g.get();
    QString seen;
    // Drops the fixture's own pointers to P, C and G in the middle of the telling.
    connections += p->removedFromStage.connect([this] {
        p.reset();
        c.reset();
        g.reset();
    });
    // Reads G's name after those pointers are gone; G must still exist at this moment. The plain
    // pointer is not used once the removal has returned.
    connections += raw->removedFromStage.connect([&] { seen = raw->name(); });
    stage.root()->removeChildAt(0);
    EXPECT_EQ(seen, QStringLiteral("G"));
    EXPECT_EQ(order(*stage.root()), QStringLiteral("Q"));
}

TEST_F(StageNotifications, AHandlerThatDropsTheNewParent)
{
    Connections connections;
    // The move off the stage tells the child, whose handler lets go of the
    // container it is moving into: the move finishes, then the container goes.
    auto away = named(QStringLiteral("away"));
    connections += c->removedFromStage.connect([&] { away.reset(); });
    // Goes through a plain pointer, since the handler empties away during the call. After the call
    // the container is gone, so raw must not be used again.
    Container* raw = away.get();
    raw->addChild(c);
    EXPECT_EQ(away, nullptr);
    // C had joined the container by the end of the move; null here shows that the container let go
    // of it when it was destroyed.
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(log.text(), QStringLiteral("removed:C removed:G"));
}

struct RotationCase {
    double set;
    double expected;
};

class Rotation : public ::testing::TestWithParam<RotationCase> { };

// Whole turns are taken off or added until the angle lies from -180 to 180.
TEST_P(Rotation, IsBroughtIntoRange)
{
    auto b = Box::create(QStringLiteral("b"));
    b->setRotation(GetParam().set);
    EXPECT_DOUBLE_EQ(b->rotation(), GetParam().expected) << GetParam().set;
}

// 195 - 360 is -165, -190 + 360 is 170, and 725.5 loses two turns to give 5.5. Both ends of the
// range stay as set, so 180 and -180 are not folded into one. What is not a finite number becomes
// 0, or it would spoil every size computed from it.
INSTANTIATE_TEST_SUITE_P(Degrees, Rotation,
    ::testing::Values(RotationCase { 195, -165 }, RotationCase { -190, 170 }, RotationCase { 180, 180 },
        RotationCase { -180, -180 }, RotationCase { 540, 180 }, RotationCase { 360, 0 }, RotationCase { 725.5, 5.5 },
        RotationCase { 90, 90 }, RotationCase { std::numeric_limits<double>::quiet_NaN(), 0 },
        RotationCase { std::numeric_limits<double>::infinity(), 0 }));

struct SizeCase {
    char const* what;
    double scaleX, scaleY, rotation;
    double width, height;
};

class Size : public ::testing::TestWithParam<SizeCase> { };

// The position must not enter the size, and the origin inside the art must not cut it short, so
// both are set to something other than zero.
TEST_P(Size, IsTheBoxAroundTheTransformedContent)
{
    auto const& s = GetParam();
    // 100 × 50, with its origin inside the art.
    auto b = Box::create(QStringLiteral("b"), QRectF(-30, -10, 100, 50));
    b->setPosition(200, 300);
    b->setScaleX(s.scaleX);
    b->setScaleY(s.scaleY);
    b->setRotation(s.rotation);
    EXPECT_NEAR(b->width(), s.width, 1e-9);
    EXPECT_NEAR(b->height(), s.height, 1e-9);

    // A container's size is that of its content after its own transform.
    auto holder = Container::create();
    holder->addChild(b);
    b->setPosition(0, 0);
    holder->setScale(0.5);
    // The holder's own scale of 0.5 works on the box around its transformed child, so each side is
    // half of the expected size.
    EXPECT_NEAR(holder->width(), s.width / 2, 1e-9);
    EXPECT_NEAR(holder->height(), s.height / 2, 1e-9);
}

// At 45 degrees each side of the surrounding box is (100 + 50) / √2, about 106.07. For
// "scaledQuarterTurn" the content grows to 200 × 100 and the turn swaps the sides to 100 × 200.
INSTANTIATE_TEST_SUITE_P(Transforms, Size,
    ::testing::Values(SizeCase { "plain", 1, 1, 0, 100, 50 }, SizeCase { "scaled", 2, 0.5, 0, 200, 25 },
        SizeCase { "quarterTurn", 1, 1, 90, 50, 100 }, SizeCase { "scaledQuarterTurn", 2, 2, -90, 100, 200 },
        SizeCase { "halfTurn", 1, 1, 180, 100, 50 },
        SizeCase { "eighthTurn", 1, 1, 45, 150 / std::sqrt(2.0), 150 / std::sqrt(2.0) },
        SizeCase { "scaledEighthTurn", 0.75, 0.75, 45, 0.75 * 150 / std::sqrt(2.0), 0.75 * 150 / std::sqrt(2.0) }),
    [](auto const& info) { return std::string(info.param.what); });

TEST(DisplayObject, AnObjectDrawingNothingHasNoSize)
{
    // An empty box that was moved and turned must stay empty instead of growing to take in a
    // point.
    auto empty = Container::create();
    empty->setPosition(50, 50);
    empty->setRotation(30);
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->height(), 0);
}

}

// A container whose children a maker makes on first demand, as a page of a
// long book does.
class Lazy : public Container {
public:
    static std::shared_ptr<Lazy> create(QString name)
    {
        auto c = std::shared_ptr<Lazy>(new Lazy);
        c->setName(std::move(name));
        return c;
    }
    // Any earlier maker runs first, so its children come below those of the new one. The new maker
    // has to be stored before the children are marked as pending, because on the stage that mark
    // makes them at once and would find nothing to call.
    void setChildMaker(std::function<void(Container&)> maker)
    {
        makeChildren();
        m_maker = std::move(maker);
        setChildrenPending();
    }

private:
    // Takes the maker out of the member before calling it. It therefore runs once, and lives as a
    // temporary until the call ends.
    void makePendingChildren() override { std::exchange(m_maker, nullptr)(*this); }
    std::function<void(Container&)> m_maker;
};

// A container whose children "x" and "y" are made on demand, after the "bg"
// it has already, counting how often they are made.
struct Pending {
    std::shared_ptr<Lazy> c = Lazy::create(QStringLiteral("page"));
    int made = 0;
    Pending()
    {
        // Added before the maker is given: afterwards, adding a child would itself ask for the
        // pending ones.
        c->addChild(named(QStringLiteral("bg")));
        // The maker captures this, so a Pending must not be copied or moved while it waits.
        c->setChildMaker([this](Container& self) {
            ++made;
            // The maker may ask for the children while it adds them.
            EXPECT_EQ(self.numChildren(), 1);
            self.addChild(named(QStringLiteral("x")));
            self.addChild(named(QStringLiteral("y")));
        });
    }
};

// One way of asking for the children; it may also check the result of its own operation.
struct DemandCase {
    char const* what;
    std::function<void(Pending&)> ask;
};

class ChildrenOnDemand : public ::testing::TestWithParam<DemandCase> { };

TEST_P(ChildrenOnDemand, AreMadeOnceWhenFirstAskedFor)
{
    Pending p;
    // Asking whether children are pending must not make them, which the count of 0 then confirms.
    EXPECT_TRUE(p.c->childrenPending());
    EXPECT_EQ(p.made, 0);
    GetParam().ask(p);
    EXPECT_EQ(p.made, 1);
    EXPECT_FALSE(p.c->childrenPending());
    p.c->numChildren();
    EXPECT_EQ(p.made, 1);
    // Made after what was there, before the asking's own change.
    EXPECT_TRUE(order(*p.c).contains(QStringLiteral("x y"))) << order(*p.c).toStdString();
}

// With "add", x and y are made before z is put on top. In "newMaker" the old maker runs inside
// setChildMaker and the new one when order() reads the children; without that read the children
// would still be pending when the test checks.
INSTANTIATE_TEST_SUITE_P(Container, ChildrenOnDemand,
    ::testing::Values(
        DemandCase { "count", [](Pending& p) { EXPECT_EQ(p.c->numChildren(), 3); } },
        DemandCase { "list", [](Pending& p) { EXPECT_EQ(p.c->children().size(), 3u); } },
        DemandCase { "childAt", [](Pending& p) { EXPECT_EQ(p.c->childAt(2)->name(), QStringLiteral("y")); } },
        DemandCase { "add", [](Pending& p) { p.c->addChild(named(QStringLiteral("z"))); EXPECT_EQ(order(*p.c), QStringLiteral("bg x y z")); } },
        DemandCase { "addAtBottom", [](Pending& p) { p.c->addChildAt(named(QStringLiteral("z")), 0); EXPECT_EQ(order(*p.c), QStringLiteral("z bg x y")); } },
        DemandCase { "removeAt", [](Pending& p) { EXPECT_EQ(p.c->removeChildAt(0)->name(), QStringLiteral("bg")); } },
        DemandCase { "bounds", [](Pending& p) { p.c->localBounds(); } },
        DemandCase { "newMaker", [](Pending& p) { p.c->setChildMaker([](Container& self) { self.addChild(named(QStringLiteral("z"))); }); EXPECT_EQ(order(*p.c), QStringLiteral("bg x y z")); } }),
    [](auto const& info) { return std::string(info.param.what); });

TEST(Container, PendingChildrenAreMadeAndToldBeforeTheirBranchJoinsTheStage)
{
    Stage stage;
    Log log;
    auto branch = named(QStringLiteral("branch"));
    auto page = Lazy::create(QStringLiteral("page"));
    branch->addChild(page);
    log.watch(branch);
    log.watch(page);
    // Each maker watches its object before adding it, so the log can catch its very first arrival.
    page->setChildMaker([&](Container& self) {
        auto inner = Lazy::create(QStringLiteral("inner"));
        log.watch(inner);
        // Pending below pending: made too, when the branch joins.
        inner->setChildMaker([&](Container& c) {
            auto leaf = named(QStringLiteral("leaf"));
            log.watch(leaf);
            c.addChild(leaf);
        });
        self.addChild(inner);
    });
    // Joining the stage asks for the children all the way down: page makes inner, inner makes
    // leaf. The telling then goes from the top of the branch downwards, and each new object hears
    // of its arrival once.
    stage.root()->addChild(branch);
    EXPECT_EQ(log.text(), QStringLiteral("added:branch added:page added:inner added:leaf")) << log.text().toStdString();
    EXPECT_EQ(page->childAt(0)->name(), QStringLiteral("inner"));

    // On the stage, a maker runs as it is given.
    log.lines.clear();
    // The page is on the stage now, so this call returns with late already made, added and told.
    page->setChildMaker([&](Container& self) {
        auto late = named(QStringLiteral("late"));
        log.watch(late);
        self.addChild(late);
    });
    EXPECT_FALSE(page->childrenPending());
    EXPECT_EQ(log.text(), QStringLiteral("added:late"));
}

TEST(Container, AContainerNeverAskedForItsChildrenNeverMakesThem)
{
    // Declared outside the block, so it can still be read once the page has been destroyed:
    // neither joining and leaving a parent off the stage nor the destruction may run the maker.
    bool made = false;
    {
        auto page = Lazy::create(QStringLiteral("page"));
        page->setChildMaker([&](Container&) { made = true; });
        auto parent = named(QStringLiteral("parent"));
        parent->addChild(page);
        parent->removeChild(page);
    }
    EXPECT_FALSE(made);
}
