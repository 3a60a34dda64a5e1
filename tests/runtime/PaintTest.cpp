// SPDX-License-Identifier: MIT
// The stage painted into an image, read back a few pixels at a time.
#include "runtime/Art.h"
#include "runtime/Container.h"
#include "runtime/PerspectivePicture.h"
#include "runtime/Stage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace rt;

namespace {

QColor const red(255, 0, 0);
QColor const white(255, 255, 255);
QColor const blue(0, 0, 255);

// Whether two colours differ by no more than `tolerance` in any channel.
::testing::AssertionResult near(QColor got, QColor want, int tolerance = 2)
{
    if (std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance
        && std::abs(got.blue() - want.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got.name().toStdString() << ", want " << want.name().toStdString();
}

// Counts its paints, to see what the painting skips.
class Counter : public DisplayObject {
public:
    static std::shared_ptr<Counter> create() { return std::shared_ptr<Counter>(new Counter); }
    QRectF contentBounds() const override { return { 0, 0, 10, 10 }; }
    void paintContent(QPainter&, QTransform const&) const override { ++paints; }
    mutable int paints = 0;

private:
    Counter() = default;
};

class PaintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // A red square of 20 from its origin at the top left.
        QString path = dir->filePath(QStringLiteral("square.svg"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20" width="20" height="20">)"
                R"(<rect width="20" height="20" fill="#ff0000"/></svg>)");
        f.close();
        Art::define(QStringLiteral("PaintTestSquare"), { path, {}, {} });
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        square = ArtSymbol::create(QStringLiteral("PaintTestSquare"));
        ASSERT_NE(square, nullptr);
        square->setPosition(100, 50);
        stage.root()->addChild(square);
    }
    QColor at(QImage const& img, int x, int y) { return QColor(img.pixel(x, y)); }
    // The whole stage painted as the window paints it, on white.
    QImage paintFrame()
    {
        QImage shown(Stage::Width, Stage::Height, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::white);
        QPainter p(&shown);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        stage.render(p, QTransform(), QRectF(0, 0, Stage::Width, Stage::Height));
        return shown;
    }

    static inline QTemporaryDir* dir = nullptr;
    Stage stage;
    std::shared_ptr<ArtSymbol> square;
};

struct LookCase {
    char const* what;
    std::function<void(ArtSymbol&, Container& root)> arrange;
    QPoint inside, outside; // stage pixels
    QColor insideColour;
};

class Look : public PaintTest, public ::testing::WithParamInterface<LookCase> { };

TEST_P(Look, IsPaintedWhereItLies)
{
    GetParam().arrange(*square, *stage.root());
    QImage img = stage.renderToImage();
    EXPECT_TRUE(near(at(img, GetParam().inside.x(), GetParam().inside.y()), GetParam().insideColour));
    EXPECT_TRUE(near(at(img, GetParam().outside.x(), GetParam().outside.y()), white));
}

INSTANTIATE_TEST_SUITE_P(Cases, Look,
    ::testing::Values(
        LookCase { "atItsPosition", [](ArtSymbol&, Container&) { }, { 110, 60 }, { 125, 60 }, red },
        LookCase { "edges", [](ArtSymbol&, Container&) { }, { 100, 50 }, { 99, 50 }, red },
        LookCase { "farEdges", [](ArtSymbol&, Container&) { }, { 119, 69 }, { 120, 70 }, red },
        // Clockwise about its origin: the square swings to the left.
        LookCase { "rotated90", [](ArtSymbol& s, Container&) { s.setRotation(90); }, { 90, 60 }, { 110, 60 }, red },
        LookCase { "rotatedMinus90", [](ArtSymbol& s, Container&) { s.setRotation(-90); }, { 110, 40 }, { 110, 60 }, red },
        // Its bare corners trimmed away, the diamond still lands in place.
        LookCase { "rotated45Top", [](ArtSymbol& s, Container&) { s.setRotation(45); }, { 100, 53 }, { 112, 52 }, red },
        LookCase { "rotated45Bottom", [](ArtSymbol& s, Container&) { s.setRotation(45); }, { 100, 76 }, { 100, 80 }, red },
        LookCase { "rotated45Left", [](ArtSymbol& s, Container&) { s.setRotation(45); }, { 88, 64 }, { 84, 64 }, red },
        LookCase { "scaled", [](ArtSymbol& s, Container&) { s.setScale(2); }, { 135, 85 }, { 145, 60 }, red },
        LookCase { "halfOpaque", [](ArtSymbol& s, Container&) { s.setAlpha(0.5); }, { 110, 60 }, { 125, 60 }, QColor(255, 128, 128) },
        LookCase { "opacityMultiplies", [](ArtSymbol& s, Container& root) {
            auto holder = Container::create();
            holder->setAlpha(0.5);
            holder->addChild(s.shared_from_this());
            root.addChild(holder);
            s.setAlpha(0.5);
        }, { 110, 60 }, { 125, 60 }, QColor(255, 191, 191) },
        LookCase { "invisible", [](ArtSymbol& s, Container&) { s.setVisible(false); }, { 130, 130 }, { 110, 60 }, white },
        LookCase { "invisibleParent", [](ArtSymbol& s, Container& root) {
            auto holder = Container::create();
            holder->addChild(s.shared_from_this());
            root.addChild(holder);
            holder->setVisible(false);
        }, { 130, 130 }, { 110, 60 }, white },
        LookCase { "movedParent", [](ArtSymbol& s, Container& root) {
            auto holder = Container::create();
            holder->setPosition(200, 100);
            holder->setRotation(180);
            holder->addChild(s.shared_from_this());
            root.addChild(holder);
        }, { 90, 40 }, { 110, 60 }, red }),
    [](auto const& info) { return std::string(info.param.what); });

TEST_F(PaintTest, ADenserDeviceGetsMorePixels)
{
    square->setRotation(90);
    QImage img = stage.renderToImage(2.0);
    EXPECT_EQ(img.size(), QSize(2048, 1200));
    EXPECT_TRUE(near(at(img, 181, 101), red));
    EXPECT_TRUE(near(at(img, 161, 139), red));
    EXPECT_TRUE(near(at(img, 202, 120), white));
}

TEST_F(PaintTest, ARepaintTouchesOnlyItsClip)
{
    // A moved square: only the dirty area is painted again, over what the
    // last frame left there.
    QImage img(Stage::Width, Stage::Height, QImage::Format_ARGB32_Premultiplied);
    img.fill(blue);
    stage.clearDirty();
    square->setX(300);
    QRectF dirty = stage.dirtyRect();
    EXPECT_TRUE(dirty.contains(QRectF(100, 50, 220, 20)));
    EXPECT_LT(dirty.width() * dirty.height(), 240.0 * 30);
    {
        QPainter p(&img);
        p.fillRect(dirty, white);
        stage.render(p, QTransform(), dirty);
    }
    EXPECT_TRUE(near(at(img, 110, 60), white)); // where it was
    EXPECT_TRUE(near(at(img, 310, 60), red)); // where it is
    EXPECT_TRUE(near(at(img, 110, 200), blue)); // untouched
    EXPECT_TRUE(near(at(img, 500, 60), blue));
}

TEST_F(PaintTest, WhatLiesOutsideTheClipIsNotPainted)
{
    auto inside = Counter::create();
    auto outside = Counter::create();
    auto hidden = Counter::create();
    auto faded = Counter::create();
    inside->setPosition(10, 10);
    outside->setPosition(500, 500);
    hidden->setPosition(10, 10);
    hidden->setVisible(false);
    faded->setPosition(10, 10);
    faded->setAlpha(0);
    for (auto const& c : { inside, outside, hidden, faded })
        stage.root()->addChild(c);
    QImage img(Stage::Width, Stage::Height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    stage.render(p, QTransform(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(inside->paints, 1);
    EXPECT_EQ(outside->paints, 0);
    EXPECT_EQ(hidden->paints, 0);
    EXPECT_EQ(faded->paints, 0);
}

TEST_F(PaintTest, AContainerWithAClipDrawsItsChildrenOnlyInsideIt)
{
    // The square at (100, 50) in a container at (5, 0) that clips to the
    // square's left half, at its own scale of 2.
    auto cut = Container::create();
    cut->setPosition(5, 0);
    cut->setScale(2);
    cut->addChild(square);
    square->setPosition(50, 25);
    cut->setClipRect(QRectF(50, 25, 10, 20));
    stage.root()->addChild(cut);
    auto beside = Counter::create();
    beside->setPosition(70, 25);
    cut->addChild(beside);
    QImage img = stage.renderToImage(1.0);
    // The square covers 105..145 × 50..90 on the stage; the clip 105..125.
    EXPECT_TRUE(near(at(img, 110, 70), red));
    EXPECT_TRUE(near(at(img, 124, 70), red));
    EXPECT_TRUE(near(at(img, 127, 70), white));
    EXPECT_TRUE(near(at(img, 140, 70), white));
    // Wholly outside the clip: not painted at all.
    EXPECT_EQ(beside->paints, 0);
    cut->setClipRect(std::nullopt);
    img = stage.renderToImage(1.0);
    EXPECT_TRUE(near(at(img, 140, 70), red));
    EXPECT_EQ(beside->paints, 1);
}

TEST_F(PaintTest, AFirstViewIsDrawnAtOnceAndRefinedInTheTicksThatFollow)
{
    // Nothing left waiting from earlier paints.
    stage.artWarmer().refine(1e9);
    // The square turned: no raster for that transform yet.
    square->setRotation(30);
    square->setScale(1.5);
    QImage exact = stage.renderToImage(1.0);
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 0) << "a still image puts nothing off";
    Art::clearCaches();
    QImage shown = paintFrame();
    stage.clearDirty();
    // Drawn at once, from the art's proxy: the same square in the same place.
    QPoint const middle = stage.root()->localToStage(square->position()).toPoint() + QPoint(8, 12);
    EXPECT_TRUE(near(at(shown, middle.x(), middle.y()), red));
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 1);
    // A tick renders it from the art and asks for a repaint of it.
    stage.tick();
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 0);
    EXPECT_TRUE(stage.isDirty());
    EXPECT_EQ(paintFrame(), exact);
}

TEST_F(PaintTest, AFirstViewPastTheFramesTimeIsDrawnRoughNeverLeftOut)
{
    Art::define(QStringLiteral("PaintTestSquareToo"), { dir->filePath(QStringLiteral("square.svg")), {}, {} });
    auto second = ArtSymbol::create(QStringLiteral("PaintTestSquareToo"));
    second->setPosition(300, 50);
    stage.root()->addChild(second);
    for (auto const& s : { square, second }) {
        s->setRotation(30);
        s->setScale(1.5);
    }
    stage.artWarmer().refine(1e9);
    QImage const exact = stage.renderToImage(1.0);
    Art::clearCaches();
    double const budget = stage.artWarmer().setFirstViewBudget(0);
    // The frame makes one art's proxy and draws that square from it; the
    // other, past the frame's time, from a rough one: both are there.
    auto const before = Art::rasterRenders();
    QImage const first = paintFrame();
    EXPECT_EQ(Art::rasterRenders(), before + 2) << "a proxy and a rough one, no raster of the art's own";
    auto drawn = [&](QImage const& img, std::shared_ptr<ArtSymbol> const& s) {
        QPoint const middle = stage.root()->localToStage(s->position()).toPoint() + QPoint(8, 12);
        return near(at(img, middle.x(), middle.y()), red);
    };
    EXPECT_TRUE(drawn(first, square));
    EXPECT_TRUE(drawn(first, second));
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 2);
    stage.tick();
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 0);
    EXPECT_EQ(paintFrame(), exact);
    stage.artWarmer().setFirstViewBudget(budget);
}

TEST_F(PaintTest, TheWarmerRendersAheadAPartOfEachTickUntilLetGo)
{
    auto branch = Container::create();
    for (int i = 0; i < 3; ++i) {
        auto s = ArtSymbol::create(QStringLiteral("PaintTestSquare"));
        s->setRotation(10 + 10 * i);
        branch->addChild(s);
    }
    paintFrame();
    stage.artWarmer().refine(1e9);
    auto const before = Art::rasterRenders();
    // A budget spent at once: one symbol a tick.
    Connection job = stage.artWarmer().warm({ branch }, 1e-9);
    stage.tick();
    EXPECT_EQ(Art::rasterRenders(), before + 1);
    for (int i = 0; i < 3; ++i)
        stage.tick();
    EXPECT_EQ(Art::rasterRenders(), before + 3);
    // Shown, it is plain blits of what was rendered ahead.
    stage.root()->addChild(branch);
    paintFrame();
    EXPECT_EQ(Art::rasterRenders(), before + 3);
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 0);

    // Let go, a job renders nothing.
    auto other = ArtSymbol::create(QStringLiteral("PaintTestSquare"));
    other->setRotation(77);
    job = stage.artWarmer().warm({ other });
    job.disconnect();
    stage.tick();
    EXPECT_EQ(Art::rasterRenders(), before + 3);
}

TEST_F(PaintTest, APosedPictureIsSeenInPerspective)
{
    stage.root()->removeChild(square);
    auto pic = PerspectivePicture::create(QStringLiteral("PaintTestSquare"));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(PerspectivePicture::create(QStringLiteral("PaintTestNoSuchArt")), nullptr);
    stage.root()->addChild(pic);

    // Flat in the screen plane: the picture as it is, scaled 10.
    PerspectivePicture::Perspective eye { QPointF(512, 300), 1000 };
    pic->setPose({ QVector3D(100, 100, 0), QVector3D(10, 0, 0), QVector3D(0, 10, 0) }, eye);
    EXPECT_NEAR(pic->bounds().width(), 200, 1e-6);
    QImage img = stage.renderToImage();
    EXPECT_TRUE(near(at(img, 105, 105), red));
    EXPECT_TRUE(near(at(img, 295, 295), red));
    EXPECT_TRUE(near(at(img, 305, 200), white));

    // As far again behind the screen as the eye is before it: half the
    // size, drawn towards the vanishing point.
    pic->setPose({ QVector3D(100, 100, 1000), QVector3D(10, 0, 0), QVector3D(0, 10, 0) }, eye);
    QRectF b = pic->bounds();
    EXPECT_NEAR(b.width(), 100, 1e-6);
    EXPECT_NEAR(b.left(), 306, 1e-6);
    img = stage.renderToImage();
    EXPECT_TRUE(near(at(img, 356, 250), red));
    EXPECT_TRUE(near(at(img, 300, 250), white));

    // Turned about its left edge, away from the eye: the far edge shrinks.
    pic->setPose({ QVector3D(100, 100, 0), QVector3D(7.07, 0, 7.07), QVector3D(0, 10, 0) }, eye);
    QTransform t = pic->projection();
    double nearEdge = t.map(QLineF(0, 0, 0, 20)).length();
    double farEdge = t.map(QLineF(20, 0, 20, 20)).length();
    EXPECT_NEAR(nearEdge, 200, 1e-6);
    EXPECT_LT(farEdge, nearEdge * 0.9);
    EXPECT_FALSE(stage.hitTest({ 150, 200 })); // a posed picture takes no pointer
}

}
