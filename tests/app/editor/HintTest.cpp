// SPDX-License-Identifier: MIT
#include "EditorFixture.h"

#include "art/Hint.h"
#include "book/BookLimits.h"

#include <functional>

// A tap that cannot act says why: Page next on a page without a picture,
// a picture more on a full page, Page next on the last page a book keeps.
// The hint is spoken, takes no press, and goes by itself; the tap still
// does nothing.
class HintTest : public EditorFixture {
public:
    using EditorFixture::addPicture;
    using EditorFixture::pageNext;

protected:
    std::shared_ptr<Hint> hint() const
    {
        auto const& root = stage.root();
        for (int i = root->numChildren() - 1; i >= 0; --i)
            if (auto h = std::dynamic_pointer_cast<Hint>(root->childAt(i)))
                return h;
        return nullptr;
    }
};

TEST_F(HintTest, ATapThatCannotActSaysWhyAndGoesByItself)
{
    struct Case {
        char const* name;
        Hint::Kind kind;
        QString text;
        // From a new book in the editor to the moment before the tap.
        std::function<void(HintTest&)> before;
        std::function<void(HintTest&)> tap;
    };
    Case const cases[] = {
        { "Page next without a picture", Hint::Kind::PutPicture, QStringLiteral("Put a picture on this page first"), [](HintTest&) { },
            [](HintTest& t) { t.pageNext(); } },
        { "the picture after the last a page keeps", Hint::Kind::PageFull, QStringLiteral("This page is full"),
            [](HintTest&) {
                for (int i = 0; i < BookLimits::maxPicturesPerPage; ++i)
                    page()->addChild(PictureIcon::create(QStringLiteral("Sun")));
            },
            [](HintTest& t) { t.addPicture(QStringLiteral("Dog")); } },
        { "Page next on the last page a book keeps", Hint::Kind::BookFull, QStringLiteral("This book is full"),
            [](HintTest& t) {
                for (int i = 1; i < BookLimits::maxPages; ++i) {
                    t.addPicture(QStringLiteral("Dog"));
                    t.pageNext();
                }
            },
            [](HintTest& t) { t.pageNext(); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        run.stop();
        resetBook();
        run.start();
        openNewBook();
        c.before(*this);
        if (c.kind == Hint::Kind::BookFull)
            addPicture(QStringLiteral("Dog"));
        int const pageBefore = PageEditor::pageNum;
        int const itemsBefore = page()->numChildren();
        double const barY = bottomBar().y();
        c.tap(*this);

        auto h = hint();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->kind(), c.kind);
        auto words = find(*h, QStringLiteral("HintText"));
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->accessibleName(), c.text);
        EXPECT_EQ(words->accessibleRole(), rt::AccessibleRole::Alert);
        // The tap did nothing else.
        EXPECT_EQ(PageEditor::pageNum, pageBefore);
        EXPECT_EQ(page()->numChildren(), itemsBefore);

        // A press where it lies reaches what is beneath, and none lies on
        // the controls along the top, the right bar or the picture bar.
        auto hit = stage.hitTest(centreOf(h));
        for (auto* p = hit.get(); p; p = p->parent())
            EXPECT_NE(p, h.get());
        ticks(Hint::BounceTicks / 4);
        QRectF const drawn = h->stageTransform().mapRect(h->localBounds());
        for (auto const& control : { editor().nextPage(), editor().prevPage(), editor().saveBtn(),
                 rt::DisplayObjectPtr(editor().rBar()), rt::DisplayObjectPtr(editor().bBar()) }) {
            QRectF const box = control->parent()->stageTransform().mapRect(control->bounds());
            EXPECT_FALSE(drawn.intersects(box)) << control->name().toStdString();
        }

        // It goes by itself, the bar back in its place, and then nothing
        // ticks for it.
        ticks(Hint::ShownTicks - Hint::BounceTicks / 4 - 1);
        EXPECT_TRUE(h->isOnStage());
        ticks(1);
        EXPECT_FALSE(h->isOnStage());
        EXPECT_EQ(hint(), nullptr);
        EXPECT_EQ(bottomBar().y(), barY);
        ticks(48);
        EXPECT_FALSE(stage.needsTick());
    }
}

TEST_F(HintTest, ThePictureHintMakesTheBarHopWhileTheScreenTakesPresses)
{
    openNewBook();
    double const barY = bottomBar().y();
    pageNext();
    ASSERT_NE(hint(), nullptr);
    ticks(Hint::BounceTicks / 4);
    EXPECT_LT(bottomBar().y(), barY);
    // The child does what it asks while it is up: the page turns then.
    addPicture(QStringLiteral("Cat"));
    EXPECT_EQ(page()->numChildren(), 3);
    pageNext();
    EXPECT_EQ(PageEditor::pageNum, 2);
    ticks(Hint::ShownTicks);
    EXPECT_EQ(bottomBar().y(), barY);

    // A hint still up goes with the editor, and the bar is left in its place.
    pageNext();
    ticks(Hint::BounceTicks / 4);
    auto h = hint();
    ASSERT_NE(h, nullptr);
    mainMenu();
    EXPECT_FALSE(h->isOnStage());
    EXPECT_EQ(bottomBar().y(), barY);
}
