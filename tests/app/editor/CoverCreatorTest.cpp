// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "book/BookLimits.h"
#include "codec/XmlReader.h"
#include "save/SaveXML.h"

namespace {

// Plays the making of a book cover through simulated clicks, typing and ticks, and checks the
// children on screen, the stored cover and the saves. A new book goes from startCreate to the
// form, from chooseColour to the preview, and from pressOpen through the clip to the page editor;
// a loaded book enters at the preview. The presses look their button up among the creator's
// children, so calls must follow the order of the screens. Title, author and colour are static
// strings shared by all creators, so some tests set them directly. Indices into the form follow
// the order of this list.
QStringList const form { "etrbktitleTxt", "titleIn", "entrurnameTxt", "authorIn", "SlctclrTxt", "BlueBox", "GreenBox", "PinkBox", "RedBox", "YellowBox", "RainbowBox" };

// Holds one page with a text and two pictures, so that page 1 lists PageBgImg, Text, SunIcon and
// CatIcon once loaded. A change to the items or the cover here must be matched in the test that
// opens a loaded book.
QByteArray const savedBook = "<book><title>Moon</title><author>Ivo</author><color>pink</color><pages><1>"
                             "<Text><x>519</x><y>25</y><text>Night</text></Text>"
                             "<SunIcon><x>1</x><y>1</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></SunIcon>"
                             "<CatIcon><x>100</x><y>150</y><scaleX>1.25</scaleX><scaleY>1.25</scaleY><rotation>30</rotation></CatIcon>"
                             "</1></pages></book>";

class CoverCreatorTest : public EditorFixture {
protected:
    // The title and author lines of the preview.
    QString titleLine() const { return textOf(creator()->childAt(1)); }
    // Child 2 is the author line only while the preview is up: on the form it is entrurnameTxt,
    // and during the clip it is BackImg.
    QString authorLine() const { return textOf(creator()->childAt(2)); }
    // Presses somewhere that takes nothing, so that a field loses focus.
    void tapAside() { stage.click({ 5, 5 }); }
    // Passes "cover" where the fixture's readBook passes "read", so the book arrives in a creator
    // of page type "load" and not in the reader.
    void loadBook(QByteArray const& content)
    {
        run.readBook(content, QStringLiteral("cover"), QStringLiteral("/books/moon.xml"));
    }
    // Turns every direct child into "name=text", in document order. A comparison therefore also
    // fails on a swapped or an additional element; a pages element, for one, would appear as an
    // entry of its own.
    static QStringList coverOf(xml::Element const& doc)
    {
        QStringList out;
        for (auto const& c : doc.children)
            out << QString::fromStdString(c.name + "=" + c.text);
        return out;
    }
};

TEST_F(CoverCreatorTest, TheFormShowsTheDefaultsInItsFields)
{
    startCreate();
    auto cc = creator();
    EXPECT_EQ(cc->pageType(), "new");
    EXPECT_EQ(names(*cc), form);
    EXPECT_EQ(cc->childAt(1), cc->titleIn());
    EXPECT_EQ(cc->childAt(3), cc->authorIn());
    EXPECT_EQ(CoverCreator::colorStr, "none");
    // The two inputs differ only in their height on the form and their default text, so one loop
    // holds them to the same look and limits.
    for (auto const& [field, y, text] : { std::tuple { cc->titleIn(), 100, "My Book" }, std::tuple { cc->authorIn(), 303, "My Name" } }) {
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(field->position(), QPointF(182, y));
        EXPECT_EQ(field->boxWidth(), 680);
        EXPECT_EQ(field->boxHeight(), 75);
        EXPECT_EQ(field->type(), rt::TextField::Type::Input);
        EXPECT_FALSE(field->isMultiline());
        // No longer than a book file keeps a cover line.
        EXPECT_EQ(field->maxChars(), BookLimits::maxCoverFieldChars);
        EXPECT_TRUE(field->hasBorder());
        EXPECT_TRUE(field->hasBackground());
        EXPECT_EQ(field->defaultTextFormat().font, "COMIC SANS MS");
        EXPECT_EQ(field->defaultTextFormat().size, 42);
        EXPECT_EQ(field->fontSource(), rt::FontSource::Device);
    }
    // The colour boxes run left to right along the bottom.
    for (int i = 6; i < 11; ++i) {
        // Compares neighbours: i runs from 6 to 10, so the pairs 5-6 up to 9-10 cover all six
        // boxes, BlueBox to RainbowBox.
        EXPECT_LT(cc->childAt(i - 1)->x(), cc->childAt(i)->x());
        EXPECT_EQ(cc->childAt(i - 1)->y(), cc->childAt(i)->y());
    }
    // Child 4 is SlctclrTxt, and y grows downwards, so the row of boxes starts lower than it.
    EXPECT_GT(cc->childAt(5)->y(), cc->childAt(4)->y());
}

TEST_F(CoverCreatorTest, EachColourWithoutTouchingTheFieldsShowsTheDefaultCover)
{
    // Each round begins and ends at the menu, because startCreate needs the Create button that
    // pressBack brings back.
    for (auto const& c : Catalog::colours()) {
        SCOPED_TRACE(c.key.toStdString());
        startCreate();
        chooseColour(c.key);
        auto cc = creator();
        EXPECT_EQ(names(*cc), QStringList({ c.cover, "titleLine", "authorLine", "OpenCloud", "EditCloud", "BackImg" }));
        EXPECT_EQ(cc->childAt(0)->position(), QPointF(53, 44));
        EXPECT_EQ(titleLine(), "My Book");
        EXPECT_EQ(authorLine(), "By:  My Name");
        EXPECT_EQ(CoverCreator::titleStr, "My Book");
        EXPECT_EQ(CoverCreator::authorStr, "My Name");
        EXPECT_EQ(CoverCreator::colorStr, c.key);
        // OPEN at the top right, EDIT COVER below it, Back at the bottom right.
        auto open = cc->childAt(3)->bounds(), edit = cc->childAt(4)->bounds(), back = cc->childAt(5)->bounds();
        // Compares with the middle of the cover art, not with fixed coordinates, so the buttons
        // may move a little as long as their order holds.
        EXPECT_GT(open.left(), cc->childAt(0)->bounds().center().x());
        EXPECT_LT(open.bottom(), edit.top());
        EXPECT_LT(edit.bottom(), back.top());
        pressBack();
    }
}

TEST_F(CoverCreatorTest, TheFirstTapOnAFieldEmptiesItAndTheSecondDoesNot)
{
    startCreate();
    auto cc = creator();
    struct Case {
        std::shared_ptr<rt::TextField> field;
        char const* typed;
    };
    for (auto const& c : { Case { cc->titleIn(), "Sky Ship" }, Case { cc->authorIn(), "Noor" } }) {
        click(c.field);
        EXPECT_EQ(c.field->text(), "");
        stage.typeText(QString::fromLatin1(c.typed));
        // The field has to lose focus here, so that the next click is a new tap on a field that
        // already holds typed text.
        tapAside();
        click(c.field);
        EXPECT_EQ(c.field->text(), c.typed);
        tapAside();
    }
    // Choosing a colour replaces the form by the preview, which shows whether the typed texts were
    // taken over.
    chooseColour("red");
    EXPECT_EQ(titleLine(), "Sky Ship");
    EXPECT_EQ(authorLine(), "By:  Noor");
}

TEST_F(CoverCreatorTest, EditCoverKeepsTheTextsAndEmptiesOnTheFirstTapAgain)
{
    startCreate();
    auto cc = creator();
    click(cc->titleIn());
    // The title field still has focus when the colour is chosen, since there is no tapAside in
    // between; its text must reach the cover all the same.
    stage.typeText("Frog Pond");
    chooseColour("green");
    pressEditCover();
    EXPECT_EQ(names(*cc), form);
    EXPECT_EQ(cc->titleIn()->text(), "Frog Pond");
    // This field was never tapped, so its default has survived the trip to the preview and back.
    EXPECT_EQ(cc->authorIn()->text(), "My Name");
    // Both fields empty on their first tap after the form comes back.
    click(cc->authorIn());
    EXPECT_EQ(cc->authorIn()->text(), "");
    stage.typeText("Lea");
    click(cc->titleIn());
    EXPECT_EQ(cc->titleIn()->text(), "");
    stage.typeText("Toad Pond");
    click(cc->authorIn());
    // This is the author field's second tap since the form came back, so "Lea" stays. The
    // first-tap rule is kept for each field on its own: the tap on the title in between does not
    // renew it.
    EXPECT_EQ(cc->authorIn()->text(), "Lea");

    chooseColour("yellow");
    EXPECT_EQ(cc->childAt(0)->name(), Catalog::colour("yellow")->cover);
    EXPECT_EQ(titleLine(), "Toad Pond");
    EXPECT_EQ(authorLine(), "By:  Lea");
    EXPECT_EQ(CoverCreator::colorStr, "yellow");
}

TEST_F(CoverCreatorTest, EmptyFieldsGiveAnEmptyTitleAndABareAuthorLine)
{
    startCreate();
    // A tap alone is enough to empty a field, so nothing needs to be typed to get an empty title
    // and author.
    click(creator()->titleIn());
    click(creator()->authorIn());
    chooseColour("blue");
    EXPECT_EQ(titleLine(), "");
    // The prefix ends in two spaces and is shown even with no name after it.
    EXPECT_EQ(authorLine(), "By:  ");
    pressOpen();
    ASSERT_EQ(dialogs->saves.size(), 1u);
    // A name of nothing would be a hidden file that no dialog lists.
    EXPECT_EQ(dialogs->saves[0].proposedName, "My Book.xml");
}

TEST_F(CoverCreatorTest, OpenOnANewBookGivesPageOneItsTextAndSavesTheCover)
{
    startCreate();
    chooseColour("rainbow");
    pressOpen();
    // Page 1 is there as soon as OPEN is pressed, while the clip is still on its first frame.
    auto page1 = PageEditor::page(1);
    ASSERT_NE(page1, nullptr);
    ASSERT_EQ(names(*page1), QStringList({ "PageBgImg", "Text" }));
    EXPECT_EQ(textOf(page1->childAt(1)), Text::initialText());
    ASSERT_EQ(dialogs->saves.size(), 1u);
    EXPECT_EQ(dialogs->saves[0].proposedName, "My Book.xml");
    ASSERT_TRUE(CurrentXML::currXML);
    EXPECT_EQ(coverOf(*CurrentXML::currXML), QStringList({ "title=My Book", "author=My Name", "color=rainbow" }));
    // Parses the saved bytes back, so the check is about what a reader of the file would get and
    // not about its exact layout.
    auto written = SaveXML::parseBook(dialogs->saves[0].bytes);
    ASSERT_TRUE(written);
    EXPECT_EQ(coverOf(*written), coverOf(*CurrentXML::currXML));

    // The clip plays above OPEN, EDIT COVER and Back.
    auto cc = creator();
    // The cover art and both text lines are gone, and the clip comes last, which draws it on top
    // of the three buttons.
    EXPECT_EQ(names(*cc), QStringList({ "OpenCloud", "EditCloud", "BackImg", "rainbowbookopen" }));
    ASSERT_NE(cc->bookcov(), nullptr);
    EXPECT_EQ(cc->bookcov(), cc->childAt(3));
    EXPECT_EQ(cc->bookcov()->position(), QPointF(517, 328));
    // No tick has passed since the press, so the clip stands at its start. The frame counts in the
    // tests below build on this.
    EXPECT_EQ(cc->bookcov()->currentFrame(), 1);
}

TEST_F(CoverCreatorTest, OpenOnALoadedBookSavesNothingAndTakesTheCoverAsItStands)
{
    struct Case {
        char const* what;
        bool edit;
        QStringList cover;
    };
    // The second case changes the title and colour but not the author, so it shows an edited text
    // and a kept one side by side.
    Case const cases[] = {
        { "as loaded", false, { "title=Moon", "author=Ivo", "color=pink" } },
        { "after EDIT COVER", true, { "title=Sun", "author=Ivo", "color=green" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        loadBook(savedBook);
        auto cc = creator();
        ASSERT_NE(cc, nullptr);
        ASSERT_EQ(cc->pageType(), "load");
        ASSERT_EQ(names(*cc), QStringList({ Catalog::colour("pink")->cover, "titleLine", "authorLine", "OpenCloud", "EditCloud", "BackImg" }));
        EXPECT_EQ(titleLine(), "Moon");
        if (c.edit) {
            pressEditCover();
            EXPECT_EQ(cc->titleIn()->text(), "Moon");
            click(cc->titleIn());
            stage.typeText("Sun");
            chooseColour("green");
        }
        // Counts the saves before the press and compares afterwards, so the check does not depend
        // on what came earlier.
        std::size_t saves = dialogs->saves.size();
        auto page1 = PageEditor::page(1);
        // The loaded pages already exist before OPEN. Taking their items now shows that the press
        // adds nothing, such as the initial text a new book gets.
        QStringList page1Items = names(*page1);
        pressOpen();
        EXPECT_EQ(dialogs->saves.size(), saves);
        EXPECT_EQ(names(*page1), page1Items);
        EXPECT_EQ(names(*page1), QStringList({ "PageBgImg", "Text", "SunIcon", "CatIcon" }));
        ASSERT_TRUE(CurrentXML::currXML);
        // The stored cover follows the preview and not the file: after the edit it says Sun and
        // green, though savedBook says Moon and pink.
        EXPECT_EQ(coverOf(*CurrentXML::currXML), c.cover);
        // Plays the clip to its end, since the button that mainMenu presses belongs to the page
        // editor. The next round then starts from the menu.
        ticks(40);
        ASSERT_TRUE(editor().isOnStage());
        mainMenu();
    }
}

TEST_F(CoverCreatorTest, TheLastFrameOfTheClipHandsOverToThePageEditor)
{
    startCreate();
    chooseColour("pink");
    pressOpen();
    auto cc = creator();
    auto clip = cc->bookcov();
    ASSERT_NE(clip, nullptr);
    // The clip starts on frame 1, so 39 ticks bring it to frame 40, its last. The hand-over comes
    // with tick 40 and not on reaching the frame.
    ticks(39);
    EXPECT_EQ(clip->currentFrame(), 40);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    EXPECT_EQ(cc->childAt(cc->numChildren() - 1), clip);
    ticks(1);
    // The background goes in below the creator, which stays on the stage and now carries the page
    // editor as its only child.
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "PageEditorBG", "CoverCreator" }));
    EXPECT_EQ(app->childAt(1)->position(), QPointF(-2, 0));
    ASSERT_EQ(cc->numChildren(), 1);
    EXPECT_EQ(cc->childAt(0), Fablewick::pgedt);
    // The local pointer keeps the clip alive after the creator has let go of it, so its parent can
    // still be asked for.
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(cc->bookcov(), nullptr);
    // Nothing ticks on after the hand-over.
    ticks(50);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "PageEditorBG", "CoverCreator" }));
    EXPECT_EQ(cc->numChildren(), 1);
}

TEST_F(CoverCreatorTest, PressesWhileTheClipPlaysChangeNothing)
{
    startCreate();
    chooseColour("blue");
    auto cc = creator();
    // Where the three buttons were before the clip covered them.
    std::vector<QPointF> places;
    // Keeps positions instead of objects, because the clicks below must land on whatever is on top
    // there while the clip plays.
    for (char const* b : { "OpenCloud", "EditCloud", "BackImg" })
        places.push_back(centreOf(childNamed(*cc, QString::fromLatin1(b))));
    pressOpen();
    auto clip = cc->bookcov();
    for (int round = 0; round < 3; ++round) {
        // With 9 ticks a round the presses fall on frames 10, 19 and 28, all well before the last
        // frame.
        ticks(9);
        for (QPointF at : places)
            stage.click(at);
        ASSERT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
        ASSERT_EQ(cc->bookcov(), clip);
        ASSERT_EQ(names(*cc), QStringList({ "OpenCloud", "EditCloud", "BackImg", "bookopen" }));
    }
    EXPECT_EQ(names(*PageEditor::page(1)), QStringList({ "PageBgImg", "Text" }));
    EXPECT_EQ(dialogs->saves.size(), 1u);
    // Three rounds have used 27 ticks, and the 13 left make up the 40 of an undisturbed clip. A
    // press that restarted it would leave it unfinished here.
    ticks(40 - 27);
    ASSERT_EQ(cc->numChildren(), 1);
    EXPECT_EQ(cc->childAt(0), Fablewick::pgedt);
    EXPECT_EQ(names(*PageEditor::page(1)), QStringList({ "PageBgImg", "Text" }));
}

TEST_F(CoverCreatorTest, ACoverWithAColourOutsideTheSixIsNotShown)
{
    CoverCreator::titleStr = "T";
    CoverCreator::authorStr = "A";
    // "Blue" is in the list because keys are matched with their case, and "none" because it is the
    // colour while the form is still open.
    for (char const* key : { "none", "Blue", "purple", "" }) {
        CoverCreator::colorStr = QString::fromLatin1(key);
        // This creator is never put on the stage: buildCover takes its texts and colour from the
        // static strings alone.
        auto cc = CoverCreator::create("load");
        EXPECT_FALSE(cc->buildCover()) << key;
        EXPECT_EQ(cc->numChildren(), 0) << key;
    }
}

TEST_F(CoverCreatorTest, ALongTitleWrapsOnTheCoverAndAHugeOneShowsItsBeginning)
{
    QString const smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    // The third title has 40 + 2 + 1 = 43 units and must appear whole. The last one consists of
    // two-unit characters only, so a cut after an odd number of units would split one.
    QString const titles[] = {
        "The Dragon Who Loved Socks",
        QString(200'000, u'T'),
        QString(40, u'a') + smile + "b",
        smile.repeated(100'000),
    };
    QChar const ellipsis(0x2026);
    for (auto const& title : titles) {
        CoverCreator::titleStr = title;
        CoverCreator::authorStr = "Mia";
        CoverCreator::colorStr = "blue";
        auto cc = CoverCreator::create("load");
        ASSERT_TRUE(cc->buildCover());
        auto line = std::dynamic_pointer_cast<rt::TextField>(cc->childAt(1));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->wordWrap());
        EXPECT_TRUE(line->isMultiline());
        QString const shown = line->text();
        // The bound only sorts the list above, with lengths of 26 and 43 on one side and 200,000
        // on the other. It is not a limit of the cover.
        if (title.size() < 60) {
            EXPECT_EQ(shown, title);
        } else {
            // The beginning, cut with an ellipsis, never inside a character.
            ASSERT_TRUE(shown.endsWith(ellipsis));
            // Takes off the ellipsis, which is a single unit, and leaves the part that must come
            // from the title.
            QString const kept = shown.chopped(1);
            EXPECT_FALSE(kept.isEmpty());
            EXPECT_TRUE(title.startsWith(kept));
            // A high surrogate at the end would mean that its second half was cut away.
            EXPECT_FALSE(kept.back().isHighSurrogate());
        }
        // Only the line on show is shortened; the string that the book is saved from stays
        // complete.
        EXPECT_EQ(CoverCreator::titleStr, title);
    }
}

TEST_F(CoverCreatorTest, BackLeavesForTheMenu)
{
    startCreate();
    chooseColour("red");
    pressBack();
    // Comparing the full list also proves that the creator has left the stage.
    QStringList expected { "FullBG", "MainBG", "CreateBtn", "LoadBtn", "ReadBtn", "InstructionsBtn", "AboutBtn" };
    EXPECT_EQ(names(*app), expected);
}

}
