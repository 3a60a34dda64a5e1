// SPDX-License-Identifier: MIT
#include "app/save/BookFileSupport.h"
#include "book/BookLimits.h"


#include <QImage>
#include <functional>

namespace {

// Feeds malformed, oversized and costly book files through the menu's load and checks that each
// ends in one of three known ways. A case pairs a function that makes the file with its expected
// outcome, and one shared check reads it both for editing and for reading, then looks at the
// screen, the message, the pages kept and whether the menu still works. The cheaper files share
// one test; the costliest are test parameters, one file to a test. The text below leaves its book
// element open, so that a case can add pages or close it.
QByteArray const head = "<book><title>T</title><author>A</author><color>blue</color>";

// Reserves the full length first, so that millions of pieces are joined without moving the bytes
// again as the array grows.
QByteArray repeated(QByteArray const& piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

class HostileBookTest : public BookFileTest {
protected:
    // What a read ends in: refused whole (the menu as it was), opened, or
    // stopped past one of the book's limits, which the editor opens with
    // what came before and the reader does not open; both say so.
    enum class Outcome { Refused, Opens, Stops };
    struct Case {
        char const* what;
        // A function and not the bytes themselves, so a file of up to some 64 MiB exists only
        // while its own case is checked, not for every row of the table.
        std::function<QByteArray()> make;
        Outcome outcome;
        // Looked at only for an outcome of Stops, as are the two counts below.
        SaveXML::Limit limit = SaveXML::Limit::None;
        // What the editor holds when a read stops: its pages, and the
        // children of page 1 (the background, the text, the pictures).
        int pages = 0;
        int pageOneChildren = 0;
    };

    // Reads the same bytes in both modes, "cover" for the editor and "read" for the reader. The
    // app is not started again in between, so each pass has to leave a menu that works for the
    // next. A failed ASSERT leaves the whole function, and with it the second mode.
    void check(Case const& c)
    {
        QByteArray const content = c.make();
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE(std::string(c.what) + ", " + mode.toStdString());
            readThroughMenu(content, mode);
            EXPECT_FALSE(SaveXML::readUnderway());
            bool const editing = mode == QStringLiteral("cover");
            switch (c.outcome) {
            case Outcome::Refused:
                EXPECT_TRUE(menuUnchanged());
                EXPECT_FALSE(message());
                break;
            case Outcome::Opens:
                EXPECT_TRUE(bookShown());
                EXPECT_FALSE(message());
                // Passes both when no stop was recorded and when one was recorded with the limit
                // None.
                EXPECT_FALSE(SaveXML::lastStop && SaveXML::lastStop->limit != SaveXML::Limit::None);
                break;
            case Outcome::Stops: {
                ASSERT_TRUE(SaveXML::lastStop);
                EXPECT_EQ(SaveXML::lastStop->limit, c.limit);
                // A cover field past its limit keeps the book shut in both modes; past the other
                // limits the editor still opens with what it has.
                bool const opens = editing && c.limit != SaveXML::Limit::CoverField;
                EXPECT_EQ(bookShown(), opens);
                // value(0) gives an empty string when there is no message, so the comparison fails
                // instead of reading past the end.
                EXPECT_EQ(messageTexts().value(0), opens ? "Part of this book is missing." : "This book could not be opened.");
                if (opens) {
                    // The list has a slot 0 before page 1, hence the one taken off: 500 pages kept
                    // make a list of 501.
                    EXPECT_EQ(static_cast<int>(PageEditor::pages.size()) - 1, c.pages);
                    EXPECT_EQ(PageEditor::page(1)->numChildren(), c.pageOneChildren);
                }
                break;
            }
            }
            EXPECT_LE(CoverCreator::titleStr.size(), BookLimits::maxCoverFieldChars);
            // Holds for any outcome. Page 1 may be missing after a refusal, and its text is the
            // second child, after the background, so both are tested before it is fetched.
            if (auto page = PageEditor::page(1); page && page->numChildren() > 1) {
                auto text = std::dynamic_pointer_cast<Text>(page->childAt(1));
                EXPECT_LE(text ? text->text().size() : 0, BookLimits::maxPageTextChars);
            }
            // What was read paints.
            EXPECT_FALSE(stage.renderToImage().isNull());
            // The menu works afterwards, once the message is read.
            if (auto m = message())
                click(m->okButton());
            // Goes back to the menu from wherever the read ended and starts a new book, which must
            // show the cover creator as it would with no read before it.
            app->pubShowMenu();
            click(app->createBtn());
            EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
        }
    }
};

TEST_F(HostileBookTest, EveryHostileFileEndsSafely)
{
    using L = SaveXML::Limit;
    // Both nested files reach a depth of 65: in the second, book, pages and page 1 add three
    // levels to the 62 texts. The million empty elements pass a million only with the six around
    // them. The entities would grow by tens, from 10 letters to 100 to 1,000. The text with a NUL
    // is given its length of 67, since a C string would end there. A byte-order mark is fine
    // before the root but not in the colour key. Of 2,000 pictures 200 are kept, which with
    // background and text makes 202 children.
    Case const cases[] = {
        { "over 64 MiB", [] { return head + "<pages><1><Text><x>1</x><y>1</y><text>" + QByteArray(64 << 20, 'a') + "</text></Text></1></pages></book>"; }, Outcome::Refused },
        { "nested 65 deep", [] { return repeated("<a>", 65) + repeated("</a>", 65); }, Outcome::Refused },
        { "a page nested 65 deep", [] { return head + "<pages><1>" + repeated("<Text>", 62) + repeated("</Text>", 62) + "</1></pages></book>"; }, Outcome::Refused },
        { "over a million elements", [] { return head + "<pages><1>" + repeated("<x/>", 1'000'000) + "</1></pages></book>"; }, Outcome::Refused },
        { "a doctype with entities", [] {
             return "<!DOCTYPE book [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                 + head + "<pages><1><Text><x>1</x><y>1</y><text>&c;</text></Text></1></pages></book>";
         },
            Outcome::Refused },
        { "a doctype, no references", [] { return "<!DOCTYPE book [<!ENTITY a \"" + QByteArray(1000, 'a') + "\">]>" + head + "</book>"; }, Outcome::Opens },
        { "invalid UTF-8", [] { return QByteArray("<book><title>\xff\xfe\xc0\x80</title><author>\xed\xa0\x80</author><color>blue</color></book>"); }, Outcome::Opens },
        { "NUL bytes", [] { return QByteArray("<book><title>T\0</title><author>A</author><color>blue</color></book>", 67); }, Outcome::Refused },
        { "a byte-order mark", [] { return "\xEF\xBB\xBF" + head + "</book>"; }, Outcome::Opens },
        { "UTF-16", [] {
             QString const s = QString::fromUtf8(head + "</book>");
             return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<char const*>(s.utf16()), s.size() * 2);
         },
            Outcome::Refused },
        { "UTF-32", [] {
             auto const u = QString::fromUtf8(head + "</book>").toUcs4();
             return QByteArray(reinterpret_cast<char const*>(u.data()), u.size() * 4);
         },
            Outcome::Refused },
        { "empty", [] { return QByteArray(); }, Outcome::Refused },
        { "truncated", [] { return head + "<pages><1><Text><x>1</x>"; }, Outcome::Refused },
        { "two roots", [] { return head + "</book><book/>"; }, Outcome::Refused },
        { "text after the root", [] { return head + "</book>tail"; }, Outcome::Refused },
        { "bad numbers", [] { return head + "<pages><1><DogIcon><x>abc</x><y>1e999</y><scaleX>nan</scaleX><scaleY>-inf</scaleY><rotation>0x1p3</rotation></DogIcon></1></pages></book>"; }, Outcome::Opens },
        { "huge numbers", [] { return head + "<pages><1><DogIcon><x>1e308</x><y>-1e308</y><scaleX>1e308</scaleX><scaleY>-1e308</scaleY><rotation>1e308</rotation></DogIcon></1></pages></book>"; }, Outcome::Opens },
        { "scale zero", [] { return head + "<pages><1><DogIcon><x>1</x><y>1</y><scaleX></scaleX><scaleY>0</scaleY><rotation>0</rotation></DogIcon></1></pages></book>"; }, Outcome::Opens },
        { "attributes and CDATA", [] { return "<book a=\"1\"><title><![CDATA[<T>]]></title><author>A</author><color>blue</color></book>"; }, Outcome::Opens },
        { "a far page number", [] { return head + "<pages>" + repeated("<p/>", 200'000) + "<p><Text/></p></pages></book>"; }, Outcome::Stops, L::Pages, 1, 2 },
        { "many pictures on one page", [] { return head + "<pages><1>" + repeated("<DogIcon><x>9</x><y>9</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>9</rotation></DogIcon>", 2000) + "</1></pages></book>"; },
            Outcome::Stops, L::Pictures, 1, 202 },
        { "a huge title", [] { return "<book><title>" + QByteArray(4 << 20, 'T') + "</title><author>A</author><color>blue</color></book>"; }, Outcome::Stops, L::CoverField },
        { "a colour key of 1,001 letters", [] { return "<book><title>T</title><author>A</author><color>" + QByteArray(1001, 'b') + "</color></book>"; }, Outcome::Stops, L::CoverField },
        { "a colour key after a byte-order mark", [] { return QByteArray("<book><title>T</title><author>A</author><color>\xEF\xBB\xBF" "blue</color></book>"); }, Outcome::Refused },
    };
    // A failed ASSERT within check returns here, so the rows after it still run.
    for (auto const& c : cases)
        check(c);
}

// The costliest files found, each read cheaply now: the read stops at the
// book's limits, and what it keeps is what the editor could have made. One
// test each, since each takes a while with the sanitizers.
class CostlyBook : public HostileBookTest, public ::testing::WithParamInterface<int> {
protected:
    // Builds the table and hands back row i. The makers capture the helpers below by value,
    // because they run after this function has returned and its locals are gone.
    static Case costly(int i)
    {
        using L = SaveXML::Limit;
        // Names the page elements by their number, so two pages of one text each come out as
        // <1><Text/></1><2><Text/></2>.
        auto pages = [](QByteArray const& page, int count) {
            QByteArray out = head + "<pages>";
            for (int n = 1; n <= count; ++n)
                out += "<" + QByteArray::number(n) + ">" + page + "</" + QByteArray::number(n) + ">";
            return out + "</pages></book>";
        };
        auto pageText = [](QByteArray const& text) { return head + "<pages><1><Text><x>1</x><y>2</y><text>" + text + "</text></Text></1></pages></book>"; };
        QByteArray const picture = "<DogIcon><x>1</x><y>2</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></DogIcon>";
        // The sizes stay just below what would have the file refused whole, so that the book's own
        // limits are what stops the read. 499,989 pages of two elements, with the five around
        // them, are 999,983 elements, short of a million. The bytes that are not UTF-8 leave 200
        // free for 130 bytes of markup, which keeps the file under 64 MiB. A page with no text
        // element still counts a text child, so one dog makes three.
        Case const cases[] = {
            { "499,989 pages of one text each", [=] { return pages("<Text/>", 499'989); }, Outcome::Stops, L::Pages, 500, 2 },
            { "499,989 pages of one dog each", [=] { return pages("<DogIcon/>", 499'989); }, Outcome::Stops, L::Pages, 500, 3 },
            { "50,000 pages of one picture each", [=] { return pages(picture, 50'000); }, Outcome::Stops, L::Pages, 500, 3 },
            { "a page text of 60 MB in 12 million lines", [=] { return pageText(repeated("abcd\n", 12'000'000)); }, Outcome::Stops, L::PageText, 1, 2 },
            { "64 MiB of bytes that are not UTF-8 in a page text", [=] { return pageText(QByteArray((64 << 20) - 200, '\xFF')); }, Outcome::Stops, L::PageText, 1, 2 },
            { "one page of 170,000 empty pictures", [] { return head + "<pages><1><Text/>" + repeated("<DogIcon/>", 170'000) + "</1></pages></book>"; },
                Outcome::Stops, L::Pictures, 1, 202 },
        };
        return cases[i];
    }
};

TEST_P(CostlyBook, StopsAtTheBooksLimits)
{
    check(costly(GetParam()));
}

// The names stand in the order of the rows in costly and are picked by the same index. They hold
// letters only, since a test name may not contain spaces or punctuation.
std::string costlyName(::testing::TestParamInfo<int> const& info)
{
    char const* const names[] = { "textPages", "dogPages", "picturePages", "longText", "notUtf8", "emptyPictures" };
    return names[info.param];
}

// The range leaves out its end, so it gives 0 to 5. A new costly file needs a row, a name and a
// larger end here together.
INSTANTIATE_TEST_SUITE_P(Files, CostlyBook, ::testing::Range(0, 6), costlyName);

// References are resolved once and the result is not read again: "&amp;a;" becomes the text "&a;"
// and stays so, although the doctype declares an entity a. The numeric ones, 65 and hexadecimal
// 42, give A and B.
TEST_F(HostileBookTest, NothingFromAFileIsExpanded)
{
    readThroughMenu("<!DOCTYPE book [<!ENTITY a \"boom\">]><book><title>&amp;a; &#65;&#x42; &lt;</title><author>A</author><color>blue</color></book>",
        QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(CoverCreator::titleStr, "&a; AB <");
}

}
