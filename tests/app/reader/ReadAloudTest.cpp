// SPDX-License-Identifier: MIT
// The reader reads a page's text, and the cover's title, aloud at a tap.
#include "app/reader/ReaderFixture.h"

#include "CoverCreator.h"
#include "runtime/Speech.h"

namespace {

// Speech that reads until it is stopped, and remembers what it was asked.
class HeardSpeech final : public rt::Speech {
public:
    void say(QString const& text, QLocale const& locale) override
    {
        said.push_back({ text, locale.language() });
        speaking = true;
    }
    void stop() override
    {
        ++stops;
        speaking = false;
    }
    bool isSpeaking() const override { return speaking; }

    struct Said {
        QString text;
        QLocale::Language language;
        bool operator==(Said const&) const = default;
    };
    std::vector<Said> said;
    int stops { 0 };
    bool speaking { false };
};

class ReadAloudTest : public ReaderFixture {
protected:
    std::shared_ptr<HeardSpeech> speech { std::make_shared<HeardSpeech>() };
    rt::Speech::Installed installed { speech };
};

TEST_F(ReadAloudTest, ATapReadsThePageASecondStopsAndATurnStopsToo)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    QString const page1 = r->pageText()->text();
    ASSERT_FALSE(page1.isEmpty());
    click(r->pageText());
    ASSERT_EQ(speech->said.size(), 1u);
    EXPECT_EQ(speech->said[0].text, page1);
    EXPECT_TRUE(speech->speaking);
    // The tap's only work: nothing turned, nothing moved.
    EXPECT_EQ(r->pageNum(), 1);
    EXPECT_EQ(r->state(), BookReader::State::Page);
    click(r->pageText());
    EXPECT_FALSE(speech->speaking);
    EXPECT_EQ(speech->said.size(), 1u);

    // Reading, then Page next: the reading ends with the page.
    click(r->pageText());
    ASSERT_TRUE(speech->speaking);
    click(r->nextPage());
    EXPECT_EQ(r->pageNum(), 2);
    EXPECT_FALSE(speech->speaking);
    // Page back ends it too, and the page read next is the one on show.
    click(r->pageText());
    EXPECT_EQ(speech->said.back().text, r->pageText()->text());
    click(r->prevPage());
    EXPECT_EQ(r->pageNum(), 1);
    EXPECT_FALSE(speech->speaking);
}

TEST_F(ReadAloudTest, TheSecondTapOfADoubleTapDoesNotUndoTheFirst)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    QPointF const at = centreOf(r->pageText());
    pause();
    stage.click(at);
    stage.click(at);
    EXPECT_TRUE(speech->speaking);
    EXPECT_EQ(speech->said.size(), 1u);
    pause();
    stage.click(at);
    stage.click(at);
    EXPECT_FALSE(speech->speaking);
    EXPECT_EQ(speech->said.size(), 1u);
}

TEST_F(ReadAloudTest, TheCoversTitleIsReadWholeAndLeavingStopsIt)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    click(r->childAt(1));
    ASSERT_EQ(speech->said.size(), 1u);
    EXPECT_EQ(speech->said[0], (HeardSpeech::Said { "The Dog Who Walked", QLocale::English }));
    click(r->backBtn());
    EXPECT_EQ(r->state(), BookReader::State::Left);
    EXPECT_FALSE(speech->speaking);

    // OPEN ends the title's reading; Main Menu ends the page's.
    r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    click(r->childAt(1));
    ASSERT_TRUE(speech->speaking);
    open(*r);
    EXPECT_FALSE(speech->speaking);
    click(r->pageText());
    ASSERT_TRUE(speech->speaking);
    click(r->qtMenu());
    EXPECT_EQ(r->state(), BookReader::State::Left);
    EXPECT_FALSE(speech->speaking);
}

TEST_F(ReadAloudTest, WithoutSpeechATapDoesNothingElse)
{
    // The speech installed before the app installs its own: none.
    speech.reset();
    rt::Speech::Installed none { nullptr };
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    click(r->childAt(1));
    EXPECT_EQ(r->state(), BookReader::State::Cover);
    EXPECT_FALSE(rt::Speech::instance().isSpeaking());
    open(*r);
    auto const before = names(*r);
    click(r->pageText());
    click(r->pageText());
    EXPECT_EQ(names(*r), before);
    EXPECT_EQ(r->pageNum(), 1);
    click(r->nextPage());
    EXPECT_EQ(r->pageNum(), 2);
}

}
