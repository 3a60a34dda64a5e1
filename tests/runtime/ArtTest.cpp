// SPDX-License-Identifier: MIT
#include "runtime/Art.h"

#include "runtime/Container.h"
#include "runtime/Stage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // A disc in a 100 × 100 box whose origin is its middle: the corners
        // of the box are transparent.
        define("ArtTestDisc", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" width="100" height="100">
            <circle cx="0" cy="0" r="50" fill="#ff0000"/></svg>)");
        // Two halves in the family's key colours.
        define("ArtTestFamily", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" width="40" height="20">
            <rect x="0" y="0" width="20" height="20" fill="#FF0000"/>
            <rect x="20" y="0" width="20" height="20" fill="#00ff00"/></svg>)",
            { { "#ff0000", "#00ff00" }, { "#00FF00", "#0000ff" } });
        define("ArtTestBroken", "<svg this is not");
        // A small dot far from the origin, in a large empty box.
        define("ArtTestDot", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">
            <circle cx="80" cy="70" r="10" fill="#0000ff"/></svg>)");
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    static void define(char const* name, char const* svg, QList<QPair<QString, QString>> colours = {})
    {
        QString path = dir->filePath(QString::fromLatin1(name) + QStringLiteral(".svg"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg);
        f.close();
        Art::define(QString::fromLatin1(name), { path, {}, colours });
    }

    // Paints the stage's content at device scale 1 into a white image.
    QImage paint()
    {
        QImage img = stage.renderToImage();
        stage.clearDirty();
        return img;
    }

    static inline QTemporaryDir* dir = nullptr;
    Stage stage;
};

TEST_F(ArtTest, MakeIsNeverNull)
{
    auto missing = Art::make(QStringLiteral("ArtTestNoSuchArt"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->name(), QStringLiteral("ArtTestNoSuchArt"));
    EXPECT_TRUE(missing->bounds().isEmpty());
    EXPECT_FALSE(Art::exists(QStringLiteral("ArtTestNoSuchArt")));

    auto broken = Art::make(QStringLiteral("ArtTestBroken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ArtSymbol>(broken), nullptr);

    Art::registerFactory(QStringLiteral("ArtTestNullFactory"), [] { return DisplayObjectPtr(); });
    auto fromNull = Art::make(QStringLiteral("ArtTestNullFactory"));
    ASSERT_NE(fromNull, nullptr);
    EXPECT_EQ(fromNull->name(), QStringLiteral("ArtTestNullFactory"));

    Art::registerFactory(QStringLiteral("ArtTestFactory"), [] { return DisplayObjectPtr(Container::create()); });
    EXPECT_EQ(Art::make(QStringLiteral("ArtTestFactory"))->name(), QStringLiteral("ArtTestFactory"));
    EXPECT_TRUE(Art::exists(QStringLiteral("ArtTestFactory")));
}

TEST_F(ArtTest, TheOriginIsTheSvgsUserSpaceOrigin)
{
    auto disc = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->name(), QStringLiteral("ArtTestDisc"));
    EXPECT_EQ(disc->contentBounds(), QRectF(-50, -50, 100, 100));
    disc->setRotation(45);
    EXPECT_NEAR(disc->width(), 100 * std::sqrt(2.0), 1e-9); // turned about its middle
    EXPECT_NEAR(disc->bounds().center().x(), 0, 1e-9);
}

TEST_F(ArtTest, IsHitByItsShape)
{
    auto under = ArtSymbol::create(QStringLiteral("ArtTestFamily"));
    under->setScale(5); // 200 × 100 from (0, 0)
    auto disc = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
    disc->setPosition(100, 100);
    stage.root()->addChild(under);
    stage.root()->addChild(disc);

    EXPECT_EQ(stage.hitTest({ 100, 100 }), disc); // the middle
    EXPECT_EQ(stage.hitTest({ 100, 145 }), disc); // just inside the rim
    EXPECT_EQ(stage.hitTest({ 55, 55 }), under); // the disc's transparent corner
    EXPECT_EQ(stage.hitTest({ 160, 160 }), nullptr); // beyond both

    // Scaled and rotated, the shape still decides.
    disc->setScale(2);
    disc->setRotation(30);
    EXPECT_EQ(stage.hitTest({ 100, 190 }), disc);
    EXPECT_EQ(stage.hitTest({ 20, 20 }), under);
}

TEST_F(ArtTest, ArtWithAnEmptyMarginIsHitAndDrawnWhereItIs)
{
    // Its rasters keep only what is drawn; the dot must not move for that.
    auto dot = ArtSymbol::create(QStringLiteral("ArtTestDot"));
    dot->setPosition(200, 100);
    stage.root()->addChild(dot);
    EXPECT_EQ(dot->contentBounds(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(stage.hitTest({ 280, 170 }), dot);
    EXPECT_EQ(stage.hitTest({ 271, 170 }), dot);
    EXPECT_EQ(stage.hitTest({ 280, 181 }), nullptr);
    EXPECT_EQ(stage.hitTest({ 220, 120 }), nullptr);
    for (double turn : { 0.0, 90.0 }) {
        dot->setRotation(turn);
        QImage img = paint();
        QPoint centre = dot->localToStage({ 80, 70 }).toPoint();
        EXPECT_EQ(QColor(img.pixel(centre)), QColor(0, 0, 255)) << turn;
        EXPECT_EQ(QColor(img.pixel(centre + QPoint(12, 0))), QColor(255, 255, 255)) << turn;
        EXPECT_EQ(QColor(img.pixel(centre - QPoint(12, 0))), QColor(255, 255, 255)) << turn;
        EXPECT_EQ(QColor(img.pixel(centre + QPoint(0, 8))), QColor(0, 0, 255)) << turn;
    }
}

TEST_F(ArtTest, AFamilyTakesItsColoursAllAtOnce)
{
    // Red becomes green and green becomes blue; the green put in for red
    // is not turned blue as well.
    auto f = ArtSymbol::create(QStringLiteral("ArtTestFamily"));
    stage.root()->addChild(f);
    QImage img = paint();
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(img.pixel(30, 10)), QColor(0, 0, 255));
}

TEST_F(ArtTest, RastersAreSharedPerScaleAndTurn)
{
    Art::clearCaches();
    paint();
    int const base = Art::rasterCount();
    auto make = [this](double x) {
        auto s = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
        s->setPosition(x, 100);
        stage.root()->addChild(s);
        return s;
    };
    auto a = make(60), b = make(180), c = make(300);
    paint();
    EXPECT_EQ(Art::rasterCount(), base + 1); // one shared at scale 1

    std::uint64_t renders = Art::rasterRenders();
    a->setX(70.4); // moving renders nothing again
    paint();
    EXPECT_EQ(Art::rasterRenders(), renders);

    b->setScale(2); // another scale: another shared raster
    c->setScale(2);
    paint();
    EXPECT_EQ(Art::rasterCount(), base + 2);

    b->setRotation(10); // turned alike: one raster, scale 2's freed
    c->setRotation(10);
    paint();
    EXPECT_EQ(Art::rasterCount(), base + 2);
    c->setRotation(20); // turned otherwise: another
    paint();
    EXPECT_EQ(Art::rasterCount(), base + 3);
    renders = Art::rasterRenders();
    paint();
    paint();
    EXPECT_EQ(Art::rasterRenders(), renders); // the same transform again renders nothing

    // Those that nobody draws any more are freed with their last symbol.
    stage.root()->removeChild(b);
    stage.root()->removeChild(c);
    b.reset();
    c.reset();
    EXPECT_EQ(Art::rasterCount(), base + 1);

    // Clearing the caches renders what is drawn again at the next paint.
    Art::clearCaches();
    renders = Art::rasterRenders();
    paint();
    EXPECT_EQ(Art::rasterRenders(), renders + 1);
}

// At rest the first views' proxies go; the next first view makes its own.
TEST_F(ArtTest, FirstViewProxiesAreGivenBackAndMadeAgain)
{
    Art::clearCaches();
    auto s = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
    int const base = Art::rasterCount();
    EXPECT_TRUE(s->prepareProxy());
    EXPECT_FALSE(s->prepareProxy());
    EXPECT_EQ(Art::rasterCount(), base + 1);
    Art::releaseFirstViews();
    EXPECT_EQ(Art::rasterCount(), base);
    EXPECT_TRUE(s->prepareProxy());
    EXPECT_EQ(Art::rasterCount(), base + 1);
}

TEST_F(ArtTest, ASymbolOffTheStageGivesItsRasterBack)
{
    Art::clearCaches();
    paint();
    int const base = Art::rasterCount();
    auto shelf = Container::create(); // off the stage, as a page not shown
    auto make = [this](double rotation) {
        auto s = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
        s->setPosition(100 + 3 * rotation, 100);
        s->setRotation(rotation);
        stage.root()->addChild(s);
        return s;
    };
    auto a = make(10), b = make(20), c = make(30);
    paint();
    EXPECT_EQ(Art::rasterCount(), base + 3);

    // Off the stage, though still held: its own raster goes.
    shelf->addChild(a);
    EXPECT_EQ(Art::rasterCount(), base + 2);
    // Kept while a screen asks, until it gives them back itself.
    {
        Art::KeepRasters const keep;
        shelf->addChild(b);
    }
    EXPECT_EQ(Art::rasterCount(), base + 2);
    Art::releaseOffStage(*shelf);
    EXPECT_EQ(Art::rasterCount(), base + 1);
    // What is on the stage keeps its raster through the same call.
    Art::releaseOffStage(*stage.root());
    EXPECT_EQ(Art::rasterCount(), base + 1);

    // Back on the stage, it is drawn as before.
    QImage const before = paint();
    stage.root()->addChild(a);
    stage.root()->removeChild(c);
    a->setPosition(c->x(), c->y());
    a->setRotation(c->rotation());
    EXPECT_EQ(paint(), before);
    EXPECT_EQ(Art::rasterCount(), base + 1);
}

TEST_F(ArtTest, ManyScalesOfOneArtStayCached)
{
    // More distinct scales than any fixed cache would hold: a second paint
    // renders nothing again.
    for (int i = 0; i < 40; ++i) {
        auto s = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
        s->setScale(0.2 + 0.01 * i);
        s->setPosition(25 * i + 20, 300);
        stage.root()->addChild(s);
    }
    paint();
    std::uint64_t renders = Art::rasterRenders();
    stage.invalidateAll();
    paint();
    EXPECT_EQ(Art::rasterRenders(), renders);
}

TEST_F(ArtTest, ArtTooLargeToKeepIsDrawnFromItsSvg)
{
    auto huge = ArtSymbol::create(QStringLiteral("ArtTestDisc"));
    huge->setScale(90); // 9000 px across
    huge->setPosition(512, 300);
    stage.root()->addChild(huge);
    int before = Art::rasterCount();
    QImage img = paint();
    EXPECT_EQ(QColor(img.pixel(512, 300)), QColor(255, 0, 0));
    EXPECT_LE(Art::rasterCount(), before + 1);
    EXPECT_EQ(stage.hitTest({ 512, 300 }), huge);
}

}
