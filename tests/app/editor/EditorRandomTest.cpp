// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include <random>

namespace {

// Thousands of presses, drags, page turns, modifier clicks and saves chosen
// by a seeded generator, with the book's invariants checked after each.
class EditorRandomTest : public EditorFixture {
protected:
    // The base must run first, since it clears the static book and starts the app that openNewBook
    // then drives. If the editor is not reached, the ASSERT keeps the test body from running.
    void SetUp() override
    {
        EditorFixture::SetUp();
        openNewBook("yellow");
        ASSERT_TRUE(editor().isOnStage());
    }

    // Returns a description of the first broken invariant, or nothing.
    std::string brokenInvariant() const
    {
        auto const& pages = PageEditor::pages;
        // Slot 0 is a placeholder and pages count from 1, so a vector of size 2 means one page.
        int n = int(pages.size()) - 1;
        if (n < 1)
            return "no page";
        for (int i = 1; i <= n; ++i) {
            auto const& p = pages[size_t(i)];
            if (!p)
                return "a gap at page " + std::to_string(i);
            // The count is tested first, which makes the reads of children 0 and 1 valid.
            if (p->numChildren() < 2 || p->childAt(0)->name() != "PageBgImg")
                return "page " + std::to_string(i) + " lost its background";
            if (!std::dynamic_pointer_cast<Text>(p->childAt(1)))
                return "page " + std::to_string(i) + " has no text item at index 1";
            if (p->position() != QPointF(10, 88))
                return "page " + std::to_string(i) + " moved";
            for (int c = 2; c < p->numChildren(); ++c) {
                auto item = p->childAt(c);
                if (!std::dynamic_pointer_cast<PictureIcon>(item))
                    return "page " + std::to_string(i) + " holds a stranger at " + std::to_string(c);
                // The two scales must be exactly equal, because pictures only grow and shrink
                // evenly.
                if (item->scaleX() < 0.1 || item->scaleX() > 3.1 || item->scaleY() != item->scaleX())
                    return "a scale of " + std::to_string(item->scaleX());
                if (item->rotation() < -180 || item->rotation() > 180)
                    return "a rotation of " + std::to_string(item->rotation());
            }
        }
        // Must come before the next check, which uses pageNum as an index into pages.
        if (PageEditor::pageNum < 1 || PageEditor::pageNum > n)
            return "pageNum " + std::to_string(PageEditor::pageNum) + " of " + std::to_string(n);
        if (editor().numChildren() != 7 || editor().childAt(2) != pages[size_t(PageEditor::pageNum)])
            return "the editor does not show page pageNum at index 2";
        return {};
    }
};

TEST_F(EditorRandomTest, ThousandsOfActionsKeepTheBookWhole)
{
    // The fixed seed repeats the same run with the same compiler and library, so a reported step
    // can be reached again.
    std::mt19937 rng(20240617);
    // Gives 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto anywhere = [&] { return QPointF(pick(1024), pick(600)); };
    QStringList const controls { "Plus", "Minus", "Rotate", "Delete" };
    auto const& categories = Catalog::categories();
    int saves = 0, turns = 0, drags = 0, added = 0, books = 0;

    for (int step = 0; step < 4000; ++step) {
        int action = pick(100);
        if (action < 20) {
            click(bottomBar().childAt(1 + pick(6)));
            ++added;
        } else if (action < 45) {
            press(controls[pick(4)], 1 + pick(3));
        } else if (action < 55) {
            showCategory(categories[pick(int(categories.size()))].name);
        } else if (action < 75 && page()->numChildren() > 2) {
            // A drag of one of the page's pictures, let go anywhere.
            auto p = page()->childAt(2 + pick(page()->numChildren() - 2));
            stage.pointerPress(originOf(p));
            // Counts down to 0 inclusive, so a drag has one to four moves before its release.
            for (int m = pick(4); m >= 0; --m)
                stage.pointerMove(anywhere());
            stage.pointerRelease(anywhere());
            ++drags;
        } else if (action < 82) {
            pageNext();
            ++turns;
        } else if (action < 89) {
            pageBack();
            ++turns;
        } else if (action < 90) {
            save();
            ++saves;
        } else if (action < 99) {
            // A stray tap below the top row of buttons: on a picture, the
            // text box, a bar or nothing.
            stage.click({ double(pick(1024)), 90.0 + pick(510) });
        } else if (pick(10) == 0) {
            mainMenu();
            openNewBook("yellow");
            ++books;
        }
        stage.tick();
        auto broken = brokenInvariant();
        ASSERT_TRUE(broken.empty()) << "after step " << step << ": " << broken;
        ASSERT_TRUE(editor().isOnStage()) << "after step " << step;
    }
    // Guards against a run that hardly tries some action. The bounds lie far below the expected
    // counts: about 40 saves, for example, against the 10 asked for.
    EXPECT_GT(saves, 10);
    EXPECT_GT(turns, 200);
    EXPECT_GT(drags, 200);
    EXPECT_GT(added, 200);
    EXPECT_GT(books, 0);
}

}
