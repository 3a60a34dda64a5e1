// SPDX-License-Identifier: MIT
#include "app/save/BookFileSupport.h"

#include <QImage>
#include <functional>

namespace {

QByteArray const head = "<book><title>T</title><author>A</author><color>blue</color>";

QByteArray repeated(QByteArray const& piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

class HostileBookTest : public BookFileTest { };

TEST_F(HostileBookTest, EveryHostileFileEndsSafely)
{
    enum class Outcome { Refused, Opens };
    struct Case {
        char const* what;
        std::function<QByteArray()> make;
        Outcome outcome;
    };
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
        { "empty", [] { return QByteArray(); }, Outcome::Refused },
        { "truncated", [] { return head + "<pages><1><Text><x>1</x>"; }, Outcome::Refused },
        { "two roots", [] { return head + "</book><book/>"; }, Outcome::Refused },
        { "text after the root", [] { return head + "</book>tail"; }, Outcome::Refused },
        { "bad numbers", [] { return head + "<pages><1><DogIcon><x>abc</x><y>1e999</y><scaleX>nan</scaleX><scaleY>-inf</scaleY><rotation>0x1p3</rotation></DogIcon></1></pages></book>"; }, Outcome::Opens },
        { "huge numbers", [] { return head + "<pages><1><DogIcon><x>1e308</x><y>-1e308</y><scaleX>1e308</scaleX><scaleY>-1e308</scaleY><rotation>1e308</rotation></DogIcon></1></pages></book>"; }, Outcome::Opens },
        { "scale zero", [] { return head + "<pages><1><DogIcon><x>1</x><y>1</y><scaleX></scaleX><scaleY>0</scaleY><rotation>0</rotation></DogIcon></1></pages></book>"; }, Outcome::Opens },
        { "a far page number", [] { return head + "<pages>" + repeated("<p/>", 200'000) + "<p><Text/></p></pages></book>"; }, Outcome::Opens },
        { "many pictures on one page", [] { return head + "<pages><1>" + repeated("<DogIcon><x>9</x><y>9</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>9</rotation></DogIcon>", 2000) + "</1></pages></book>"; }, Outcome::Opens },
        { "attributes and CDATA", [] { return "<book a=\"1\"><title><![CDATA[<T>]]></title><author>A</author><color>blue</color></book>"; }, Outcome::Opens },
        { "a huge title", [] { return "<book><title>" + QByteArray(4 << 20, 'T') + "</title><author>A</author><color>blue</color></book>"; }, Outcome::Opens },
    };
    for (auto const& c : cases) {
        QByteArray const content = c.make();
        for (auto mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
            SCOPED_TRACE(std::string(c.what) + ", " + mode.toStdString());
            readThroughMenu(content, mode);
            EXPECT_FALSE(SaveXML::readUnderway());
            if (c.outcome == Outcome::Refused) {
                EXPECT_TRUE(menuUnchanged());
            } else {
                EXPECT_TRUE(bookShown());
                EXPECT_LE(CoverCreator::titleStr.size(), 4 << 20);
                // What was read paints.
                EXPECT_FALSE(stage.renderToImage().isNull());
            }
            // The menu works afterwards.
            app->pubShowMenu();
            click(app->createBtn());
            EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
        }
    }
}

TEST_F(HostileBookTest, NothingFromAFileIsExpanded)
{
    readThroughMenu("<!DOCTYPE book [<!ENTITY a \"boom\">]><book><title>&amp;a; &#65;&#x42; &lt;</title><author>A</author><color>blue</color></book>",
        QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(CoverCreator::titleStr, "&a; AB <");
}

}
