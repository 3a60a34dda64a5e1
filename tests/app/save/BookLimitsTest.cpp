// SPDX-License-Identifier: MIT
// What a book may hold, and what a file gives that the editor could not
// have made: texts keep every character, scales come within the editor's
// range, and a book that opens can always be saved and opened again.
#include "app/save/BookFileSupport.h"

#include "book/BookLimits.h"
#include "toolbar/BottomBar.h"
#include "toolbar/RightBar.h"

namespace {

using L = BookLimits;

QByteArray const bom = "\xEF\xBB\xBF";

class BookLimitsTest : public BookFileTest {
protected:
    // OPEN on the cover a Load has shown, the opening clip, then Save: the
    // text offered, or nothing.
    std::optional<QString> openAndSave()
    {
        click(find(*app->coverMngr(), "OpenCloud"));
        ticks(60);
        auto save = find(*app->coverMngr(), "SaveBtn");
        if (!save)
            return std::nullopt;
        auto const before = dialogs->saves.size();
        click(save);
        if (dialogs->saves.size() != before + 1)
            return std::nullopt;
        return dialogs->saves.back().text();
    }
};

TEST_F(BookLimitsTest, TextsKeepEveryCharacterAndTheColourKeyIsExact)
{
    struct Case {
        char const* what;
        QByteArray title, colour, text;
        bool opens;
        QString wantTitle, wantText;
    };
    QString const feff = QString(QChar(0xFEFF));
    Case const cases[] = {
        { "a mark before a title's spaces", bom + "  My Book", "blue", "Once", true, feff + "  My Book", "Once" },
        { "two marks", bom + bom + "Two", "blue", bom + bom + "Once", true, feff + feff + "Two", feff + feff + "Once" },
        { "a mark as a reference", "&#xFEFF;Ref", "green", "x&#xFEFF;", true, feff + "Ref", "x" + feff },
        { "a mark inside", "A" + bom + "B", "pink", "Once", true, "A" + feff + "B", "Once" },
        { "a mark before the colour key", "T", bom + "blue", "Once", false, {}, {} },
        { "the colour key in capitals", "T", "Blue", "Once", false, {}, {} },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The file's own byte-order mark is the one that is skipped.
        QByteArray const file = bom + "<book><title>" + c.title + "</title><author>A</author><color>" + c.colour + "</color><pages><1><Text><x>1</x><y>2</y><text>"
            + c.text + "</text></Text><DogIcon/></1></pages></book>";
        readThroughMenu(file, QStringLiteral("cover"));
        ASSERT_EQ(bookShown(), c.opens);
        if (!c.opens) {
            EXPECT_TRUE(menuUnchanged());
            continue;
        }
        EXPECT_EQ(CoverCreator::titleStr, c.wantTitle);
        auto text = std::dynamic_pointer_cast<Text>(PageEditor::page(1)->childAt(1));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), c.wantText);
        // Saved and read again, every time the same.
        for (int round = 0; round < 2; ++round) {
            auto saved = openAndSave();
            ASSERT_TRUE(saved);
            readThroughMenu(saved->toUtf8(), QStringLiteral("cover"));
            ASSERT_TRUE(bookShown());
            EXPECT_EQ(CoverCreator::titleStr, c.wantTitle);
            EXPECT_EQ(std::dynamic_pointer_cast<Text>(PageEditor::page(1)->childAt(1))->text(), c.wantText);
        }
    }
}

TEST_F(BookLimitsTest, LoadedScalesComeWithinTheEditorsRange)
{
    double const low = BookLimits::minScale, high = BookLimits::maxScale;
    struct Case {
        QByteArray scaleX, scaleY;
        double wantX, wantY;
    };
    Case const cases[] = {
        { "0", "-0", low, low }, { "1e-300", "-1e-300", low, low }, { "-2", "-20", low, low }, { "0.05", "0.0999", low, low },
        { "0.1", "3.1", 0.1, 3.1 }, { "0.15", "3.05", 0.15, 3.05 }, { "1", "1", 1, 1 }, { "0.5", "2", 0.5, 2 },
        { "3.2", "10", high, high }, { "1e300", "11", high, high }, { "", "nan", low, 1 },
    };
    for (auto const& c : cases) {
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE((c.scaleX + " " + c.scaleY).toStdString() + " " + mode.toStdString());
            QByteArray const file = "<book><title>T</title><author>A</author><color>blue</color><pages><1><Text/><DogIcon><x>100</x><y>100</y><scaleX>" + c.scaleX
                + "</scaleX><scaleY>" + c.scaleY + "</scaleY><rotation>-195</rotation></DogIcon></1></pages></book>";
            readThroughMenu(file, mode);
            ASSERT_EQ(PageEditor::page(1)->numChildren(), 3);
            auto dog = PageEditor::page(1)->childAt(2);
            EXPECT_EQ(dog->scaleX(), c.wantX);
            EXPECT_EQ(dog->scaleY(), c.wantY);
            // Rotations as ever.
            EXPECT_EQ(dog->rotation(), 165);
        }
    }
    // The smallest picture is there to be tapped, and Minus takes it no
    // further.
    readThroughMenu("<book><title>T</title><author>A</author><color>blue</color><pages><1><Text/><DogIcon><x>100</x><y>100</y><scaleX>0</scaleX><scaleY>0</scaleY>"
                    "<rotation>0</rotation></DogIcon></1></pages></book>",
        QStringLiteral("cover"));
    click(find(*app->coverMngr(), "OpenCloud"));
    ticks(60);
    auto dog = PageEditor::page(1)->childAt(2);
    EXPECT_EQ(stage.hitTest(dog->localToStage({ 0, 0 })), dog);
    click(find(*Fablewick::pgedt->rBar(), "Minus"));
    EXPECT_EQ(dog->scaleX(), low);
}

TEST_F(BookLimitsTest, ABookThatOpensCanBeSavedAndOpenedAgain)
{
    // A page of 170,000 pictures opens with its first 200; saved, it opens
    // again whole.
    QByteArray file = "<book><title>Many</title><author>A</author><color>blue</color><pages><1><Text><x>1</x><y>2</y><text>Hi</text></Text>";
    for (int i = 0; i < 170'000; ++i)
        file += "<DogIcon/>";
    file += "</1><2><Text/><CatIcon/></2></pages></book>";
    readThroughMenu(file, QStringLiteral("cover"));
    ASSERT_TRUE(bookShown());
    ASSERT_TRUE(SaveXML::lastStop);
    EXPECT_EQ(SaveXML::lastStop->limit, SaveXML::Limit::Pictures);
    EXPECT_EQ(PageEditor::page(1)->numChildren(), 2 + L::maxPicturesPerPage);
    click(message()->okButton());
    auto saved = openAndSave();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(message());
    readThroughMenu(saved->toUtf8(), QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    EXPECT_FALSE(SaveXML::lastStop);
    EXPECT_EQ(PageEditor::page(1)->numChildren(), 2 + L::maxPicturesPerPage);

    // The fullest page a book may hold (a text of ten thousand "&", which
    // each write as five bytes, and two hundred pictures of the longest
    // name with the longest numbers), times the most pages, with the
    // longest cover, writes to what the reader takes.
    PageContent full { QString(L::maxPageTextChars, u'&'), {} };
    double const longest = -1.2345678901234567e-300;
    for (int i = 0; i < L::maxPicturesPerPage; ++i)
        full.pictures.push_back({ "Skateboard", longest, longest, 0.10000000000000002, longest });
    setBook(QString(L::maxCoverFieldChars, u'&'), QString(L::maxCoverFieldChars, u'&'), "rainbow", { full });
    std::string const page = SaveXML::pageSetup().toStdString();
    auto const parsed = xml::parse(page, { .maxBytes = 1u << 30 });
    ASSERT_TRUE(parsed);
    std::size_t elements = 0;
    std::function<void(xml::Element const&)> count = [&](xml::Element const& e) {
        ++elements;
        for (auto const& c : e.children)
            count(c);
    };
    count(parsed.root->children.at(0));
    std::size_t const cover = SaveXML::coverSetup().toUtf8().size() + 3 * 5 * L::maxCoverFieldChars;
    xml::Limits const limits;
    // The page, as a child of "pages" in the book, is two spaces more a line.
    std::size_t const pageBytes = page.size() + 2 * static_cast<std::size_t>(std::count(page.begin(), page.end(), '\n'));
    EXPECT_LE(cover + L::maxPages * pageBytes, limits.maxBytes);
    EXPECT_LE(5 + L::maxPages * elements, limits.maxElements);
}

TEST_F(BookLimitsTest, TheEditorKeepsWithinTheLimits)
{
    // Pictures: the page that is full takes no more.
    QByteArray file = "<book><title>T</title><author>A</author><color>blue</color><pages><1><Text/>";
    for (int i = 0; i < L::maxPicturesPerPage - 1; ++i)
        file += "<CatIcon/>";
    readThroughMenu(file + "</1></pages></book>", QStringLiteral("cover"));
    ASSERT_TRUE(bookShown());
    click(find(*app->coverMngr(), "OpenCloud"));
    ticks(60);
    auto const& bar = *Fablewick::pgedt->bBar();
    click(find(bar, "DogBtn"));
    click(find(bar, "DogBtn"));
    EXPECT_EQ(PageEditor::page(1)->numChildren(), 2 + L::maxPicturesPerPage);

    // Pages: Page next goes no further than the last a book may have.
    setBook("T", "A", "blue", std::vector<PageContent>(L::maxPages - 1, PageContent { "p", { { "Cat", 10, 10, 1, 0 } } }));
    PageEditor::pageNum = L::maxPages - 1;
    auto editor = PageEditor::create();
    stage.root()->addChild(editor);
    click(editor->nextPage());
    EXPECT_EQ(PageEditor::pageNum, L::maxPages);
    PageEditor::currentPage()->addChild(PictureIcon::create("Dog"));
    click(editor->nextPage());
    EXPECT_EQ(PageEditor::pageNum, L::maxPages);
    EXPECT_EQ(PageEditor::pages.size(), L::maxPages + 1u);
    stage.root()->removeChild(editor);
}

}
