// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "save/SaveXML.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A book's page as the file holds it: each item's element name and the
// texts of its children.
QStringList itemsOf(xml::Element const& page)
{
    QStringList out;
    for (auto const& item : page.children) {
        QStringList parts { QString::fromStdString(item.name) };
        for (auto const& v : item.children)
            parts << QString::fromStdString(v.text);
        out << parts.join(u' ');
    }
    return out;
}

class EditFlowTest : public EditorFixture {
protected:
    xml::Element readFile(QString const& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        auto doc = SaveXML::parseBook(f.readAll());
        EXPECT_TRUE(doc) << path.toStdString();
        return doc ? *doc : xml::Element {};
    }
    static QStringList namesOf(xml::Element const& e)
    {
        QStringList out;
        for (auto const& c : e.children)
            out << QString::fromStdString(c.name);
        return out;
    }
    QTemporaryDir dir;
};

TEST_F(EditFlowTest, ABookMadeSavedLoadedAndSavedAgainKeepsItsCoverAndPages)
{
    ASSERT_TRUE(dir.isValid());
    QString const first = dir.filePath("first.xml"), second = dir.filePath("second.xml");
    dialogs->saveTo = first;
    // Once the book has its file, its saves go there without a dialog.
    auto written = [&] {
        QStringList paths;
        for (auto const& s : dialogs->saves)
            paths << s.path;
        return paths;
    };

    // Create: the form, a title, a colour, OPEN and the clip to its end.
    startCreate();
    click(creator()->titleIn());
    stage.typeText("Space Cats");
    click(creator()->authorIn());
    stage.typeText("Ada");
    chooseColour("green");
    pressOpen();
    ticks(40);
    ASSERT_TRUE(editor().isOnStage());
    ASSERT_EQ(dialogs->saves.size(), 1u);
    EXPECT_EQ(dialogs->saves[0].proposedName, "Space Cats.xml");

    // Three pages, each with its text and pictures.
    typeInto(page()->childAt(1), "Two cats");
    placePicture("Cat", { 120, 250 });
    placePicture("Cat", { 300, 250 });
    press("Plus", 2);
    pageNext();
    typeInto(page()->childAt(1), "a rocket");
    placePicture("Rocket", { 250, 200 });
    press("Rotate", 3);
    save(); // an early save: the file then holds two "pages", newest first
    pageNext();
    typeInto(page()->childAt(1), "the moon!");
    placePicture("Sky", { 200, 150 });
    placePicture("Mountain", { 330, 330 });
    press("Minus", 2);
    save();
    ASSERT_EQ(dialogs->saves.size(), 3u);
    EXPECT_EQ(written(), QStringList({ first, first, first }));

    auto book1 = readFile(first);
    ASSERT_EQ(namesOf(book1), QStringList({ "title", "author", "color", "pages", "pages" }));
    EXPECT_EQ(book1.children[0].text, "Space Cats");
    EXPECT_EQ(book1.children[1].text, "Ada");
    EXPECT_EQ(book1.children[2].text, "green");
    auto const& pages1 = book1.children[3];
    ASSERT_EQ(namesOf(pages1), QStringList({ "1", "2", "3" }));
    EXPECT_EQ(namesOf(book1.children[4]), QStringList({ "1", "2" }));
    EXPECT_EQ(itemsOf(pages1.children[0]).first(), "Text 519 25 Two cats");
    EXPECT_EQ(namesOf(pages1.children[2]), QStringList({ "Text", "SkyIcon", "MountainIcon" }));

    // Main Menu, then Load of that file: its cover, then OPEN into its pages.
    mainMenu();
    run.chooseFromMenu(QStringLiteral("cover"), first);
    ASSERT_EQ(creator()->pageType(), "load");
    EXPECT_EQ(textOf(creator()->childAt(1)), "Space Cats");
    EXPECT_EQ(textOf(creator()->childAt(2)), "By:  Ada");
    pressOpen();
    EXPECT_EQ(dialogs->saves.size(), 3u); // no cover save for a loaded book
    ticks(40);
    ASSERT_TRUE(editor().isOnStage());
    ASSERT_EQ(PageEditor::pages.size(), 4u);
    EXPECT_EQ(textOf(page()->childAt(1)), "Two cats");
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text", "CatIcon", "CatIcon" }));

    // A loaded book saves into the file it came from, whatever the dialog
    // would have chosen.
    dialogs->saveTo = second;
    save();
    placePicture("Dragon", { 400, 380 });
    save();
    ASSERT_EQ(dialogs->saves.size(), 5u);
    EXPECT_EQ(written().mid(3), QStringList({ first, first }));
    EXPECT_FALSE(QFile::exists(second));

    auto book2 = readFile(first);
    ASSERT_EQ(namesOf(book2), QStringList({ "title", "author", "color", "pages", "pages" }));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(book2.children[size_t(i)].text, book1.children[size_t(i)].text);
    auto const& newest = book2.children[3];
    auto const& older = book2.children[4];
    ASSERT_EQ(namesOf(newest), QStringList({ "1", "2", "3" }));
    // The older save of this session is the loaded book as it was.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(itemsOf(older.children[size_t(p)]), itemsOf(pages1.children[size_t(p)])) << "page " << p + 1;
    // The newest holds the same pages, page 1 with the dragon on top.
    QStringList page1 = itemsOf(pages1.children[0]);
    page1 << "DragonIcon 390 292 0.75 0.75 0";
    EXPECT_EQ(itemsOf(newest.children[0]), page1);
    for (int p = 1; p < 3; ++p)
        EXPECT_EQ(itemsOf(newest.children[size_t(p)]), itemsOf(pages1.children[size_t(p)])) << "page " << p + 1;
}

TEST_F(EditFlowTest, CreateAfterABookThatReachedPageThreeStartsOnPageOne)
{
    openNewBook("red");
    auto oldEditor = Fablewick::pgedt;
    for (char const* picture : { "Bear", "Soccer", "Sword" }) {
        addPicture(QString::fromLatin1(picture));
        pageNext();
    }
    ASSERT_EQ(PageEditor::pageNum, 4);
    pageBack();
    ASSERT_EQ(PageEditor::pageNum, 3);
    auto oldPage1 = PageEditor::page(1);
    mainMenu();

    openNewBook("blue");
    ASSERT_TRUE(editor().isOnStage());
    EXPECT_NE(Fablewick::pgedt, oldEditor);
    EXPECT_EQ(PageEditor::pageNum, 1);
    ASSERT_EQ(PageEditor::pages.size(), 2u);
    EXPECT_NE(page(), oldPage1);
    EXPECT_EQ(editor().childAt(2), page());
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
    EXPECT_EQ(textOf(page()->childAt(1)), Text::initialText());
    EXPECT_EQ(CoverCreator::titleStr, "My Book");
    EXPECT_EQ(CoverCreator::colorStr, "blue");
    // The new book moves on from its own first page.
    addPicture("Sun");
    pageNext();
    EXPECT_EQ(PageEditor::pageNum, 2);
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
}

}
