// SPDX-License-Identifier: MIT
// fablewick-book info's own reader beside the app's: a page text comes out
// as a text field holds it, and a book file with every kind of oddity in
// its texts and numbers gives the report the app's own read gives.
#include "BookFileSupport.h"

#include "harness/AppBookInfo.h"
#include "runtime/TextField.h"
#include "tools/info/BookInfo.h"

namespace {

TEST(BookInfoTextTest, APageTextIsWhatATextFieldHolds)
{
    QString const texts[] = {
        QStringLiteral("Once upon a time"),
        QStringLiteral("one\r\ntwo\rthree\nfour\n\r\n"),
        QStringLiteral("line\u2028sep\u2029para"),
        QStringLiteral("frame\uFDD0begin\uFDD1end"),
        QStringLiteral("object \uFFFC nbsp\u00A0tab\t"),
        QString::fromUtf8("emoji \xF0\x9F\x90\xB6 and \xD0\x9F\xD1\x80\xD0\xB8"),
        QStringLiteral("\r\r\n\n"),
        QString(),
    };
    for (auto const& t : texts)
        EXPECT_EQ(BookInfo::storedText(t), rt::TextField::storedForm(t)) << t.toStdString();
}

class BookInfoTest : public BookFileTest {
};

TEST_F(BookInfoTest, ReportsWhatTheAppsOwnReadMakes)
{
    // Texts with every kind of line break and more than a cover line holds,
    // numbers out of range, not numbers, negative zeros and turns beyond a
    // circle, a text after the pictures, a page without a text.
    QByteArray const book = "\xEF\xBB\xBF<book><title>  A &amp; B\r\nC  </title><author>\xE2\x80\xA8</author><color>green</color>"
                            "<pages><1><DogIcon><x>-0</x><y>-0</y><scaleX>99</scaleX><scaleY>nope</scaleY><rotation>-540</rotation></DogIcon>"
                            "<Text><x>1e9</x><y>-0</y><text>a\r\nb\rc\xE2\x80\xA9" "d</text></Text><CatIcon><x>0</x><y>-0</y><rotation>-0</rotation></CatIcon></1>"
                            "<2><SunIcon><x>5</x></SunIcon></2><3/><4><Text/><Text><text>second</text></Text></4></pages></book>";
    for (QString mode : { QStringLiteral("cover"), QStringLiteral("read") }) {
        SCOPED_TRACE(mode.toStdString());
        readThroughMenu(book, mode);
        QString refusal;
        auto const ours = BookInfo::read(book, mode, &refusal);
        ASSERT_TRUE(ours) << refusal.toStdString();
        EXPECT_EQ(BookInfo::toJson(*ours), BookInfo::toJson(appBookInfo(mode, bookShown())));
    }
    readThroughMenu("<book><title>not closed</book>", QStringLiteral("read"));
    QString refusal;
    EXPECT_FALSE(BookInfo::read("<book><title>not closed</book>", QStringLiteral("read"), &refusal));
    EXPECT_EQ(refusal, HeadlessApp::refusal());
    EXPECT_FALSE(refusal.isEmpty());
}

}
