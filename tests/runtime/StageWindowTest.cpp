// SPDX-License-Identifier: MIT
// The window's repaints, on the offscreen platform: Qt readies and shows
// only the region of each paint event, so the window must ask for no pixel
// outside itself and paint no pixel outside the region. On X11 a pixel
// painted beside the region can be read by the server half-painted (it may
// still be reading the shared image for the last frame) and is never sent
// again: the menu's first frame has been seen stay without its buttons so.
#include "runtime/Art.h"
#include "runtime/Stage.h"
#include "runtime/StageWindow.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace rt;

namespace {

// A solid block of one colour.
class Block : public DisplayObject {
public:
    static std::shared_ptr<Block> create(QRectF box, QColor colour) { return std::shared_ptr<Block>(new Block(box, colour)); }
    QRectF contentBounds() const override { return m_box; }
    void paintContent(QPainter& p, QTransform const&) const override { p.fillRect(m_box, m_colour); }

private:
    Block(QRectF box, QColor colour)
        : m_box(box)
        , m_colour(colour)
    {
    }
    QRectF m_box;
    QColor m_colour;
};

// Keeps the region of every paint event, and paints a region on demand.
class RecordingWindow : public StageWindow {
public:
    using StageWindow::StageWindow;
    void paintRegion(QRegion const& region)
    {
        QPaintEvent e(region);
        StageWindow::paintEvent(&e);
    }
    std::vector<QRegion> regions;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        regions.push_back(e->region());
        StageWindow::paintEvent(e);
    }
};

class StageWindowTest : public ::testing::Test {
protected:
    void show(QSize size)
    {
        window = std::make_unique<RecordingWindow>(stage);
        window->start(false);
        window->resize(size);
        QElapsedTimer t;
        t.start();
        while (!window->isExposed() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(window->isExposed());
        settle();
        ASSERT_EQ(window->size(), size);
    }
    // Runs events until the stage has nothing left to paint and no paint
    // has come for a while.
    void settle()
    {
        QElapsedTimer total, quiet;
        total.start();
        quiet.start();
        std::size_t seen = window->regions.size();
        while ((quiet.elapsed() < 50 || stage.isDirty()) && total.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (window->regions.size() != seen) {
                seen = window->regions.size();
                quiet.restart();
            }
        }
    }
    QImage shown() const { return window->screen()->grabWindow(window->winId()).toImage(); }
    // The colour shown at a stage position, as "#rrggbb".
    std::string shownAt(QImage const& img, QPointF stagePos) const
    {
        return img.pixelColor(window->stageToWindow().map(stagePos).toPoint()).name().toStdString();
    }

    Stage stage;
    std::unique_ptr<RecordingWindow> window;
};

struct SizeCase {
    char const* what;
    QSize size;
};
void PrintTo(SizeCase const& c, std::ostream* os) { *os << c.what; }

class AskedRegions : public StageWindowTest, public ::testing::WithParamInterface<SizeCase> { };

// The stage fills the window along one side or both, and its changes reach
// the stage's edges: a repaint grown past them must be cut to the window.
TEST_P(AskedRegions, StayInsideTheWindow)
{
    show(GetParam().size);
    auto edge = Block::create({ 0, 0, 1024, 20 }, Qt::red);
    stage.root()->addChild(edge);
    settle();
    edge->setPosition(0, 580);
    settle();
    edge->setVisible(false);
    settle();
    ASSERT_FALSE(window->regions.empty());
    QRect const inside(QPoint(0, 0), window->size());
    for (QRegion const& r : window->regions) {
        QRect b = r.boundingRect();
        EXPECT_TRUE((r - inside).isEmpty()) << "asked for " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AskedRegions,
    ::testing::Values(SizeCase { "stageSize", { 1024, 600 } }, SizeCase { "wide", { 1200, 600 } },
        SizeCase { "tall", { 1024, 760 } }, SizeCase { "largeWide", { 1600, 800 } }),
    [](auto const& info) { return std::string(info.param.what); });

struct RegionCase {
    char const* what;
    QRegion region;
    // Stage positions the paint must leave as they were, and ones it must paint.
    std::vector<QPointF> untouched, painted;
};
void PrintTo(RegionCase const& c, std::ostream* os) { *os << c.what; }

class PaintedRegion : public StageWindowTest, public ::testing::WithParamInterface<RegionCase> { };

TEST_P(PaintedRegion, LeavesEveryOtherPixelAlone)
{
    show({ 1024, 600 });
    // The tree changes but the paint that Qt was asked for has not come
    // yet; a paint of the given region comes first.
    auto block = Block::create({ 0, 0, 1024, 600 }, Qt::red);
    stage.root()->addChild(block);
    window->paintRegion(GetParam().region);
    QImage img = shown();
    for (QPointF at : GetParam().untouched) {
        EXPECT_EQ(shownAt(img, at), "#ffffff") << "at " << at.x() << "," << at.y();
        // Not painted yet, so still to be painted.
        EXPECT_TRUE(stage.dirtyRect().contains(at)) << "at " << at.x() << "," << at.y();
    }
    for (QPointF at : GetParam().painted)
        EXPECT_EQ(shownAt(img, at), "#ff0000") << "at " << at.x() << "," << at.y();
    // And the rest comes with the paint that was asked for.
    settle();
    img = shown();
    for (QPointF at : GetParam().untouched)
        EXPECT_EQ(shownAt(img, at), "#ff0000") << "at " << at.x() << "," << at.y();
}

INSTANTIATE_TEST_SUITE_P(Regions, PaintedRegion,
    ::testing::Values(
        RegionCase { "twoCorners", QRegion(10, 10, 20, 20) + QRegion(900, 500, 20, 20),
            { { 512, 300 }, { 900, 20 }, { 20, 510 } }, { { 20, 20 }, { 910, 510 } } },
        RegionCase { "stripAboveTheWindow", QRegion(0, -1, 1024, 1), { { 512, 0 }, { 0, 0 }, { 512, 2 } }, {} },
        RegionCase { "stripsBesideTheWindow", QRegion(-1, 0, 1, 600) + QRegion(1024, 0, 1, 600),
            { { 0, 300 }, { 1023, 300 }, { 2, 2 } }, {} }),
    [](auto const& info) { return std::string(info.param.what); });

class LetterboxBands : public StageWindowTest, public ::testing::WithParamInterface<SizeCase> { };

// What lies past the stage's edges (the opening clip's turning cover, a
// picture dragged half off) is never painted into the bands beside it.
TEST_P(LetterboxBands, HoldOnlyTheirColour)
{
    show(GetParam().size);
    auto spill = Block::create({ -400, -400, 1824, 1400 }, Qt::red);
    stage.root()->addChild(spill);
    settle();
    // Also when the whole window is painted at once, as after an expose.
    window->paintRegion(QRegion(QRect(QPoint(0, 0), window->size())));
    QImage const img = shown();
    QRect const onStage = window->stageToWindow().mapRect(QRectF(0, 0, Stage::Width, Stage::Height)).toAlignedRect();
    int marked = 0, looked = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (!onStage.contains(x, y)) {
                ++looked;
                marked += img.pixelColor(x, y) != QColor(0x2b, 0x22, 0x33);
            }
    EXPECT_GT(looked, 0);
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(shownAt(img, { 512, 300 }), "#ff0000");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxBands,
    ::testing::Values(SizeCase { "wide", { 1200, 600 } }, SizeCase { "tall", { 1024, 760 } },
        SizeCase { "largeWide", { 1600, 800 } }, SizeCase { "fractional", { 1111, 777 } }),
    [](auto const& info) { return std::string(info.param.what); });

// A window on a screen of device pixel ratio 2 (Qt's scale factor, which
// Qt reads only as it starts: so in a process of its own) shows its art at
// the device's pixels, as sharp as a still of the stage at scale 2, not
// blown up from rasters of the logical size. Says the largest difference of
// a colour channel, or what went wrong.
bool const denseWindow = ChildProcess::add("dense-window", [](QStringList const&) -> std::string {
    Stage stage;
    Art::define(QStringLiteral("Dragon"), { QStringLiteral(":/pictures/Dragon.svg"), {}, {} });
    auto upright = Art::make(QStringLiteral("Dragon"));
    upright->setPosition(40, 40);
    upright->setScale(3);
    auto turned = Art::make(QStringLiteral("Dragon"));
    turned->setPosition(250, 120);
    turned->setScale(2.5);
    turned->setRotation(-15);
    stage.root()->addChild(Block::create({ 0, 0, 1024, 600 }, QColor(0xee, 0xdd, 0xcc)));
    stage.root()->addChild(upright);
    stage.root()->addChild(turned);
    StageWindow window(stage);
    window.start(false);
    QElapsedTimer t;
    t.start();
    // Until the window is shown, and every first view refined and painted.
    while ((!window.isExposed() || stage.isDirty() || stage.artWarmer().pendingRefines() > 0) && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (window.devicePixelRatio() != 2)
        return "the window's ratio is " + std::to_string(window.devicePixelRatio());
    // The offscreen screen grabs only the part of the window that lies on
    // it, from the window's corner: the pictures lie in that part.
    QImage const shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown.width() < 2 * 400 || shown.height() < 2 * 250)
        return "shown only " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
    QImage const still = stage.renderToImage(2).convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int y = 0; y < std::min(shown.height(), still.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), still.width()); ++x) {
            QRgb const a = shown.pixel(x, y), b = still.pixel(x, y);
            most = std::max({ most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
        }
    return std::to_string(most);
});

// At rest the window's timer stops; what starts to move restarts it at
// once, and the ticks then come as before.
TEST_F(StageWindowTest, SleepsAtRestAndWakesForWhatMoves)
{
    show(QSize(512, 300));
    auto const waitFor = [](std::function<bool()> const& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    auto block = Block::create(QRectF(0, 0, 50, 50), Qt::red);
    stage.root()->addChild(block);
    ASSERT_TRUE(waitFor([&] { return !window->isTicking(); }));
    int frames = 0;
    Connection animation = block->enterFrame.connect([&] {
        if (++frames == 3)
            animation.disconnect();
    });
    EXPECT_TRUE(window->isTicking());
    ASSERT_TRUE(waitFor([&] { return !window->isTicking(); }));
    EXPECT_EQ(frames, 3);
}

TEST(StageWindowDense, ShowsTheArtAtTheDevicePixels)
{
    std::string const said = ChildProcess::run("dense-window", {}, { QStringLiteral("QT_SCALE_FACTOR=2") });
    char* end = nullptr;
    long const most = std::strtol(said.c_str(), &end, 10);
    ASSERT_TRUE(!said.empty() && *end == 0) << said;
    RecordProperty("maxChannelDifference", static_cast<int>(most));
    // The same to the bit here; rasters of the logical size differ by 139.
    EXPECT_LE(most, 1);
}

}
