// SPDX-License-Identifier: MIT
// The first frame of a page of pictures that nobody has drawn yet shows
// every one of them: rough edges allowed, nothing missing.
#include "AppSetup.h"
#include "Icons/PictureIcon.h"
#include "book/Catalog.h"
#include "book/PagePic.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The largest difference of two pixels in any channel.
int difference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

class FirstViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppSetup::init();
        page->setPosition(10, 88);
        stage.root()->addChild(page);
    }
    // A frame as the window paints it: rendering put off to the ticks.
    QImage frame()
    {
        QImage img(rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        stage.render(p, QTransform(), QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
        p.end();
        stage.clearDirty();
        return img;
    }

    rt::Stage stage;
    std::shared_ptr<PagePic> page = PagePic::create();
};

TEST_F(FirstViewTest, AFirstFrameShowsEveryPictureOfAManyPicturePage)
{
    // Every picture of the catalogue, each in a cell of its own, scaled and
    // turned as the editor's steps leave them.
    QStringList const& names = Catalog::pictureNames();
    constexpr int Columns = 9;
    constexpr double Cell = 110;
    std::vector<QRect> cells;
    std::vector<rt::DisplayObjectPtr> pictures;
    for (int i = 0; i < names.size(); ++i) {
        auto picture = PictureIcon::create(names[i]);
        QPointF const centre(Cell / 2 + Cell * (i % Columns), Cell / 2 + Cell * (i / Columns));
        picture->setPosition(centre.x(), centre.y());
        picture->setScale(0.6 + 0.1 * (i % 4));
        picture->setRotation(15.0 * (i % 7) - 45);
        page->addChild(picture);
        pictures.push_back(picture);
        QPointF const corner = page->localToStage(centre - QPointF(Cell / 2, Cell / 2));
        cells.push_back(QRectF(corner, QSizeF(Cell, Cell)).toAlignedRect() & QRect(0, 0, rt::Stage::Width, rt::Stage::Height));
    }
    QImage const settled = stage.renderToImage(1.0);
    for (auto const& p : pictures)
        p->setVisible(false);
    QImage const empty = stage.renderToImage(1.0);
    for (auto const& p : pictures)
        p->setVisible(true);

    // Nothing rendered yet, and no time in the frame for first views: the
    // harshest first frame.
    rt::Art::clearCaches();
    double const budget = stage.artWarmer().setFirstViewBudget(0);
    QImage const first = frame();
    stage.artWarmer().setFirstViewBudget(budget);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A picture's pixels: where the settled frame is not the empty
        // page. Missing: those where the first frame still is.
        int covered = 0, missing = 0;
        for (int y = cells[i].top(); y <= cells[i].bottom(); ++y)
            for (int x = cells[i].left(); x <= cells[i].right(); ++x) {
                if (difference(settled.pixel(x, y), empty.pixel(x, y)) <= 64)
                    continue;
                ++covered;
                missing += difference(first.pixel(x, y), empty.pixel(x, y)) <= 16;
            }
        ASSERT_GT(covered, 100) << names[int(i)].toStdString();
        // Rough edges: a blurred rim, never the picture itself.
        EXPECT_LT(missing, covered / 10) << names[int(i)].toStdString() << ": " << missing << " of " << covered << " missing";
    }
    // The ticks that follow bring the settled frame, pixel for pixel.
    for (int i = 0; i < 100 && stage.artWarmer().pendingRefines() > 0; ++i)
        stage.tick();
    EXPECT_EQ(stage.artWarmer().pendingRefines(), 0);
    EXPECT_EQ(frame(), settled);
}

}
