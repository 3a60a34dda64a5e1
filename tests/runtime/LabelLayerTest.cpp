// SPDX-License-Identifier: MIT
#include "runtime/LabelLayer.h"

#include "runtime/Fonts.h"
#include "runtime/Stage.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// Checks how a label's box follows from its text, format and wrap width, and that the label paints
// and takes hits within that box. The fonts are registered once, before the first test, because
// all the sizes measured afterwards depend on them. Each test builds labels from format() and
// compares their boxes, and the last also puts one on a Stage to read back its pixels.
class LabelLayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Regular.otf"), QStringLiteral("Comic Sans MS"));
        Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Bold.otf"), QStringLiteral("Comic Sans MS"));
        Fonts::setFallback(QStringLiteral("Comic Sans MS"));
    }

    // A line height of 0 means the font's own: tests that pass none compare the box with the
    // font's metrics.
    static TextFormat format(double size = 20, double letterSpacing = 0, double lineHeight = 0)
    {
        TextFormat f;
        f.size = size;
        f.letterSpacing = letterSpacing;
        f.lineHeight = lineHeight;
        return f;
    }
};

TEST_F(LabelLayerTest, TheBoxIsSizedToTheText)
{
    double lastWidth = 0;
    for (char const* text : { "a", "ab", "abc", "Save my book" }) {
        auto label = LabelLayer::create(QString::fromUtf8(text), format());
        QSizeF box = label->boxSize();
        EXPECT_GT(box.width(), lastWidth) << text;
        lastWidth = box.width();
        EXPECT_EQ(label->contentBounds(), QRectF(QPointF(), box));
        EXPECT_DOUBLE_EQ(label->width(), box.width());
    }

    auto one = LabelLayer::create(QStringLiteral("Save"), format());
    QFontMetricsF metrics(Fonts::font(format(), FontSource::Embedded));
    EXPECT_NEAR(one->boxSize().width(), metrics.horizontalAdvance(QStringLiteral("Save")) + 2 * LabelLayer::Inset, 1.5);
    EXPECT_NEAR(one->boxSize().height(), metrics.height() + 2 * LabelLayer::Inset, 1.5);

    auto empty = LabelLayer::create(QString(), format());
    // With no text the width is just the two insets, so the box is never quite empty.
    EXPECT_NEAR(empty->boxSize().width(), 2 * LabelLayer::Inset, 0.5);
}

TEST_F(LabelLayerTest, LetterSpacingWidensTheBox)
{
    auto plain = LabelLayer::create(QStringLiteral("Read my book"), format(30));
    // The spacing is in pixels, here 0.12 * 30 = 3.6. The tolerance of 4 lets the gap after the
    // last character count or not: 12 gaps make 43.2, 11 make 39.6.
    auto spaced = LabelLayer::create(QStringLiteral("Read my book"), format(30, 0.12 * 30));
    // Twelve characters, each 3.6 px further apart.
    EXPECT_NEAR(spaced->boxSize().width() - plain->boxSize().width(), 12 * 3.6, 4);
    EXPECT_DOUBLE_EQ(spaced->boxSize().height(), plain->boxSize().height());
}

TEST_F(LabelLayerTest, EveryParagraphTakesALineEvenWhenEmpty)
{
    auto fixed = LabelLayer::create(QStringLiteral("a\n\nb"), format(20, 0, 30));
    EXPECT_NEAR(fixed->boxSize().height(), 3 * 30 + 2 * LabelLayer::Inset, 1);
    auto crlf = LabelLayer::create(QStringLiteral("a\r\n\r\nb"), format(20, 0, 30));
    EXPECT_EQ(crlf->boxSize(), fixed->boxSize());
    EXPECT_EQ(crlf->text(), QStringLiteral("a\n\nb"));

    auto single = LabelLayer::create(QStringLiteral("a"), format());
    auto natural = LabelLayer::create(QStringLiteral("a\n\nb"), format());
    // Taking off both insets leaves the height of one line, since insets are added once per box
    // and not per line.
    double line = single->boxSize().height() - 2 * LabelLayer::Inset;
    EXPECT_NEAR(natural->boxSize().height(), 3 * line + 2 * LabelLayer::Inset, 1.5);
}

TEST_F(LabelLayerTest, AWrapWidthFixesTheWidthAndWraps)
{
    auto one = LabelLayer::create(QStringLiteral("Once"), format(), 150);
    auto many = LabelLayer::create(QStringLiteral("Once upon a time there was a very small book"), format(), 150);
    EXPECT_DOUBLE_EQ(one->boxSize().width(), 150);
    EXPECT_DOUBLE_EQ(many->boxSize().width(), 150);
    EXPECT_GT(many->boxSize().height(), 2.5 * one->boxSize().height() - 4 * LabelLayer::Inset);
}

TEST_F(LabelLayerTest, PaintsCentredInkInsideItsBoxAndIsHitByIt)
{
    Stage stage;
    TextFormat f = format(30);
    f.align = Qt::AlignHCenter;
    f.colour = Qt::black;
    auto label = LabelLayer::create(QStringLiteral("Hi\nthere, reader"), f);
    label->setPosition(100, 100);
    stage.root()->addChild(label);
    QSizeF box = label->boxSize();

    QImage img = stage.renderToImage();
    // The first line is the short one; its ink should sit in the middle.
    int firstLineBottom = 100 + int(box.height() / 2) - 2;
    // Grows to enclose each dark pixel. The scan runs 10 px past both sides of the box, so spilled
    // ink would be found too.
    QRect ink;
    for (int y = 100; y < firstLineBottom; ++y)
        for (int x = 90; x < 110 + int(box.width()); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    double left = ink.left() - 100;
    // QRect::right() is the last column inside, hence the extra 1: in a box 50 wide, ink ending at
    // 139 leaves 10 blank columns.
    double right = 100 + box.width() - ink.right() - 1;
    EXPECT_NEAR(left, right, 4);
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.right(), 100 + box.width());

    EXPECT_EQ(stage.hitTest({ 101, 101 }), label);
    EXPECT_EQ(stage.hitTest({ 99 + box.width() + 2, 101 }), nullptr);
}

}
