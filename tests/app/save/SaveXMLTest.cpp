// SPDX-License-Identifier: MIT
#include "app/save/BookFileSupport.h"

#include "BookReader.h"
#include "book/BookLimits.h"
#include "codec/XmlWriter.h"
#include "save/PagesWrite.h"
#include "save/SaveTrim.h"

#include <QFileInfo>
#include <QImage>

namespace {

// Wraps a whole book file around two raw strings. Nothing is escaped, so callers pass ready
// markup. The colour is the third child and the pages markup follows it. With empty pages the file
// has its cover fields and no pages element.
QByteArray book(QByteArray const& colour, QByteArray const& pages)
{
    return "<book><title>T</title><author>A</author><color>" + colour + "</color>" + pages + "</book>";
}

// The children stand in the order x, y, text, so the words are child 2 of the element. The default
// place is the one a save writes for a text item that was not moved, as
// ThreePagesTheSecondWithoutPictures pins with 519 and 25.
QByteArray textEl(QByteArray const& text, QByteArray const& x = "519", QByteArray const& y = "25")
{
    return "<Text><x>" + x + "</x><y>" + y + "</y><text>" + text + "</text></Text>";
}

// The five fields keep the order a save writes them in: x, y, scaleX, scaleY, rotation. The reader
// goes by that order, so a field swapped here would change the meaning of the values.
QByteArray picEl(QByteArray const& name, QByteArray const& x = "200", QByteArray const& y = "200")
{
    return "<" + name + "><x>" + x + "</x><y>" + y + "</y><scaleX>0.75</scaleX><scaleY>0.75</scaleY><rotation>0</rotation></" + name + ">";
}

// Round trips of a book through SaveXML. Saves are caught in dialogs->saves instead of reaching a
// file dialog, and reads go in through the menu in one of two modes: "cover" opens a book for
// editing, "read" opens it for reading. The book itself lives in static state of CoverCreator,
// PageEditor, CurrentXML and SaveXML, so each test sets or reads in a book before it checks
// anything.
class SaveXMLTest : public BookFileTest { };

TEST_F(SaveXMLTest, CoverSaveThroughTheFormWritesTheCoverDocument)
{
    click(app->createBtn());
    click(find(*app->coverMngr(), "BlueBox"));
    click(find(*app->coverMngr(), "OpenCloud"));
    // Opening the new book is itself what saves the cover: one save, with the title and author
    // left as the form offers them.
    ASSERT_EQ(dialogs->saves.size(), 1u);
    EXPECT_EQ(dialogs->saves[0].proposedName, "My Book.xml");
    EXPECT_EQ(dialogs->saves[0].text(),
        "<book>\n  <title>My Book</title>\n  <author>My Name</author>\n  <color>blue</color>\n</book>\n");
    ASSERT_TRUE(CurrentXML::currXML);
    // The tree kept for later saves holds title, author and colour. There is no pages element
    // until a page save adds one.
    EXPECT_EQ(CurrentXML::currXML->numChildren(), 3u);
}

// Two separate cleanings run on the same title. The element holds the trimmed and escaped text,
// while the proposed file name is made from the untrimmed title with some characters replaced by
// an underscore.
TEST_F(SaveXMLTest, CoverFieldsAreEscapedAndTrimmed)
{
    struct Case {
        QString title, author;
        char const* titleElement;
        char const* authorElement;
        QString proposed;
    };
    // In the third case "  Sea \n" is written as "Sea", but the file name keeps the leading blanks
    // and turns the line break into an underscore, giving "  Sea _.xml". Quotes stay as they are
    // in element text and are replaced in the name, whereas & is escaped in the text and kept in
    // the name.
    Case const cases[] = {
        { "My Book", "My Name", "<title>My Book</title>", "<author>My Name</author>", "My Book.xml" },
        { "Tom & <Jerry>", "A>B", "<title>Tom &amp; &lt;Jerry&gt;</title>", "<author>A&gt;B</author>", "Tom & _Jerry_.xml" },
        { "  Sea \n", "\t", "<title>Sea</title>", "<author></author>", "  Sea _.xml" },
        { "\"Quotes\" 'too'", "Zoë 🐉", "<title>\"Quotes\" 'too'</title>", "<author>Zoë 🐉</author>", "_Quotes_ 'too'.xml" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.titleElement);
        // Without this, saves[0] would still be the save of the case before.
        dialogs->saves.clear();
        CoverCreator::titleStr = c.title;
        CoverCreator::authorStr = c.author;
        CoverCreator::colorStr = QStringLiteral("pink");
        SaveXML::writeXML(QStringLiteral("cover"));
        ASSERT_EQ(dialogs->saves.size(), 1u);
        EXPECT_TRUE(dialogs->saves[0].text().contains(QString::fromUtf8(c.titleElement))) << dialogs->saves[0].text().toStdString();
        EXPECT_TRUE(dialogs->saves[0].text().contains(QString::fromUtf8(c.authorElement)));
        EXPECT_EQ(dialogs->saves[0].proposedName, c.proposed);
        EXPECT_EQ(dialogs->saves[0].text(), SaveXML::coverSetup());

        // Read back for editing: the fields as the file holds them.
        readThroughMenu(dialogs->saves[0].bytes, QStringLiteral("cover"));
        // The expected value goes through xml::trimmed because the blanks were lost in the save: "
        // Sea \n" comes back as "Sea", and a tab as an empty author.
        EXPECT_EQ(CoverCreator::titleStr, QString::fromStdString(xml::trimmed(c.title.toStdString())));
        EXPECT_EQ(CoverCreator::authorStr, QString::fromStdString(xml::trimmed(c.author.toStdString())));
        EXPECT_TRUE(bookShown());
    }
}

TEST_F(SaveXMLTest, TwoPageSavesNewestFirstAndTheReadTakesTheNewest)
{
    setBook("Two", "Me", "yellow", { { "first", { { "Dog", 200, 200, 0.75, 0 } } } });
    // The cover goes first: it starts the tree of three fields to which the two page saves then
    // add their pages elements.
    SaveXML::writeXML(QStringLiteral("cover"));
    SaveXML::writeXML(QStringLiteral("page"));
    PageEditor::page(1)->childAt(1)->setX(10);
    // Index 1 is the text item, as index 0 holds the page background.
    static_cast<Text*>(PageEditor::page(1)->childAt(1).get())->setText("second");
    PageEditor::page(1)->addChild(PictureIcon::create("Cat"));
    SaveXML::writeXML(QStringLiteral("page"));

    ASSERT_EQ(dialogs->saves.size(), 3u);
    for (auto const& s : dialogs->saves)
        EXPECT_EQ(s.proposedName, "Two.xml");
    // The last save holds everything so far: three cover fields and one pages element for each of
    // the two page saves, five children in all.
    auto doc = parsed(dialogs->saves[2].text());
    ASSERT_EQ(doc.numChildren(), 5u);
    EXPECT_EQ(doc.child(3)->name, "pages");
    EXPECT_EQ(doc.child(4)->name, "pages");
    // The path runs from pages to page 1, to its Text item, to the third field, which is the
    // words. The newest pages element comes directly after the colour and pushes the older one
    // back to child 4.
    EXPECT_EQ(doc.child(3)->child(0)->child(0)->child(2)->text, "second");
    EXPECT_EQ(doc.child(4)->child(0)->child(0)->child(2)->text, "first");
    // The tree in memory is put through SaveTrim::asRead first, which gives it the form that a
    // parse of the saved text has.
    EXPECT_EQ(doc, SaveTrim::asRead(*CurrentXML::currXML));

    readThroughMenu(dialogs->saves[2].bytes, QStringLiteral("cover"));
    // CatIcon was added after the first page save, so its presence shows that the read took child
    // 3 and not the older element behind it.
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text", "DogIcon", "CatIcon" }));
    auto text = std::dynamic_pointer_cast<Text>(PageEditor::page(1)->childAt(1));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "second");
    EXPECT_EQ(text->x(), 10);

    // A fixture written elsewhere: two pages elements, a declaration, a comment.
    readThroughMenu(fixture("book-two-saves.xml"), QStringLiteral("read"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(CoverCreator::titleStr, "Rocket & Moon");
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text", "Rocket", "Sun" }));
    EXPECT_EQ(pageNames(2), QStringList({ "PageBgImg", "Text" }));
    // Two pages make a size of 3, because pages are numbered from 1 and slot 0 is counted too.
    EXPECT_EQ(PageEditor::pages.size(), 3u);
}

TEST_F(SaveXMLTest, PageTextsAreWrittenTrimmedAndEscapedAndReadBack)
{
    struct Case {
        char const* what;
        QString text;
        char const* element;
        QString readBack;
    };
    // Trimming touches the ends and nothing else: "\n one\n\ntwo \n" loses its outer blanks and
    // breaks but keeps the empty line between the words. A text of white space alone is still
    // written, as an empty element.
    Case const cases[] = {
        { "untouched", Text::initialText(), "<text>YOUR TEXT HERE</text>", "YOUR TEXT HERE" },
        { "only white space", " \n\t \n  ", "<text></text>", "" },
        { "markup characters", "Fish & chips <yum> 1 > 0", "<text>Fish &amp; chips &lt;yum&gt; 1 &gt; 0</text>", "Fish & chips <yum> 1 > 0" },
        { "inner line breaks", "\n one\n\ntwo \n", "<text>one\n\ntwo</text>", "one\n\ntwo" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->saves.clear();
        setBook("Texts", "Me", "red", { { QString() } });
        auto text = std::static_pointer_cast<Text>(PageEditor::page(1)->childAt(1));
        text->setText(c.text);
        SaveXML::writeXML(QStringLiteral("cover"));
        SaveXML::writeXML(QStringLiteral("page"));
        ASSERT_EQ(dialogs->saves.size(), 2u);
        // The second save is the page save, which holds the cover fields as well, so it can be
        // read back as a whole book.
        QString const saved = dialogs->saves[1].text();
        EXPECT_TRUE(saved.contains(QString::fromUtf8(c.element))) << saved.toStdString();
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            readThroughMenu(saved.toUtf8(), mode);
            auto back = std::dynamic_pointer_cast<Text>(PageEditor::page(1)->childAt(1));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->text(), c.readBack) << mode.toStdString();
        }
    }
}

TEST_F(SaveXMLTest, ThreePagesTheSecondWithoutPictures)
{
    // Each picture lists name, x, y, one scale and rotation. The single scale ends up in both
    // scaleX and scaleY.
    setBook("Three", "Me", "green",
        { { "one", { { "Dog", 200, 200, 0.75, 0 } } }, { "two" }, { "three", { { "Cat", 1, 2, 1.5, -90 }, { "Sun", 3, 4, 0.25, 45 } } } });
    QString const setup = SaveXML::pageSetup();
    auto pages = parsed(setup);
    EXPECT_EQ(pages.name, "pages");
    ASSERT_EQ(pages.numChildren(), 3u);
    // Pictures are set up as "Dog" and written as "DogIcon". Page 2 has no pictures but is still
    // written, since its text item counts as content.
    QStringList const expected[] = { { "Text", "DogIcon" }, { "Text" }, { "Text", "CatIcon", "SunIcon" } };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pages.child(i)->name, std::to_string(i + 1));
        QStringList items;
        for (auto const& e : pages.child(i)->children)
            items << QString::fromStdString(e.name);
        EXPECT_EQ(items, expected[i]);
    }
    // Child 2 is page 3, and its child 1 is the first picture after the text item.
    auto const& cat = *pages.child(2)->child(1);
    QStringList fields;
    for (auto const& e : cat.children)
        fields << QString::fromStdString(e.name + "=" + e.text);
    EXPECT_EQ(fields, QStringList({ "x=1", "y=2", "scaleX=1.5", "scaleY=1.5", "rotation=-90" }));
    // Pins the exact layout of the file, two blanks for each level, which the comparisons of
    // parsed trees would not notice.
    EXPECT_TRUE(setup.startsWith("<pages>\n  <1>\n    <Text>\n      <x>519</x>\n      <y>25</y>\n      <text>one</text>\n    </Text>\n"));
}

TEST_F(SaveXMLTest, PagesWithNothingAndGapsAreLeftOut)
{
    setBook("Gaps", "Me", "blue", { { "one" }, { "two" }, { "three" } });
    // Taking away the text item leaves page 2 with its background alone, and such a page is not
    // written.
    PageEditor::page(2)->removeChildAt(1);
    // Page 3 moves to slot 5 and its old slot becomes null. The save has to step over the nulls at
    // 3 and 4 and name the element after the slot, so "5" follows "1" with nothing between.
    PageEditor::setPage(5, PageEditor::page(3));
    PageEditor::pages[3] = nullptr;
    auto pages = parsed(SaveXML::pageSetup());
    ASSERT_EQ(pages.numChildren(), 2u);
    EXPECT_EQ(pages.child(0)->name, "1");
    EXPECT_EQ(pages.child(1)->name, "5");

    // An empty page element in a file makes no page: a gap that the save skips.
    readThroughMenu(fixture("book-gap.xml"), QStringLiteral("cover"));
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text" }));
    EXPECT_EQ(PageEditor::page(2), nullptr);
    EXPECT_EQ(pageNames(3), QStringList({ "PageBgImg", "Text", "TreeIcon" }));
    auto again = parsed(SaveXML::pageSetup());
    ASSERT_EQ(again.numChildren(), 2u);
    EXPECT_EQ(again.child(1)->name, "3");
}

// The two modes differ for a book without pages. Editing gets a page 1 with a text item ready to
// be filled in, while reading gets a page 1 with its background and no text.
TEST_F(SaveXMLTest, AFileWithOnlyItsCover)
{
    QByteArray const cover = "<book><title>Alone</title><author>Me</author><color>pink</color></book>";
    readThroughMenu(cover, QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    ASSERT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text" }));
    auto text = std::static_pointer_cast<Text>(PageEditor::page(1)->childAt(1));
    EXPECT_EQ(text->text().trimmed(), "YOUR TEXT HERE");
    // The prompt is still waiting for its first focus, just as on a new page.
    EXPECT_FALSE(text->hasBeenFocused());

    readThroughMenu(cover, QStringLiteral("read"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg" }));
    EXPECT_EQ(PageEditor::pages.size(), 2u);
}

// The reader takes the cover fields, the pages and the fields of an item by their order, whatever
// their elements are called. Names still matter for the items on a page, which is why Text and
// CatIcon are the same in all three cases.
TEST_F(SaveXMLTest, EverythingIsFoundByPosition)
{
    struct Case {
        char const* what;
        QByteArray file;
    };
    // In the second case the file lists page <3> before <1>. They become pages 1 and 2 in that
    // order, so "first" is on page 1 although its element says 3.
    Case const cases[] = {
        { "names of our own", "<b><t>T</t><a>A</a><c>blue</c><p><one>" + textEl("first") + "</one><two>" + textEl("second") + picEl("CatIcon") + "</two></p></b>" },
        { "page numbers out of order", "<book><title>T</title><author>A</author><color>blue</color><pages><3>" + textEl("first") + "</3><1>" + textEl("second") + picEl("CatIcon") + "</1></pages></book>" },
        { "fields named otherwise", "<book><name>T</name><by>A</by><colour>blue</colour><pages><1><Text><a>519</a><b>25</b><c>first</c></Text></1><2>" + textEl("second") + "<CatIcon><p>200</p><q>200</q><r>0.75</r><s>0.75</s><t>0</t></CatIcon></2></pages></book>" },
    };
    for (auto const& c : cases) {
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE(std::string(c.what) + " " + mode.toStdString());
            readThroughMenu(c.file, mode);
            EXPECT_TRUE(bookShown());
            EXPECT_EQ(CoverCreator::titleStr, "T");
            EXPECT_EQ(CoverCreator::authorStr, "A");
            EXPECT_EQ(CoverCreator::colorStr, "blue");
            ASSERT_EQ(PageEditor::pages.size(), 3u);
            EXPECT_EQ(std::static_pointer_cast<Text>(PageEditor::page(1)->childAt(1))->text(), "first");
            EXPECT_EQ(std::static_pointer_cast<Text>(PageEditor::page(2)->childAt(1))->text(), "second");
            auto cat = PageEditor::page(2)->childAt(2);
            // An editable picture keeps the name from the file. The one shown for reading goes by
            // the name without "Icon".
            EXPECT_EQ(cat->name(), mode == "cover" ? "CatIcon" : "Cat");
            EXPECT_EQ(cat->position(), QPointF(200, 200));
            EXPECT_EQ(cat->scaleX(), 0.75);
        }
    }
}

TEST_F(SaveXMLTest, TextPlaceIsReadForEditingOnly)
{
    // The place differs from the default on both axes, and y is negative with a fraction, so a
    // value that was ignored or rounded would show.
    QByteArray const file = book("red", "<pages><1>" + textEl("hi", "40", "-7.5") + "</1></pages>");
    struct Case {
        QString mode;
        QPointF at;
    };
    // In read mode the text stands at its default place even though the file gives another.
    for (auto const& c : { Case { "cover", { 40, -7.5 } }, Case { "read", { Text::DefaultX, Text::DefaultY } } }) {
        SCOPED_TRACE(c.mode.toStdString());
        readThroughMenu(file, c.mode);
        EXPECT_EQ(PageEditor::page(1)->childAt(1)->position(), c.at);
    }
}

TEST_F(SaveXMLTest, EveryPageLoadedForEditingHasItsTextItemAtIndexOne)
{
    // Files from elsewhere: a page of pictures without a text element, and
    // a text element listed after the pictures.
    QByteArray const file = book("blue", "<pages><1>" + picEl("DogIcon") + picEl("CatIcon") + "</1><2>" + picEl("SunIcon") + textEl("late") + "</2></pages>");
    readThroughMenu(file, "cover");
    // Page 1 had no text element and is given an item at index 1. On page 2 the late text moves
    // ahead of SunIcon. Code that casts childAt(1) to Text, as these tests do, relies on this.
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text", "DogIcon", "CatIcon" }));
    EXPECT_EQ(pageNames(2), QStringList({ "PageBgImg", "Text", "SunIcon" }));
    EXPECT_EQ(static_cast<Text*>(PageEditor::page(2)->childAt(1).get())->text(), "late");
}

// A colour without cover art ends the read while the menu is still up. The title and colour have
// been stored by then, so those fields are no sign that a book was opened.
TEST_F(SaveXMLTest, AColourOutsideTheSixLeavesTheMenu)
{
    QByteArray const pages = "<pages><1>" + textEl("x") + picEl("DogIcon") + "</1><2>" + textEl("y") + "</2></pages>";
    struct Case {
        char const* what;
        QByteArray file;
        char const* colour;
    };
    // The comparison minds letter case, so "Blue" is refused where "blue" is taken. A missing
    // colour element ends up as the same empty string as an empty one.
    Case const cases[] = {
        { "another letter case", book("Blue", pages), "Blue" },
        { "empty", book("", pages), "" },
        { "missing", "<book><title>T</title><author>A</author></book>", "" },
        { "none", book("none", pages), "none" },
    };
    for (auto const& c : cases) {
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE(std::string(c.what) + " " + mode.toStdString());
            readThroughMenu(c.file, mode);
            EXPECT_TRUE(menuUnchanged());
            // The flag has to fall when a read fails too, because the menu buttons are ignored
            // while it is set.
            EXPECT_FALSE(SaveXML::readUnderway());
            EXPECT_EQ(CoverCreator::titleStr, "T");
            EXPECT_EQ(CoverCreator::colorStr, c.colour);
            if (mode == "cover") {
                // Stopped before any page was rebuilt.
                EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg" }));
                EXPECT_EQ(PageEditor::pages.size(), 2u);
            }
        }
    }
    // The menu still works.
    click(app->createBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
}

// An item with an unknown name ends the rebuild at that point, and SaveXML::lastStop records its
// page and element. Editing then opens the book with what was built before it, while reading stays
// on the menu.
TEST_F(SaveXMLTest, AnUnknownItemStopsTheRebuildKeepingWhatCameBefore)
{
    readThroughMenu(fixture("book-unknown-item.xml"), QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text", "LionIcon" }));
    EXPECT_EQ(pageNames(2), QStringList({ "PageBgImg", "Text" }));
    ASSERT_TRUE(SaveXML::lastStop);
    // The page number counts from 1, like the page slots.
    EXPECT_EQ(SaveXML::lastStop->page, 2);
    EXPECT_EQ(SaveXML::lastStop->element, "DinosaurIcon");

    readThroughMenu(fixture("book-unknown-item.xml"), QStringLiteral("read"));
    EXPECT_TRUE(menuUnchanged());
    EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text", "Lion" }));
    EXPECT_EQ(pageNames(2), QStringList({ "PageBgImg", "Text" }));

    // Which names each mode takes: its closed table, and nothing else.
    struct Case {
        QByteArray name;
        bool cover, read;
    };
    // Editing takes the "Icon" form of a name and nothing else from this table. Reading also takes
    // the bare "Dog", and "DogIconIcon" too. Letter case counts in both modes.
    Case const cases[] = {
        { "DogIcon", true, true },
        { "Dog", false, true },
        { "DogIconIcon", false, true },
        { "dogIcon", false, false },
        { "TextIcon", false, false },
        { "Icon", false, false },
        { "DogBtn", false, false },
    };
    for (auto const& c : cases) {
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE(c.name.toStdString() + " " + mode.toStdString());
            // Stopping on the first item of page 1 in cover mode still opens,
            // with page 1 given its text item.
            readThroughMenu(book("blue", "<pages><1>" + picEl(c.name) + textEl("after") + "</1></pages>"), mode);
            bool const takes = mode == "cover" ? c.cover : c.read;
            // A read that succeeds after one that stopped must leave this empty, so the record of
            // the earlier stop may not linger.
            EXPECT_EQ(SaveXML::lastStop.has_value(), !takes);
            EXPECT_EQ(bookShown(), takes || mode == "cover");
            if (mode == "cover" && !takes) {
                EXPECT_EQ(pageNames(1), QStringList({ "PageBgImg", "Text" }));
            } else if (takes) {
                // Background, text and the one picture. The text is listed after the picture in
                // the file, so it is reached only if the picture was accepted.
                EXPECT_EQ(pageNames(1).size(), 3);
            }
        }
    }
}

TEST_F(SaveXMLTest, NumbersThatAreNotNumbersGiveUsableValues)
{
    struct Case {
        QByteArray x, scale, rotation;
        double wantX, wantScale, wantRotation;
    };
    // Text that is not wholly a finite number falls back to 0 for a place or rotation and 1 for a
    // scale: "12deg" is not read as 12, and 1e999 overflows a double. An empty scale differs and
    // gives the minimum. Readable values are kept in range, so 1e300 becomes the largest
    // coordinate or scale. Rotation is normalized, so 195 becomes 195 - 360 = -165, and 1e300
    // counts as 1e9 before that step.
    Case const cases[] = {
        { "12.5", "1.5", "-165", 12.5, 1.5, -165 },
        { "abc", "abc", "abc", 0, 1, 0 },
        { "1e999", "1e999", "1e999", 0, 1, 0 },
        { "-1e999", "-inf", "inf", 0, 1, 0 },
        { "nan", "NaN", "nan", 0, 1, 0 },
        { "", "", "", 0, BookLimits::minScale, 0 },
        { " 7 ", "2e0", "195", 7, 2, -165 },
        { "1e300", "1e300", "1e300", BookLimits::maxCoordinate, BookLimits::maxScale, rt::DisplayObject::normalizedRotation(1e9) },
        { "0x10", "1,5", "12deg", 0, 1, 0 },
    };
    for (auto const& c : cases) {
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE(c.x.toStdString() + " " + mode.toStdString());
            QByteArray const pic = "<DogIcon><x>" + c.x + "</x><y>" + c.x + "</y><scaleX>" + c.scale + "</scaleX><scaleY>" + c.scale
                + "</scaleY><rotation>" + c.rotation + "</rotation></DogIcon>";
            readThroughMenu(book("blue", "<pages><1>" + textEl("t", c.x, c.x) + pic + "</1></pages>"), mode);
            EXPECT_TRUE(bookShown());
            ASSERT_EQ(PageEditor::page(1)->numChildren(), 3);
            auto dog = PageEditor::page(1)->childAt(2);
            EXPECT_EQ(dog->x(), c.wantX);
            EXPECT_EQ(dog->y(), c.wantX);
            EXPECT_EQ(dog->scaleX(), c.wantScale);
            EXPECT_EQ(dog->scaleY(), c.wantScale);
            EXPECT_EQ(dog->rotation(), c.wantRotation);
            // Checked for editing alone, since in read mode the text stands at its default place
            // and the file's x has no effect.
            if (mode == "cover") {
                EXPECT_EQ(PageEditor::page(1)->childAt(1)->x(), c.wantX);
            }
            // The page paints, whatever the numbers were.
            EXPECT_FALSE(stage.renderToImage().isNull());
        }
    }
    // Missing fields get the same values as unreadable ones.
    readThroughMenu(book("blue", "<pages><1><Text/><DogIcon/></1></pages>"), QStringLiteral("cover"));
    auto dog = PageEditor::page(1)->childAt(2);
    EXPECT_EQ(dog->position(), QPointF(0, 0));
    // A scale that is missing becomes 1, unlike the empty scale element in the table above, which
    // gives the minimum.
    EXPECT_EQ(dog->scaleX(), 1);
    EXPECT_EQ(dog->rotation(), 0);
    EXPECT_EQ(std::static_pointer_cast<Text>(PageEditor::page(1)->childAt(1))->text(), "");
}

TEST_F(SaveXMLTest, TheMenuWaitsFromTheChoiceOfAFileUntilTheReadEnds)
{
    // The dialogs now hold back their answers until runPending is called, so the test can look at
    // the state between the choice of a file and the arrival of its content.
    dialogs->deferred = true;
    struct Case {
        char const* what;
        QByteArray content; // empty: the file cannot be loaded
        QString mode;
        bool shows;
    };
    Case const cases[] = {
        { "success, cover", book("blue", ""), "cover", true },
        { "success, read", book("blue", ""), "read", true },
        { "not XML", "<book>", "cover", false },
        { "cannot be loaded", {}, "read", false },
        { "no cover art", book("purple", ""), "cover", false },
        { "no cover art, read", book("purple", ""), "read", false },
        { "unknown item, read", book("blue", "<pages><1><Boat/></1></pages>"), "read", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        app->pubShowMenu();
        // The names on the stage with the menu up, taken afresh for each case because
        // menuUnchanged compares against them. The menu is shown first, as the case before may
        // have left a book open.
        beforeRead = names(*app);
        QString const path = QStringLiteral("/nowhere/") + QString::fromUtf8(c.what) + ".xml";
        if (c.content.isEmpty())
            run.chooseFromMenu(c.mode, path);
        else
            run.readBook(c.content, c.mode, path);
        // An open file dialog does not count as a read yet. The flag rises once the file is
        // chosen, with the first runPending, and falls with the second, whether the content
        // arrives, is refused or cannot be loaded.
        EXPECT_FALSE(SaveXML::readUnderway());
        EXPECT_EQ(dialogs->runPending(), 1); // the choice of the file
        EXPECT_TRUE(SaveXML::readUnderway());
        // Every menu button is ignored meanwhile.
        auto const filters = dialogs->filters.size();
        for (auto const& b : { app->createBtn(), app->loadBtn(), app->readBtn(), app->instructBtn(), app->aboutBtn() }) {
            click(b);
            EXPECT_TRUE(menuUnchanged());
        }
        // No further file dialog was asked for by the clicks on the load and read buttons.
        EXPECT_EQ(dialogs->filters.size(), filters);
        EXPECT_EQ(dialogs->runPending(), 1); // the content, or its failure
        EXPECT_FALSE(SaveXML::readUnderway());
        EXPECT_EQ(bookShown(), c.shows);
    }
}

TEST_F(SaveXMLTest, EditCoverOfALoadedBookThenSave)
{
    // An earlier book created and saved in the same run changes nothing.
    click(app->createBtn());
    click(find(*app->coverMngr(), "YellowBox"));
    click(find(*app->coverMngr(), "OpenCloud"));
    ticks(60);
    // The first save comes from opening the new book, the second from SaveBtn and the third from
    // leaving for the menu.
    ASSERT_EQ(dialogs->saves.size(), 1u);
    auto save = find(*app->coverMngr(), "SaveBtn");
    ASSERT_TRUE(save);
    click(save);
    ASSERT_EQ(dialogs->saves.size(), 2u);
    click(find(*app->coverMngr(), "QuittomenBtn"));
    ASSERT_EQ(names(*app).mid(names(*app).size() - 6), menu());
    // Neither save was written (the dialog wrote nothing): leaving wrote
    // the book into the books folder.
    ASSERT_EQ(dialogs->saves.size(), 3u);
    EXPECT_EQ(QFileInfo(dialogs->saves[2].path).absolutePath(), QFileInfo(run.books.path()).absoluteFilePath());

    readThroughMenu(fixture("book-two-saves.xml"), QStringLiteral("cover"));
    ASSERT_TRUE(bookShown());
    auto creator = app->coverMngr();
    click(find(*creator, "EditCloud"));
    ASSERT_TRUE(creator->titleIn());
    EXPECT_EQ(creator->titleIn()->text(), "Rocket & Moon");
    click(creator->titleIn());
    // Emptied first, so that the typed characters replace the old title instead of joining it. The
    // click before gives the field the focus that typing needs.
    creator->titleIn()->setText(QString());
    stage.typeText(QStringLiteral("Moon <Trip>"));
    EXPECT_EQ(creator->titleIn()->text(), "Moon <Trip>");
    click(find(*creator, "RainbowBox"));
    click(find(*creator, "OpenCloud"));
    // Opening a loaded book offers nothing for saving.
    EXPECT_EQ(dialogs->saves.size(), 3u);
    ticks(60);
    auto save2 = find(*creator, "SaveBtn");
    ASSERT_TRUE(save2);
    // A picture added since the load is in the file too.
    PageEditor::page(1)->addChild(PictureIcon::create("Car"));
    click(save2);
    ASSERT_EQ(dialogs->saves.size(), 4u);
    // A loaded book is saved into the file it came from, at once.
    EXPECT_EQ(dialogs->saves[3].path, "/books/book.xml");
    auto doc = parsed(dialogs->saves[3].text());
    // The fixture has two pages elements, but the save of the loaded book has one after the three
    // cover fields.
    ASSERT_EQ(doc.numChildren(), 4u);
    EXPECT_EQ(doc.child(0)->text, "Moon <Trip>");
    EXPECT_EQ(doc.child(1)->text, "Sam");
    EXPECT_EQ(doc.child(2)->text, "rainbow");
    auto const& pages = *doc.child(3);
    ASSERT_EQ(pages.numChildren(), 2u);
    QStringList items;
    for (auto const& e : pages.child(0)->children)
        items << QString::fromStdString(e.name);
    // CarIcon comes last because it was added to the page after the items from the file, and items
    // are written in their order on the page.
    EXPECT_EQ(items, QStringList({ "Text", "RocketIcon", "SunIcon", "CarIcon" }));
    // The scaleX of RocketIcon, kept to its last digit. The double nearest to 1.15 lies just below
    // it and this text names the next one up, so writing fewer digits would change the value.
    EXPECT_EQ(pages.child(0)->child(1)->child(2)->text, "1.1500000000000001");
    EXPECT_EQ(pages.child(1)->child(0)->child(2)->text, "The end is near <3");
}

}

namespace {

// Reading a book sets up its pages but leaves the items of a later page pending. They are built
// when something first asks for the page's children, from the document that the page holds on to.
TEST_F(SaveXMLTest, LoadedPagesAreMadeWhenFirstWantedFromTheDocumentTheyCameFrom)
{
    QByteArray const first = book("blue", "<pages><1>" + textEl("one") + picEl("DogIcon") + "</1><2>" + textEl("two") + picEl("SunIcon", "10", "20") + "</2></pages>");
    readThroughMenu(first, "cover");
    ASSERT_TRUE(bookShown());
    auto const page2 = PageEditor::page(2);
    ASSERT_TRUE(page2);
    // This has to be checked before pageNames(2), since asking for the names is what builds the
    // items.
    EXPECT_TRUE(page2->childrenPending());
    // The document read last goes, and another read takes its place: the
    // page still holds the one it came from.
    SaveXML::my_xmlL = std::make_shared<xml::Element const>(parsed(QString::fromUtf8(book("red", "<pages><1>" + textEl("other") + "</1></pages>"))));
    EXPECT_EQ(pageNames(2), QStringList({ "PageBgImg", "Text", "SunIcon" }));
    EXPECT_FALSE(page2->childrenPending());
    EXPECT_EQ(static_cast<Text*>(page2->childAt(1).get())->text(), "two");
    EXPECT_EQ(page2->childAt(2)->x(), 10);
    EXPECT_EQ(page2->childAt(2)->y(), 20);

    // A save writes the pages not yet shown as they are in the file.
    QByteArray const third = book("blue", "<pages><1>" + textEl("one") + picEl("DogIcon") + "</1><2>" + textEl("two") + picEl("SunIcon", "10", "20") + "</2><3>" + textEl("three") + picEl("CatIcon", "5", "6") + "</3></pages>");
    readThroughMenu(third, "cover");
    // Page 3 must still be pending here, or the save below would show nothing about unbuilt pages.
    ASSERT_TRUE(PageEditor::page(3) && PageEditor::page(3)->childrenPending());
    auto pages = parsed(SaveXML::pageSetup());
    ASSERT_EQ(pages.numChildren(), 3u);
    EXPECT_EQ(pages.children[2].name, "3");
    EXPECT_EQ(pages.children[2].children[1].name, "CatIcon");
    EXPECT_EQ(pages.children[2].children[1].children[0].text, "5");
    EXPECT_EQ(pages.children[2].children[0].children[2].text, "three");
}

}

namespace {

// A long book's pages are written in two runs, one on a thread of its own:
// the text is the one a single run writes, pages made for the editor and
// pages still in the file alike, whatever their stories hold.
TEST_F(SaveXMLTest, ALongBookWrittenInTwoRunsIsWrittenAsInOne)
{
    QByteArray pages = "<pages>";
    for (int p = 1; p <= 60; ++p) {
        // Odd pages hold letters outside ASCII, an empty line and an escaped &, and even pages
        // hold plain text, so both kinds of story go through both ways of writing.
        QByteArray const n = QByteArray::number(p);
        QByteArray items = textEl(p % 2 ? "Page " + n + "\n\nüber den Fluß &amp; zurück" : "page " + n);
        for (int i = 0; i < 40; ++i)
            items += picEl(i % 2 ? "DogIcon" : "SunIcon", QByteArray::number(10 + i * 7), QByteArray::number(20 + p));
        pages += "<" + n + ">" + items + "</" + n + ">";
    }
    readThroughMenu(book("blue", pages + "</pages>"), "cover");
    ASSERT_TRUE(bookShown());
    // Some made, as pages the child turned to; the others still to be made.
    for (int p = 1; p <= 60; p += 3)
        ASSERT_FALSE(pageNames(p).isEmpty());
    ASSERT_TRUE(PageEditor::page(59)->childrenPending());

    // Run at two depths, because the indentation of every line depends on it and must come out the
    // same in both ways of writing.
    for (std::size_t depth : { 0u, 1u }) {
        xml::Element tree;
        // This writer also fills a tree as it goes and stands for the single run. The second
        // writer is given no tree.
        xml::Writer one(depth, 4096, &tree);
        PagesWrite::write(one);
        xml::Writer two(depth);
        PagesWrite::write(two);
        EXPECT_EQ(two.elements(), one.elements());
        std::string const text = two.take();
        EXPECT_EQ(text, one.take());
        // The tree written out again must give the same text, so what was collected along the way
        // agrees with what was written.
        EXPECT_EQ(xml::write(tree, depth), text);
    }
}

}
