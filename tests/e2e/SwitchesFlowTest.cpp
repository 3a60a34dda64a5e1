// SPDX-License-Identifier: MIT
#include "harness/HeadlessApp.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "PageEditor.h"
#include "book/PagePic.h"
#include "sheet/SheetDialogs.h"
#include "shelf/ShelfDialogs.h"

#include <QDir>
#include <gtest/gtest.h>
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

}
