// SPDX-License-Identifier: MIT
// The shelf in place of the open dialog: the books folder's covers, newest
// first, chosen by a tap or by keys; Back, Escape and Another place; and
// what a file that gives no book says.
#include "support/AppFixture.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "art/MessageBox.h"
#include "runtime/FocusRing.h"
#include "runtime/LabelLayer.h"
#include "runtime/StageWindow.h"
#include "save/BooksFolder.h"
#include "save/CoverPeek.h"
#include "save/SaveXML.h"
#include "shelf/Shelf.h"
#include "shelf/ShelfDialogs.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The names of the main object's children, in order, while the menu is up. Tests compare the whole
// list, so a screen left behind or a missing button fails as well.
QStringList const menu { "MainBG", "CreateBtn", "LoadBtn", "ReadBtn", "InstructionsBtn", "AboutBtn" };

// Title and colour go into the XML unescaped, so callers must pass text without markup. Both are
// filled in by one arg call, which keeps a "%2" inside a title from being replaced. The fixed
// author is why spoken names below end in ", by Ana".
QByteArray bookOf(QString const& title, QString const& colour = QStringLiteral("blue"))
{
    return QStringLiteral("<book><title>%1</title><author>Ana</author><color>%2</color>"
                          "<pages><1><Text><x>519</x><y>25</y><text>Hello</text></Text></1></pages></book>")
        .arg(title, colour)
        .toUtf8();
}

class ShelfTest : public AppFixture {
protected:
    // The base comes first, because the wrapper needs its stage and dialogs. The folder, the
    // CoverPeek state and tellRefusals are static and outlive a test, so they are set here for
    // each one. If the temporary folder cannot be made, the ASSERT keeps the test body from
    // running.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        CoverPeek::forget();
        BooksFolder::setPath(dir.path());
        shelfDialogs = std::make_shared<ShelfDialogs>(stage, dialogs);
        rt::FileDialogs::setInstance(shelfDialogs);
        SaveXML::tellRefusals = true;
    }
    // The static settings are put back before the base is torn down, and before the dir member
    // deletes the folder that BooksFolder points to.
    void TearDown() override
    {
        SaveXML::tellRefusals = false;
        BooksFolder::setPath({});
        AppFixture::TearDown();
    }

    // A book in the folder, `minutes` newer than the oldest.
    void put(QString const& name, QByteArray const& content, int minutes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closed before the times are set, since a later flush would change the modification time
        // again.
        f.close();
        // The two entries are access and modification time, in seconds: minutes = 3 gives
        // 1,700,000,180.
        timespec t[2] = { { 1'700'000'000 + minutes * 60, 0 }, { 1'700'000'000 + minutes * 60, 0 } };
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), t, 0), 0);
    }
    // Higher numbers are newer, so the shelf shows them in falling order: after putBooks(9),
    // covers()[0] is Book 8 and the last cover is Book 0.
    void putBooks(int n)
    {
        for (int i = 0; i < n; ++i)
            put(QStringLiteral("b%1.xml").arg(i), bookOf(QStringLiteral("Book %1").arg(i), i % 2 ? "red" : "green"), i);
    }

    std::shared_ptr<Shelf> shelf() const { return shelfDialogs->shelf(); }
    // Opens the shelf from the menu and waits out its first moment, in
    // which it takes no press.
    std::shared_ptr<Shelf> open(rt::DisplayObjectPtr const& button)
    {
        click(button);
        pause();
        return shelf();
    }
    // Returns whether the stage took the key, which some tests check besides its effect.
    bool key(int k, Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, mods);
        return stage.keyPress(&e);
    }
    // "-" stands for no focus, so that it cannot be mistaken for a focused object without a name.
    QString focusName() const
    {
        auto f = stage.focus();
        return f ? f->accessibleName() : QStringLiteral("-");
    }
    // Gathers the label texts of the message boxes on the root, in child order. An empty list
    // serves as the sign that no message is up.
    QStringList messageTexts() const
    {
        QStringList out;
        for (auto const& child : stage.root()->children())
            if (auto m = std::dynamic_pointer_cast<MessageBox>(child))
                for (auto const& c : m->children())
                    if (auto* l = dynamic_cast<rt::LabelLayer const*>(c.get()))
                        out << l->text();
        return out;
    }
    // Moves in four equal steps and advances the clock by 10 before each, so the drag has a speed
    // and can end in a glide. A drag of 150 goes in steps of 37.5.
    void drag(QPointF from, QPointF to)
    {
        stage.pointerMove(from);
        stage.pointerPress(from);
        for (int i = 1; i <= 4; ++i) {
            now += 10;
            stage.pointerMove(from + (to - from) * i / 4);
        }
        stage.pointerRelease(to);
    }

    // The fixture is made anew for each test, so each starts with an empty folder.
    QTemporaryDir dir;
    std::shared_ptr<ShelfDialogs> shelfDialogs;
};

TEST_F(ShelfTest, ReadAndLoadShowTheCoversNewestFirstAndATapChoosesOne)
{
    // The times match neither the order of writing nor the alphabet, so only sorting by time gives
    // New, Middle, Old. The newest file is not a book, and it is left out without a message.
    put("old.xml", bookOf("Old", "yellow"), 1);
    put("new.xml", bookOf("New", "pink"), 3);
    put("notes.xml", "not a book", 4);
    put("middle.xml", bookOf("Middle"), 2);

    auto s = open(app->readBtn());
    ASSERT_TRUE(s);
    // Over everything, and not among the main object's screens.
    EXPECT_EQ(stage.root()->childAt(stage.root()->numChildren() - 1), s);
    EXPECT_EQ(names(*app), menu);
    QStringList shown;
    for (auto const& c : s->covers())
        shown << c->accessibleName();
    EXPECT_EQ(shown, QStringList({ "New, by Ana", "Middle, by Ana", "Old, by Ana" }));
    // No filter was recorded, so the scripted dialog behind the shelf was not asked.
    EXPECT_TRUE(dialogs->filters.empty());
    // The fields are title, author and colour. A missing author is dropped from the name, while a
    // missing title is replaced by words.
    EXPECT_EQ(Shelf::spokenName({ "Moon", "", "red" }), "Moon");
    EXPECT_EQ(Shelf::spokenName({ "", "Ada", "red" }), "A book without a title, by Ada");
    // At least three to a row, each a target a finger finds.
    EXPECT_GE(s->covers()[0]->width(), 160);
    EXPECT_GE(Shelf::Columns, 3);
    EXPECT_LE(Shelf::Columns * Shelf::CellWidth, Shelf::View.width());

    // A tap behind it reaches nothing there.
    stage.click(centreOf(app->createBtn()).toPoint() + QPoint(0, 40));
    EXPECT_EQ(shelf(), s);
    EXPECT_EQ(names(*app), menu);

    // The second cover is Middle, written at minute 2. The test's own pointer s keeps the shelf
    // alive, so it can still be asked whether it is on stage.
    click(s->covers()[1]);
    EXPECT_FALSE(shelf());
    EXPECT_FALSE(s->isOnStage());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    EXPECT_EQ(CoverCreator::titleStr, "Middle");

    // Load goes on to the cover preview, as after the dialog.
    click(find(*app, "BackImg"));
    s = open(app->loadBtn());
    ASSERT_TRUE(s);
    click(s->covers()[0]);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    EXPECT_EQ(CoverCreator::titleStr, "New");
    EXPECT_EQ(CoverCreator::colorStr, "pink");
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(ShelfTest, BackEscapeAndAnotherPlace)
{
    putBooks(2);
    struct Case {
        char const* what;
        std::function<void(Shelf&)> leave;
        bool asksTheDialog;
    };
    Case const cases[] = {
        { "Back", [this](Shelf& s) { click(s.backBtn()); }, false },
        { "Escape", [this](Shelf&) { EXPECT_TRUE(key(Qt::Key_Escape)); }, false },
        { "Another place, cancelled", [this](Shelf& s) {
             // An empty optional is a dialog that was cancelled, queued before the press that asks
             // for it.
             dialogs->browseAnswers.push_back(std::nullopt);
             click(s.anotherPlaceBtn());
         },
            true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The scripted dialogs keep their record across the cases, so the growth is checked rather
        // than the total: one for Another place, none for Back and Escape.
        auto const filters = dialogs->filters.size();
        auto s = open(app->loadBtn());
        ASSERT_TRUE(s);
        c.leave(*s);
        EXPECT_FALSE(shelf());
        EXPECT_EQ(names(*app), menu);
        ASSERT_EQ(dialogs->filters.size(), filters + (c.asksTheDialog ? 1 : 0));
        if (c.asksTheDialog) {
            EXPECT_EQ(dialogs->filters.back().description, "xml");
            EXPECT_EQ(dialogs->filters.back().pattern, "*.xml");
        }
        // The menu works on.
        click(app->aboutBtn());
        click(app->bcktomain());
        EXPECT_EQ(names(*app), menu);
    }
    // A book from another place is read as one from the shelf.
    QString const elsewhere = QStringLiteral("/stick/tide.xml");
    // The scripted dialogs serve this content for the path, so no such file need exist on disk.
    dialogs->files[elsewhere] = bookOf("Tide");
    dialogs->browseAnswers.push_back(elsewhere);
    click(open(app->readBtn())->anotherPlaceBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    EXPECT_EQ(CoverCreator::titleStr, "Tide");
}

TEST_F(ShelfTest, ADragScrollsAndChoosesNothingTheWheelScrollsToo)
{
    putBooks(30);
    auto s = open(app->readBtn());
    ASSERT_TRUE(s);
    // Thirty books must give more than one cell of scrolling, or the drags and offsets below would
    // be cut short at the end of the shelf.
    ASSERT_GT(s->maxScroll(), Shelf::CellHeight);
    // Only the covers near the view are made when it opens.
    EXPECT_TRUE(s->covers()[0]->isBuilt());
    EXPECT_FALSE(s->covers()[29]->isBuilt());

    auto first = s->covers()[0];
    // Taken while the scroll is 0. It is a point on the stage, not on the cover, so the parts that
    // reuse it first scroll back to 0.
    QPointF const at = centreOf(first);
    drag(at, at - QPointF(0, 150));
    EXPECT_EQ(shelf(), s);
    EXPECT_EQ(names(*app), menu);
    EXPECT_GT(s->scroll(), 100);
    // The swipe glides on a little, then stops, within the shelf.
    double const released = s->scroll();
    // After the glide the scroll may have gone further than at release, but neither backwards nor
    // past the end.
    ticks(48);
    EXPECT_GE(s->scroll(), released);
    EXPECT_LE(s->scroll(), s->maxScroll());
    s->setScroll(s->maxScroll());
    EXPECT_TRUE(s->covers()[29]->isBuilt());

    // A finger that goes and comes back to the cover it pressed has dragged.
    s->setScroll(0);
    pause();
    stage.pointerMove(at);
    stage.pointerPress(at);
    stage.pointerMove(at - QPointF(0, 60));
    // The shelf follows the finger one to one, 60 up giving a scroll of 60. Coming back to the
    // start does not turn the gesture into a tap again.
    EXPECT_EQ(s->scroll(), 60);
    stage.pointerMove(at);
    stage.pointerRelease(at);
    EXPECT_EQ(shelf(), s);

    // A finger that wanders less than a tap's slop still taps.
    s->setScroll(0);
    pause();
    // The offset (4, 5) is about 6.4 long, which still counts as a tap and opens the first book.
    drag(at, at + QPointF(4, 5));
    EXPECT_FALSE(shelf());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));

    click(find(*app, "BackImg"));
    s = open(app->readBtn());
    // A negative wheel delta moves down the shelf, so two notches down give a scroll of plus two
    // notches. The 1000 back up is more than that and stops at 0.
    EXPECT_TRUE(stage.wheel(centreOf(s->covers()[0]), { 0, -2 * rt::Stage::WheelNotch }));
    EXPECT_EQ(s->scroll(), 2 * rt::Stage::WheelNotch);
    EXPECT_TRUE(stage.wheel({ 500, 300 }, { 0, 1000 }));
    EXPECT_EQ(s->scroll(), 0);
    // A cover scrolled out of the view takes no press where it is hidden.
    s->setScroll(Shelf::CellHeight / 2);
    // With half a cell scrolled away, the first cover reaches above the view. The point 10 above
    // the view's top tests that its hidden part is not hit.
    EXPECT_NE(stage.hitTest({ centreOf(s->covers()[0]).x(), Shelf::View.top() - 10 }), s->covers()[0]);
}

TEST_F(ShelfTest, TabReachesEveryControlAndReturnOrSpacePressIt)
{
    putBooks(9);
    auto s = open(app->loadBtn());
    ASSERT_TRUE(s);
    auto ring = std::dynamic_pointer_cast<rt::FocusRing>(find(*s, "FocusRing"));
    ASSERT_TRUE(ring);
    // No focus ring is drawn until a key moves the focus.
    EXPECT_TRUE(ring->ringRect().isEmpty());

    QStringList order;
    // Twelve presses are the nine covers, the two buttons and one more, which shows that Tab wraps
    // to the first cover.
    for (int i = 0; i < 12; ++i) {
        key(Qt::Key_Tab);
        order << focusName();
    }
    QStringList expected;
    for (int i = 8; i >= 0; --i)
        expected << QStringLiteral("Book %1, by Ana").arg(i);
    expected << QStringLiteral("Another place\u2026") << "Back" << "Book 8, by Ana";
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(ring->ringRect().isEmpty());
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "Back");

    // Arrows move among the covers, and the shelf scrolls to the one focused.
    key(Qt::Key_Home);
    EXPECT_EQ(focusName(), "Book 8, by Ana");
    // Book 0 is the oldest and so the last of the nine covers. Which keys lead there depends on
    // Shelf::Columns, so the path must be worked out anew if that changes.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    EXPECT_EQ(focusName(), "Book 0, by Ana");
    EXPECT_GT(s->scroll(), 0);
    auto const focused = stage.focus();
    // The bounds are mapped to stage coordinates first, as View is compared in those. The focused
    // cover must lie wholly inside.
    EXPECT_TRUE(Shelf::View.contains(focused->stageTransform().mapRect(focused->contentBounds())));

    // Return chooses it, as a tap would.
    EXPECT_TRUE(key(Qt::Key_Return));
    EXPECT_FALSE(shelf());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    EXPECT_EQ(CoverCreator::titleStr, "Book 0");

    // Space on Back closes it.
    click(find(*app->coverMngr(), "BackImg"));
    s = open(app->readBtn());
    // With nothing focused yet, Shift and Tab start from the end of the order, which is Back.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "Back");
    EXPECT_TRUE(key(Qt::Key_Space));
    EXPECT_FALSE(shelf());
    // After the way back from the cover preview, one more child stands before the menu's own, so
    // the comparison skips the first name.
    EXPECT_EQ(names(*app).mid(1), menu);
}

TEST_F(ShelfTest, AScreenReaderSeesTheShelfAndHearsWhereFocusGoes)
{
    putBooks(2);
    rt::StageWindow window(stage);
    window.resize(rt::Stage::Width, rt::Stage::Height);
    auto s = open(app->readBtn());
    auto* root = QAccessible::queryAccessibleInterface(&window);
    QStringList seen;
    for (int i = 0; i < root->childCount(); ++i)
        seen << root->child(i)->text(QAccessible::Name);
    // The order is that of Tab, with the shelf's heading first. The menu beneath is absent, so a
    // reader cannot wander to buttons the shelf covers.
    EXPECT_EQ(seen, QStringList({ "Choose a book", "Book 1, by Ana", "Book 0, by Ana", "Another place\u2026", "Back" }));
    key(Qt::Key_Tab);
    auto* cover = root->focusChild();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->text(QAccessible::Name), "Book 1, by Ana");
    EXPECT_TRUE(cover->state().focusable);
    EXPECT_TRUE(cover->state().focused);
    // A screen reader can give focus too, as Tab does.
    auto* back = root->child(root->childCount() - 1);
    ASSERT_EQ(back->actionInterface()->actionNames(), QStringList({ QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction() }));
    // The focus set through the accessibility interface must arrive in the stage itself and leave
    // the cover, so that keys and reader agree on one place.
    back->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(stage.focus(), s->backBtn());
    EXPECT_TRUE(back->state().focused);
    EXPECT_FALSE(cover->state().focused);
    // A cover's press chooses it.
    ASSERT_NE(cover->actionInterface(), nullptr);
    cover->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    EXPECT_EQ(CoverCreator::titleStr, "Book 1");
}

TEST_F(ShelfTest, AnEmptyShelfSaysSoAndStillOffersAnotherPlace)
{
    auto s = open(app->readBtn());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->covers().empty());
    QStringList texts;
    for (auto const& c : s->children())
        if (auto* l = dynamic_cast<rt::LabelLayer const*>(c.get()))
            texts << l->text();
    // If the sentence is missing, the failure prints the labels that were found.
    EXPECT_TRUE(texts.contains("No books here yet.")) << texts.join('|').toStdString();
    // Without covers, the first Tab goes straight to Another place.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("Another place\u2026"));
}

// A file chosen in another place, or given on the command line, that gives
// no book says why; the menu stays and works.
TEST_F(ShelfTest, AFileThatGivesNoBookSaysWhy)
{
    struct Case {
        char const* what;
        std::optional<QByteArray> content; // nullopt: no such file
        QString mode;
        QString headline;
    };
    // The headline tells the failures apart: a file that cannot be read, one that is no book or
    // has an unknown colour, and one whose cover is sound but whose pages hold an unknown item.
    Case const cases[] = {
        { "not XML", QByteArray("hello, world"), "read", "This file is not a book." },
        { "not XML, for editing", QByteArray("<book>"), "cover", "This file is not a book." },
        { "no such file", std::nullopt, "read", "This book could not be read." },
        { "a colour that is none of the six", bookOf("Odd", "purple"), "cover", "This file is not a book." },
        { "a colour that is none of the six, read", bookOf("Odd", "purple"), "read", "This file is not a book." },
        { "an unknown item, read", QByteArray("<book><title>A</title><author>B</author><color>red</color><pages><1><Boat/></1></pages></book>"), "read", "This book could not be opened." },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        QString const path = QStringLiteral("/stick/") + QString::fromLatin1(c.what) + ".xml";
        // Without content the path is not entered in the scripted files, which makes it the case
        // of a missing file.
        if (c.content)
            dialogs->files[path] = *c.content;
        dialogs->browseAnswers.push_back(path);
        click(open(c.mode == "read" ? app->readBtn() : app->loadBtn())->anotherPlaceBtn());
        EXPECT_EQ(names(*app), menu);
        QStringList const texts = messageTexts();
        // Two texts mean one headline and one reason, and so a single box. The ASSERT guards the
        // indexing below.
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0], c.headline);
        // The reason's wording is left open; it just has to be there.
        EXPECT_FALSE(texts[1].isEmpty());
        for (auto const& child : stage.root()->children())
            if (auto m = std::dynamic_pointer_cast<MessageBox>(child))
                click(m->okButton());
        EXPECT_TRUE(messageTexts().isEmpty());
    }
    app->readBookAt(QStringLiteral("/nowhere/given.xml"));
    // value(0) gives an empty string if no message came, so the test fails here instead of reading
    // past the list. This path goes in directly, without shelf or dialog.
    EXPECT_EQ(messageTexts().value(0), "This book could not be read.");
}

}
