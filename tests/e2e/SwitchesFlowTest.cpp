// SPDX-License-Identifier: MIT
#include "harness/HeadlessApp.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "PageEditor.h"
#include "book/PagePic.h"
#include "runtime/TextField.h"
#include "sheet/SheetDialogs.h"
#include "shelf/ShelfDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

// Two switches, Tab and Return, drive the whole app: a book made, saved and
// read to "The End" with no tap at all.
class SwitchesFlowTest : public ::testing::Test {
protected:
    // The app's own shelf and sheet in front of the scripted dialogs, as
    // the app puts them.
    void SetUp() override
    {
        run.start();
        sheets.emplace(std::make_shared<SheetDialogs>(std::make_shared<ShelfDialogs>(run.stage, run.dialogs), run.stage));
    }
    void TearDown() override
    {
        sheets.reset();
        run.stop();
    }

    static bool named(rt::DisplayObjectPtr const& o, QString const& name)
    {
        return o && (o->name() == name || o->accessibleName() == name);
    }
    // What Tab goes round now, by name, to say where a walk went wrong.
    QString stops() const
    {
        QStringList out;
        for (auto const& o : run.stage.tabStops())
            out << (o->accessibleName().isEmpty() ? o->name() : o->accessibleName());
        return out.join(u", ");
    }
    // Tab until the control of that name has focus, then Return.
    void tabAndPress(QString const& name)
    {
        SCOPED_TRACE(name.toStdString());
        int const most = static_cast<int>(run.stage.tabStops().size()) + 1;
        for (int i = 0; i < most && !named(run.stage.focus(), name); ++i)
            ASSERT_TRUE(run.key(Qt::Key_Tab)) << stops().toStdString();
        ASSERT_TRUE(named(run.stage.focus(), name)) << "Tab reaches: " << stops().toStdString();
        ASSERT_TRUE(run.stage.focusShown());
        ASSERT_TRUE(run.key(Qt::Key_Return));
    }
    bool menuOnTop() const { return run.app->numChildren() > 0 && run.app->childAt(run.app->numChildren() - 1) == run.app->aboutBtn(); }

    HeadlessApp run;
    std::optional<rt::FileDialogs::Installed> sheets;
};

TEST_F(SwitchesFlowTest, TabAndReturnMakeABookSaveItAndReadItToTheEnd)
{
    // Create: the form, its fields in turn, a colour, the preview's OPEN,
    // the sheet's Save.
    tabAndPress("Create");
    auto creator = std::dynamic_pointer_cast<CoverCreator>(run.app->childAt(run.app->numChildren() - 1));
    ASSERT_NE(creator, nullptr);
    ASSERT_TRUE(run.key(Qt::Key_Tab));
    EXPECT_EQ(run.stage.focus(), creator->titleIn());
    run.stage.typeText(QStringLiteral("Keys"));
    // Return in a field moves on: title, name, then the first colour.
    ASSERT_TRUE(run.key(Qt::Key_Return));
    EXPECT_EQ(run.stage.focus(), creator->authorIn());
    ASSERT_TRUE(run.key(Qt::Key_Return));
    EXPECT_TRUE(named(run.stage.focus(), "Blue"));
    tabAndPress("Green");
    EXPECT_EQ(CoverCreator::titleStr, "Keys");
    EXPECT_EQ(CoverCreator::colorStr, "green");
    tabAndPress("OPEN");
    // The sheet is up with Save focused: Return saves.
    ASSERT_TRUE(run.key(Qt::Key_Return));
    run.ticks(60);
    auto editor = run.editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QDir(run.books.path()).entryList(QDir::Files).size(), 1);

    // The editor: a picture from the bar, Page next, Save, Main Menu.
    tabAndPress("Dog");
    auto page1 = PageEditor::pages.at(1);
    ASSERT_NE(page1, nullptr);
    EXPECT_EQ(page1->numChildren(), 3);
    tabAndPress("NextPage");
    EXPECT_EQ(PageEditor::pageNum, 2);
    tabAndPress("Cat");
    tabAndPress("Save");
    run.ticks(30);
    tabAndPress("Main Menu");
    run.ticks(5);
    ASSERT_TRUE(menuOnTop());

    // Read: the book from the shelf, its cover, OPEN, the pages, Finish,
    // "The End", Main Menu.
    tabAndPress("Read");
    tabAndPress("Keys");
    run.ticks(5);
    auto reader = run.reader();
    ASSERT_NE(reader, nullptr);
    tabAndPress("OPEN");
    run.ticks(60);
    ASSERT_EQ(reader->state(), BookReader::State::Page);
    tabAndPress("NextPage");
    EXPECT_EQ(reader->pageNum(), 2);
    tabAndPress("LastPage");
    ASSERT_EQ(reader->state(), BookReader::State::End);
    run.ticks(60);
    tabAndPress("Main Menu");
    run.ticks(5);
    EXPECT_TRUE(menuOnTop());
}


// Escape goes back where a screen has Back or Cancel, and a message's OK
// answers Return and Escape alike.
TEST_F(SwitchesFlowTest, EscapeDoesWhatBackDoes)
{
    QByteArray const book = "<book><title>T</title><author>A</author><color>red</color>"
                            "<pages><1><Text><x>519</x><y>25</y><text>Hi</text></Text></1></pages></book>";
    struct Case {
        char const* screen;
        std::function<void(HeadlessApp&)> show;
    };
    Case const cases[] = {
        { "Instructions", [](HeadlessApp& r) { r.click(r.app->instructBtn()); } },
        { "About", [](HeadlessApp& r) { r.click(r.app->aboutBtn()); } },
        { "the cover preview", [](HeadlessApp& r) { r.createBook(QStringLiteral("pink")); } },
        { "the reader's cover", [&](HeadlessApp& r) {
             QFile f(QDir(r.books.path()).filePath(QStringLiteral("T.xml")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(book);
             f.close();
             r.click(r.app->readBtn());
             r.ticks(3);
             // A tap on the shelf's one book.
             r.click(r.stage.tabStops().front());
             r.ticks(3);
             ASSERT_NE(r.reader(), nullptr);
         } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.screen);
        c.show(run);
        run.ticks(3);
        ASSERT_FALSE(menuOnTop());
        // Nothing the screen covers is reached by Tab.
        for (auto const& o : run.stage.tabStops())
            EXPECT_FALSE(o == run.app->createBtn() || o == run.app->aboutBtn()) << o->accessibleName().toStdString();
        ASSERT_TRUE(run.key(Qt::Key_Escape));
        run.ticks(3);
        EXPECT_TRUE(menuOnTop());
    }
    for (int k : { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space }) {
        SCOPED_TRACE(k);
        run.app->showMessage(QStringLiteral("Not saved"), QStringLiteral("The disk is full."));
        ASSERT_EQ(run.stage.root()->numChildren(), 2);
        // It holds the keys: Tab stays on its OK.
        ASSERT_TRUE(run.key(Qt::Key_Tab));
        ASSERT_TRUE(run.key(Qt::Key_Tab));
        EXPECT_EQ(run.stage.tabStops().size(), 1u);
        ASSERT_TRUE(run.key(k));
        EXPECT_EQ(run.stage.root()->numChildren(), 1);
    }
}

// A message over a control gives focus back to it as it goes, so that a
// switch user goes on where the message found them.
TEST_F(SwitchesFlowTest, AMessageGivesFocusBackWhereItCameOver)
{
    ASSERT_TRUE(run.key(Qt::Key_Tab));
    ASSERT_TRUE(run.key(Qt::Key_Tab));
    ASSERT_TRUE(named(run.stage.focus(), "Load"));
    run.app->showMessage(QStringLiteral("Not saved"), QStringLiteral("The disk is full."));
    EXPECT_TRUE(named(run.stage.focus(), "OK"));
    ASSERT_TRUE(run.key(Qt::Key_Return));
    EXPECT_EQ(run.stage.root()->numChildren(), 1);
    EXPECT_TRUE(named(run.stage.focus(), "Load"));
    EXPECT_FALSE(run.stage.focusRingRect().isEmpty());
    ASSERT_TRUE(run.key(Qt::Key_Tab));
    EXPECT_TRUE(named(run.stage.focus(), "Read"));
}

// Shift+Tab and the arrows go round the menu in reading order, both ways;
// the ring shows only once keys moved focus, and goes at a touch.
TEST_F(SwitchesFlowTest, KeysGoRoundTheMenuAndTheRingShowsOnlyForKeys)
{
    QStringList const order { "Create", "Load", "Read", "Instructions", "About" };
    QStringList seen;
    for (auto const& o : run.stage.tabStops())
        seen << o->accessibleName();
    EXPECT_EQ(seen, order);
    EXPECT_TRUE(run.stage.focusRingRect().isEmpty());
    struct Step {
        int key;
        Qt::KeyboardModifiers mods;
        char const* focused;
    };
    Step const steps[] = {
        { Qt::Key_Down, {}, "Create" },
        { Qt::Key_Right, {}, "Load" },
        { Qt::Key_Tab, {}, "Read" },
        { Qt::Key_Up, {}, "Load" },
        { Qt::Key_Left, {}, "Create" },
        { Qt::Key_Backtab, Qt::ShiftModifier, "About" },
        { Qt::Key_Tab, {}, "Create" },
    };
    for (auto const& s : steps) {
        SCOPED_TRACE(s.focused);
        ASSERT_TRUE(run.key(s.key, s.mods));
        ASSERT_TRUE(named(run.stage.focus(), s.focused));
        // The ring lies round the focused button, outside its box.
        QRectF const ring = run.stage.focusRingRect();
        auto const f = run.stage.focus();
        EXPECT_TRUE(ring.contains(f->stageTransform().mapRect(f->localBounds()))) << s.focused;
    }
    // Drawn over the menu: the ring's colour where it runs.
    QRectF const ring = run.stage.focusRingRect();
    QImage const shot = run.stage.renderToImage(1.0);
    EXPECT_EQ(shot.pixelColor(QPointF(ring.center().x(), ring.top()).toPoint()), QColor(0xe9, 0x7a, 0x1b));
    run.stage.pointerPress({ 5, 5 });
    run.stage.pointerRelease({ 5, 5 });
    EXPECT_TRUE(run.stage.focusRingRect().isEmpty());
}

}

// The editor's controls in reading order, not in the order they are
// stacked: the top bar and the right bar's top, the story, the pictures.
TEST_F(SwitchesFlowTest, TheEditorIsTabbedInReadingOrder)
{
    sheets.reset();
    ASSERT_NE(run.openNewBook(QStringLiteral("yellow")), nullptr);
    run.ticks(5);
    QStringList seen;
    for (auto const& o : run.stage.tabStops())
        seen << (dynamic_cast<rt::TextField*>(o.get()) && o->accessibleRole() == rt::AccessibleRole::EditableText ? QStringLiteral("story") : o->accessibleName());
    EXPECT_EQ(seen.join(u','),
        "Main Menu,Page,Save,Page,Technology,Animals,People,Toys,Scenery,Other,Plus,Minus,Rotate,Delete,"
        "story,Dog,Cat,Lion,Dragon,Fish,Unicorn");
}
