// SPDX-License-Identifier: MIT
#include "app/reader/ReaderFixture.h"

#include "CoverCreator.h"

#include <QImage>

namespace {

// Drives the reader through whole visits: a book file is read from the menu, its cover opened, its
// pages turned, the end reached and the menu shown again. The checks combine the reader's state,
// the child names in stacking order and, in the first test, rendered pixels. Pages are reached
// through PageEditor's static functions and outlive the reader, so a second book read in the same
// run could show what the first one left.
class ReadFlowTest : public ReaderFixture {
protected:
    // The colour drawn at a stage point.
    QColor pixelAt(QPointF p) { return stage.renderToImage(1.0).pixelColor(p.toPoint()); }
};

TEST_F(ReadFlowTest, ReadABookFromTheMenuToTheEndAndBack)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    EXPECT_EQ(CoverCreator::titleStr, "The Dog Who Walked");

    click(r->openBtn());
    // Makes OpeningTicks - 1 ticks, all still Opening; the single tick after the loop must be the
    // one that changes the state.
    for (int t = 1; t < OpeningTicks; ++t) {
        stage.tick();
        ASSERT_EQ(r->state(), BookReader::State::Opening) << "tick " << t;
    }
    stage.tick();
    ASSERT_EQ(r->state(), BookReader::State::Page);

    // Every page in turn, with its own text and pictures.
    struct Shown {
        QString text;
        QStringList pictures;
    };
    std::vector<Shown> const book {
        { "Once upon a time\nthere was a dog\nwho loved to walk.", { "Dog", "Tree", "Cat" } },
        { "One day the dog met the sun.", { "Sun" } },
        { "Then the dog flew home on a rocket.", { "Rocket", "Dog" } },
    };
    for (size_t i = 0; i < book.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(r->pageNum(), int(i + 1));
        EXPECT_EQ(r->pageText()->text(), book[i].text);
        // The reader's own parts take child indexes 0 to 5, so the pictures start at 6, in
        // stacking order.
        EXPECT_EQ(names(*r).mid(6), book[i].pictures);
        // The pictures are on screen where the reader put them: the page
        // art's paper does not show through the middle of the first one.
        auto first = r->childAt(6);
        QColor paper = pixelAt(r->page()->localToStage(QPointF(-250, 150)));
        EXPECT_NE(pixelAt(centreOf(first)), paper);
        // Three pages need two turns; the last page is left through lastPage instead.
        if (i + 1 < book.size())
            run.turnPage(HeadlessApp::Turn::Next);
    }
    ASSERT_TRUE(r->lastPage()->isVisible());
    click(r->lastPage());
    ASSERT_EQ(r->state(), BookReader::State::End);
    ticks(49);
    EXPECT_EQ(r->theEnd()->y(), 25);
    EXPECT_EQ(r->page()->alpha(), 0.0);

    click(r->qtMenu());
    EXPECT_EQ(names(*app), fullBGAndMenu());
    EXPECT_EQ(reader(), nullptr);
    // The book read stays whole in memory: every picture back on its page.
    EXPECT_EQ(PageEditor::page(1)->numChildren(), 5);
    // Two children besides the pictures: 2 + 1 here, 2 + 2 on page 3.
    EXPECT_EQ(PageEditor::page(2)->numChildren(), 3);
    EXPECT_EQ(PageEditor::page(3)->numChildren(), 4);
}

TEST_F(ReadFlowTest, ASecondReadShowsOnlyItsOwnPages)
{
    auto first = read("reader-three.xml");
    ASSERT_NE(first, nullptr);
    open(*first);
    // Leaves the first book on page 2, so the second reader's page number of 1 cannot be a
    // leftover.
    click(first->nextPage());
    click(first->qtMenu());
    ASSERT_EQ(names(*app), fullBGAndMenu());

    auto second = read("reader-other.xml");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    auto title = std::dynamic_pointer_cast<rt::TextField>(second->childAt(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Fish & Chips");
    open(*second);
    EXPECT_EQ(second->page()->name(), "greenOpenbookread");
    EXPECT_EQ(second->pageNum(), 1);
    EXPECT_EQ(second->pageText()->text(), "A fish swam in the sea.");
    EXPECT_EQ(names(*second).mid(6), QStringList({ "Fish" }));
    // With one page, the first is also the last, so lastPage replaces nextPage as soon as the book
    // opens.
    EXPECT_FALSE(second->nextPage()->isVisible());
    EXPECT_TRUE(second->lastPage()->isVisible());
    click(second->lastPage());
    EXPECT_EQ(second->state(), BookReader::State::End);
}

TEST_F(ReadFlowTest, AFileTheReaderCannotShowLeavesTheMenu)
{
    // The files share one running app, so each refusal must leave it fit for the next read.
    for (auto file : { "reader-not-xml.xml", "reader-purple.xml", "reader-unknown-item.xml" }) {
        SCOPED_TRACE(file);
        EXPECT_EQ(read(file), nullptr);
        EXPECT_EQ(names(*app), menu());
    }
    // And the menu still reads a good book afterwards.
    EXPECT_NE(read("reader-other.xml"), nullptr);
}

}
