// SPDX-License-Identifier: MIT
#include "art/OpeningClip.h"

#include "AppSetup.h"
#include "book/Catalog.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QVector3D>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The poses as the clips store them: the images of the part's unit x and
// y axes, to six decimals, by frame span.
struct Stored {
    // First and last are both inside the span, and part is the number that partShown() gives for
    // its frames.
    int part, first, last;
    std::array<double, 3> x, y;
};
// The spans follow on without a gap from frame 12 to frame 41. Frames 1 to 11 have no row, since
// no part turns there.
Stored const stored[] = {
    { 1, 12, 15, { 0.93358, 0, -0.358368 }, { 0, 1.129639, 0 } },
    { 1, 16, 20, { 0.819152, 0, -0.573576 }, { 0, 1.211655, 0 } },
    { 1, 21, 25, { 0.601815, 0, -0.798636 }, { 0, 1.303711, 0 } },
    { 2, 26, 30, { -0.325568, -0.338974, 0.945518 }, { 0, 1.463593, 0 } },
    { 2, 31, 35, { 0, -0.298065, 1.018677 }, { 0, 1.477463, -0.062775 } },
    { 2, 36, 41, { 0.625852, 0, 0.422142 }, { -0.059, 1.219238, -0.039796 } },
};

// Finds the row whose span holds the frame: 23 gives the row for 21 to 25. Null, for frames 1 to
// 11, means that no part may show, so callers test for it before they read a pose.
Stored const* storedAt(int frame)
{
    for (auto const& s : stored)
        if (frame >= s.first && frame <= s.last)
            return &s;
    return nullptr;
}

// Six decimals are off by at most half a millionth, so 1e-6 lets through the rounding of the
// stored numbers and of the floats in QVector3D, but hardly more.
void expectAxis(QVector3D got, std::array<double, 3> const& want, char const* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[size_t(i)], 1e-6) << what << " component " << i;
}

// The cast gives null when the name makes no art or art of another kind, so a test that may meet a
// wrong name asserts on the result first.
std::shared_ptr<OpeningClip> makeClip(QString const& name)
{
    AppSetup::init();
    return std::dynamic_pointer_cast<OpeningClip>(rt::Art::make(name));
}

// Steps one clip through its whole length and holds each frame against storedAt(): which part
// shows, whether the closed book shows, and the pose.
TEST(OpeningClipTest, EachFrameShowsItsPartInItsPose)
{
    auto clip = makeClip("bookopen");
    ASSERT_NE(clip, nullptr);
    for (int frame = 1; frame <= 41; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        clip->gotoFrame(frame);
        ASSERT_EQ(clip->currentFrame(), frame);
        auto const* s = storedAt(frame);
        // Zero stands for no turning part, as in partShown(). The loop over the parts below then
        // expects both of them hidden.
        int part = s ? s->part : 0;
        ASSERT_EQ(clip->partShown(), part);
        // Before the cover turns the closed book lies flat: no turning part.
        EXPECT_EQ(clip->closedBook()->isVisible(), frame <= 11);
        for (int n : { 1, 2 })
            EXPECT_EQ(clip->part(n)->isVisible(), n == part);
        // Frames 1 to 11 end here, for they have no part whose pose could be read.
        if (!s)
            continue;
        auto pose = clip->part(part)->pose();
        expectAxis(pose.xAxis, s->x, "x axis");
        expectAxis(pose.yAxis, s->y, "y axis");
        // The stored rows hold only axes, so the origin is held against the clip's own key table.
        // The tolerance is wider than for the axes because a float's steps grow with the number,
        // and origins lie much further from zero.
        auto const* k = OpeningClip::poseAt(frame);
        ASSERT_NE(k, nullptr);
        EXPECT_NEAR(pose.origin.x(), k->tx, 1e-4);
        EXPECT_NEAR(pose.origin.y(), k->ty, 1e-4);
        EXPECT_NEAR(pose.origin.z(), k->tz, 1e-4);
    }
}

// Works the axes out from the key table twice, once here in doubles and once through poseOf(), and
// wants the stored numbers both times. For example, a factor a of 1, b of 0 and a turn of 21
// degrees give an x axis of (0.93358, 0, -0.358368), the first row.
TEST(OpeningClipTest, TheStoredAxesAreTheAuthoredTurnsAndFactors)
{
    // Image of x: (a·cos φ, b, −a·sin φ); of y: (c·cos φ, d, −c·sin φ).
    auto const& table = OpeningClip::keyPoses();
    // The loop reads both tables with one index, so a different length must stop the test before
    // it reads past the end of the stored rows.
    ASSERT_EQ(table.size(), std::size(stored));
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto const& k = table[i];
        SCOPED_TRACE(testing::Message() << "frames " << k.firstFrame << "-" << k.lastFrame);
        EXPECT_EQ(k.part, stored[i].part);
        EXPECT_EQ(k.firstFrame, stored[i].first);
        EXPECT_EQ(k.lastFrame, stored[i].last);
        // The table keeps its turns in degrees, while std::cos and std::sin take radians.
        double phi = k.phi * std::numbers::pi / 180;
        std::array<double, 3> x { k.a * std::cos(phi), k.b, -k.a * std::sin(phi) };
        std::array<double, 3> y { k.c * std::cos(phi), k.d, -k.c * std::sin(phi) };
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(x[size_t(j)], stored[i].x[size_t(j)], 1e-6);
            EXPECT_NEAR(y[size_t(j)], stored[i].y[size_t(j)], 1e-6);
        }
        auto pose = OpeningClip::poseOf(k);
        expectAxis(pose.xAxis, stored[i].x, "x axis");
        expectAxis(pose.yAxis, stored[i].y, "y axis");
    }
}

// Notes each frame that differs from the one before in part, axes or origin. A pose that slid
// between key frames would add frames to the list, and a key frame without effect would be missing
// from it.
TEST(OpeningClipTest, ThePoseChangesOnlyAtTheKeyFrames)
{
    auto clip = makeClip("greenbookopen");
    std::vector<int> changes;
    // These start as no part and zero vectors. Frame 1 stays off the list only while an empty Pose
    // equals them.
    int lastPart = 0;
    QVector3D lastX, lastY, lastOrigin;
    for (int frame = 1; frame <= 41; ++frame) {
        clip->gotoFrame(frame);
        int part = clip->partShown();
        auto pose = part ? clip->part(part)->pose() : rt::PerspectivePicture::Pose {};
        // Compared exactly and not within a tolerance, because a pose has to be held unchanged
        // through its span.
        if (part != lastPart || pose.xAxis != lastX || pose.yAxis != lastY || pose.origin != lastOrigin)
            changes.push_back(frame);
        lastPart = part;
        lastX = pose.xAxis, lastY = pose.yAxis, lastOrigin = pose.origin;
    }
    EXPECT_EQ(changes, (std::vector<int> { 12, 16, 21, 26, 31, 36 }));
}

// In frames 31 to 35 neither axis has an x component, so each point of the picture gets the x of
// the origin, wherever it lies in the art. The plane is then seen from its edge.
TEST(OpeningClipTest, EdgeOnTheInsideLiesInOnePlaneAndShowsAsASliver)
{
    auto clip = makeClip("pinkreadbookopen");
    QRectF art = OpeningClip::bookFor(true).inside;
    for (int frame = 31; frame <= 35; ++frame) {
        clip->gotoFrame(frame);
        ASSERT_EQ(clip->partShown(), 2);
        auto pose = clip->part(2)->pose();
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                // Nine steps each way take in the edges and corners: i = 0 is the left edge and i
                // = 8 the right. The width is a double, so dividing by 8 loses nothing.
                double x = art.left() + art.width() * i / 8, y = art.top() + art.height() * j / 8;
                double X = pose.origin.x() + x * pose.xAxis.x() + y * pose.yAxis.x();
                ASSERT_NEAR(X, -59.750008, 1e-5) << frame << ": " << x << "," << y;
            }
        // Seen from the eye, the plane is nearly a line: the picture's box on
        // the screen is a few pixels wide.
        EXPECT_LT(clip->part(2)->bounds().width(), 8) << frame;
        // The height shows that the narrow box above is a standing sliver, and not an empty
        // picture that would pass the width check too.
        EXPECT_GT(clip->part(2)->bounds().height(), 300) << frame;
    }
}

// Makes both clips of each catalog colour by name and checks that the name led to the right colour
// and the right kind, at rest on frame 1 with no part turning.
TEST(OpeningClipTest, AllTwelveClipsStartOnFrameOneOfFortyOne)
{
    int made = 0;
    for (auto const& c : Catalog::colours()) {
        for (auto const& [name, reading] : { std::pair { c.editClip, false }, std::pair { c.readClip, true } }) {
            SCOPED_TRACE(name.toStdString());
            auto clip = makeClip(name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name(), name);
            EXPECT_EQ(clip->totalFrames(), 41);
            EXPECT_EQ(clip->currentFrame(), 1);
            EXPECT_EQ(clip->colourKey(), c.key);
            EXPECT_EQ(clip->isForReading(), reading);
            EXPECT_EQ(clip->partShown(), 0);
            ++made;
        }
    }
    // The count is needed because the loops would pass over an empty or shortened catalog without
    // a failure. Two clips a colour make this six colours.
    EXPECT_EQ(made, 12);
    // An unknown key gives null, and case counts: "blue" makes a clip in a later test, "Blue" does
    // not.
    EXPECT_EQ(OpeningClip::create("Blue", false), nullptr);
    EXPECT_EQ(OpeningClip::create("none", true), nullptr);
}

// Here the stage's ticks move the clips, not gotoFrame(), so the test covers playing as well as
// posing.
TEST(OpeningClipTest, OnTheStageEveryClipEndsOnTheSameTick)
{
    rt::Stage stage;
    std::vector<std::shared_ptr<OpeningClip>> clips;
    for (auto const& c : Catalog::colours())
        for (auto const& name : { c.editClip, c.readClip }) {
            clips.push_back(makeClip(name));
            clips.back()->setPosition(OpeningClip::PlacedAt.x(), OpeningClip::PlacedAt.y());
            stage.root()->addChild(clips.back());
        }
    // A clip begins on frame 1, so tick 1 shows frame 2 and tick 40 shows frame 41, the last.
    for (int tick = 1; tick <= 40; ++tick) {
        stage.tick();
        for (auto const& clip : clips)
            ASSERT_EQ(clip->currentFrame(), tick + 1);
    }
    for (auto const& clip : clips)
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
}

// Follows the closed book through frames 1 to 11, for both sizes of book: it moves right at each
// step, is drawn smaller than on frame 1, and comes to rest where the turning cover takes over.
TEST(OpeningClipTest, TheClosedBookGlidesFromThePreviewToWhereItOpens)
{
    AppSetup::init();
    for (bool reading : { false, true }) {
        SCOPED_TRACE(reading ? "read" : "edit");
        auto clip = OpeningClip::create("red", reading);
        auto const& book = OpeningClip::bookFor(reading);
        // Frame 1 lies exactly where the cover preview showed the cover art.
        clip->setPosition(OpeningClip::PlacedAt.x(), OpeningClip::PlacedAt.y());
        clip->gotoFrame(1);
        auto closed = clip->closedBook();
        EXPECT_EQ(clip->localToStage(closed->position()), QPointF(53, 44));
        EXPECT_EQ(closed->scaleX(), 1);
        QPointF previous = closed->position();
        for (int frame = 2; frame <= 11; ++frame) {
            clip->gotoFrame(frame);
            EXPECT_GT(closed->x(), previous.x()) << frame;
            EXPECT_LT(closed->scaleX(), 1) << frame;
            previous = closed->position();
        }
        // After the loop this is the place in frame 11, the last frame that shows the closed book.
        EXPECT_EQ(previous, book.closedAt);
        EXPECT_DOUBLE_EQ(closed->scaleX(), book.coverScale);
        // The spine's right edge, where the cover is hinged, lies on the
        // page editor's gutter.
        double const gutter = 517.5;
        // The spine's width is scaled like the cover, since the book has shrunk by then. This edge
        // and gutterX must meet at the same place on the stage, or the cover would jump as it
        // starts to turn.
        EXPECT_NEAR(clip->localToStage(book.closedAt + QPointF(OpeningClip::SpineWidth * book.coverScale, 0)).x(), gutter, 0.01);
        EXPECT_NEAR(clip->localToStage(QPointF(book.gutterX, 0)).x(), gutter, 0.01);
        for (int frame = 12; frame <= 41; ++frame) {
            clip->gotoFrame(frame);
            EXPECT_FALSE(closed->isVisible()) << frame;
        }
    }
}

TEST(OpeningClipTest, TheTurningCoverStaysOnTheScreenInEveryFrame)
{
    AppSetup::init();
    for (bool reading : { false, true }) {
        auto clip = OpeningClip::create("green", reading);
        clip->setPosition(OpeningClip::PlacedAt.x(), OpeningClip::PlacedAt.y());
        for (int frame = 1; frame <= 41; ++frame) {
            clip->gotoFrame(frame);
            QRectF const screen(0, 0, 1024, 600);
            for (rt::DisplayObjectPtr const& o : { rt::DisplayObjectPtr(clip->part(1)), rt::DisplayObjectPtr(clip->part(2)), rt::DisplayObjectPtr(clip->closedBook()) }) {
                if (!o->isVisible())
                    continue;
                // The bounds are in the clip's coordinates, so its corners go through the clip's
                // localToStage(). The clip is only moved, not turned or scaled, so two corners are
                // enough.
                QRectF b = o->bounds();
                QRectF on(clip->localToStage(b.topLeft()), clip->localToStage(b.bottomRight()));
                EXPECT_TRUE(screen.contains(on)) << (reading ? "read" : "edit") << " frame " << frame << " " << o->name().toStdString()
                                                 << ": " << on.left() << ".." << on.right() << " x " << on.top() << ".." << on.bottom();
            }
        }
    }
}

TEST(OpeningClipTest, TheSpineKeepsToTheSlidingRightPage)
{
    AppSetup::init();
    for (bool reading : { false, true }) {
        auto clip = OpeningClip::create("green", reading);
        clip->gotoFrame(12);
        // The distance on frame 12 is the measure for the frames after it. Page and spine may both
        // slide, but only together.
        double const apart = clip->spine()->x() - clip->rightPage()->x();
        for (int frame = 12; frame <= 35; ++frame) {
            clip->gotoFrame(frame);
            ASSERT_TRUE(clip->spine()->isVisible()) << frame;
            EXPECT_NEAR(clip->spine()->x() - clip->rightPage()->x(), apart, 1e-9) << (reading ? "read" : "edit") << " frame " << frame;
        }
    }
}

TEST(OpeningClipTest, TheCoverStaysHingedNearTheGutter)
{
    AppSetup::init();
    // Where the hinge edge of each part lands on the screen, frame by frame:
    // it must stay near the gutter of the book beneath, so that the cover
    // reads as turning about it and not sliding. The authored poses move the
    // turning origin by up to 65 pixels.
    for (bool reading : { false, true }) {
        SCOPED_TRACE(reading ? "read" : "edit");
        auto clip = OpeningClip::create("yellow", reading);
        auto const& book = OpeningClip::bookFor(reading);
        for (int frame = 12; frame <= 41; ++frame) {
            clip->gotoFrame(frame);
            // From frame 12 on this is 1 or 2, so there is a picture to ask for in each frame of
            // the loop.
            int part = clip->partShown();
            auto picture = clip->part(part);
            QRectF art = part == 1 ? book.outside : book.inside;
            // The outside is hinged on its left edge, the inside on its right.
            double hx = part == 1 ? art.left() : art.right();
            QPointF mid = picture->projection().map(QPointF(hx, art.center().y()));
            EXPECT_NEAR(mid.x(), book.gutterX, 70) << frame << " hinge at " << mid.x();
            // The free edge swings from right of the gutter to left of it.
            double fx = part == 1 ? art.right() : art.left();
            QPointF free = picture->projection().map(QPointF(fx, art.center().y()));
            // Frames 31 to 35 are left out of both checks: the inside is edge-on there, and its
            // free edge lies almost on the hinge.
            if (frame < 31) {
                // This holds for part 2 as well. In frames 26 to 30 its x axis points left
                // (-0.325568), so the left edge of the art lands to the right of the hinge.
                EXPECT_GT(free.x(), mid.x() + 20) << frame << " free edge at " << free.x() << ", hinge " << mid.x();
            } else if (frame >= 36) {
                EXPECT_LT(free.x(), book.gutterX - 150) << frame << " free edge at " << free.x();
            }
        }
    }
}

TEST(OpeningClipTest, TheCoverCarriesTheTitleAndNameItWasGiven)
{
    AppSetup::init();
    auto clip = OpeningClip::create("blue", false);
    clip->showCover("Moon Boat", "Ivo");
    ASSERT_TRUE(clip->titleLine() && clip->authorLine());
    EXPECT_EQ(clip->titleLine()->text(), "Moon Boat");
    EXPECT_EQ(clip->authorLine()->text(), "By:  Ivo");
    EXPECT_EQ(clip->titleLine()->parent(), clip->closedBook().get());
    // Given again, the lines are replaced, not added.
    clip->showCover("Sun Boat", "Ivo");
    // The two lines and one child more. Lines added a second time would make five.
    EXPECT_EQ(clip->closedBook()->numChildren(), 3);
    EXPECT_EQ(clip->titleLine()->text(), "Sun Boat");
}

}
