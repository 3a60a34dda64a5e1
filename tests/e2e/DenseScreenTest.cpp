// SPDX-License-Identifier: MIT
// A dense screen: the window paints the stage untransformed and the painter
// scales by the screen's device pixel ratio. The art must then be rendered
// at the device's pixels, as sharp as a still made at that scale, and not
// blown up from rasters of the logical size.
#include "harness/Screens.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The largest difference of one colour channel between two images of one size.
int maxChannelDifference(QImage const& a, QImage const& b)
{
    QImage const x = a.convertToFormat(QImage::Format_ARGB32);
    QImage const y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto const* p = reinterpret_cast<QRgb const*>(x.constScanLine(row));
        auto const* q = reinterpret_cast<QRgb const*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            most = std::max({ most, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col])) });
    }
    return most;
}

// What a window at ratio 2 shows may differ from the still at scale 2 only
// by the rounding of a blended edge (here they are the same to the bit;
// rasters of the logical size blown up by the ratio differ by 115 to 184).
constexpr int Tolerance = 1;

class DenseScreen : public ::testing::TestWithParam<char const*> { };

// Pictures scaled and turned, page text, backdrops, buttons, and a cover
// posed in 3D.
TEST_P(DenseScreen, ShowsWhatAStillAtThatScaleShows)
{
    QString const name = QString::fromLatin1(GetParam());
    QImage const still = Screens::render(name, 2);
    QImage const window = Screens::render(name, 2, Screens::Paint::AtDeviceRatio);
    ASSERT_EQ(still.size(), QSize(2048, 1200));
    ASSERT_EQ(window.size(), still.size());
    EXPECT_EQ(window.devicePixelRatio(), 2);
    int const d = maxChannelDifference(window, still);
    RecordProperty("maxChannelDifference", d);
    EXPECT_LE(d, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Screens, DenseScreen,
    ::testing::Values("editor-full", "reader-page-blue", "menu", "clip-red-21", "preview-long"),
    [](auto const& info) {
        std::string n = info.param;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

// The app's own screenshot at --scale 2 against a window at ratio 2.
TEST(DenseScreenApp, MatchesTheScreenshotAtScaleTwo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const out = dir.filePath(QStringLiteral("editor-full.png"));
    QProcess app;
    app.start(QStringLiteral(FABLEWICK_APP), { QStringLiteral("--screenshot"), QStringLiteral("editor-full"), out, QStringLiteral("--scale"), QStringLiteral("2") });
    ASSERT_TRUE(app.waitForFinished(120'000));
    ASSERT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    QImage const shot(out);
    QImage const window = Screens::render(QStringLiteral("editor-full"), 2, Screens::Paint::AtDeviceRatio);
    ASSERT_EQ(shot.size(), window.size());
    EXPECT_LE(maxChannelDifference(window, shot), Tolerance);
}

}
