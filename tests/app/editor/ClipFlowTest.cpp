// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "BookReader.h"
#include "art/OpeningClip.h"

#include <QImage>

namespace {

// The opening clips end on the screen that follows them: the last frame and
// the first frame of the next screen, with what that screen adds (its bars,
// buttons, text and pictures) hidden, are the same picture.
class ClipFlowTest : public EditorFixture {
protected:
    // The largest difference of any colour channel between two renders,
    // within `area`.
    static int largestDifference(QImage const& a, QImage const& b, QRect area)
    {
        int most = 0, over = 0;
        QPoint where;
        area = area.intersected(a.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                int d = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
                over += d > 8;
                if (d > most)
                    most = d, where = QPoint(x, y);
            }
        std::printf("  at %d,%d; %d pixels differ by more than 8\n", where.x(), where.y(), over);
        if (qEnvironmentVariableIsSet("FABLEWICK_CLIP_FRAMES")) {
            a.save(qEnvironmentVariable("FABLEWICK_CLIP_FRAMES") + "/last.png");
            b.save(qEnvironmentVariable("FABLEWICK_CLIP_FRAMES") + "/next.png");
        }
        return most;
    }
    // Brings the clip to its last frame and renders it, then lets the tick
    // on which the clip reaches it hand over to the next screen.
    QImage lastFrameThenHandOver(rt::Clip& clip)
    {
        ticks(OpeningClip::Frames - 2);
        EXPECT_EQ(clip.currentFrame(), OpeningClip::Frames - 1);
        clip.gotoFrame(OpeningClip::Frames);
        QImage last = stage.renderToImage(1.0);
        clip.gotoFrame(OpeningClip::Frames - 1);
        ticks(1);
        return last;
    }
    static void hideAllBut(rt::Container& c, int keep)
    {
        for (int i = 0; i < c.numChildren(); ++i)
            c.childAt(i)->setVisible(i == keep);
    }
    // Where the books lie, with a margin for their shadows.
    static constexpr QRect EditorBook { 0, 78, 905, 410 };
    static constexpr QRect ReaderBook { 8, 32, 1000, 500 };
    // The rounding of a raster drawn from the same art is all that may
    // differ.
    static constexpr int Allowed = 4;
};

TEST_F(ClipFlowTest, TheEditClipEndsOnThePageEditorOfItsColour)
{
    for (auto const& colour : Catalog::colours()) {
        SCOPED_TRACE(colour.key.toStdString());
        startCreate();
        chooseColour(colour.key);
        pressOpen();
        auto clip = std::dynamic_pointer_cast<OpeningClip>(creator()->bookcov());
        ASSERT_NE(clip, nullptr);
        QImage last = lastFrameThenHandOver(*clip);
        ASSERT_TRUE(Fablewick::pgedt->isOnStage());
        hideAllBut(editor(), editor().indexOf(page()));
        hideAllBut(*page(), 0);
        QImage next = stage.renderToImage(1.0);
        int const inBook = largestDifference(last, next, EditorBook);
        int const whole = largestDifference(last, next, QRect(0, 0, 1024, 600));
        std::printf("edit %s: largest difference %d in the book, %d on the screen\n", qPrintable(colour.key), inBook, whole);
        EXPECT_LE(inBook, Allowed);
        EXPECT_LE(whole, Allowed);
        for (auto const& child : editor().children())
            child->setVisible(true);
        mainMenu();
    }
}

TEST_F(ClipFlowTest, TheReadClipEndsOnTheReadersOpenBook)
{
    for (auto const& colour : Catalog::colours()) {
        SCOPED_TRACE(colour.key.toStdString());
        auto reader = readBook(("<book><title>Flow</title><author>Ada</author><color>" + colour.key + "</color><pages><1><Text><x>519</x><y>25</y><text>Hello</text></Text><SunIcon><x>10</x><y>10</y></SunIcon></1></pages></book>").toUtf8());
        ASSERT_NE(reader, nullptr);
        click(reader->openBtn());
        auto clip = std::dynamic_pointer_cast<OpeningClip>(reader->childAt(0));
        ASSERT_NE(clip, nullptr);
        QImage last = lastFrameThenHandOver(*clip);
        ASSERT_EQ(reader->pageNum(), 1);
        auto qtMenu = reader->qtMenu();
        hideAllBut(*reader, 0);
        QImage next = stage.renderToImage(1.0);
        int const inBook = largestDifference(last, next, ReaderBook);
        int const whole = largestDifference(last, next, QRect(0, 0, 1024, 600));
        std::printf("read %s: largest difference %d in the book, %d on the screen\n", qPrintable(colour.key), inBook, whole);
        EXPECT_LE(inBook, Allowed);
        EXPECT_LE(whole, Allowed);
        qtMenu->setVisible(true);
        click(qtMenu);
    }
}

TEST_F(ClipFlowTest, EachClipStartsAsThePreviewThatWasOnTheScreen)
{
    QRect const cover(53, 44, 490, 510);
    for (auto const& colour : Catalog::colours()) {
        SCOPED_TRACE(colour.key.toStdString());
        startCreate();
        creator()->titleIn()->setText(QStringLiteral("The Owl and the Moon"));
        creator()->authorIn()->setText(QStringLiteral("Sam"));
        chooseColour(colour.key);
        // Off every button, so that none shows its over look.
        stage.pointerMove({ 5, 5 });
        QImage preview = stage.renderToImage(1.0);
        pressOpen();
        QImage first = stage.renderToImage(1.0);
        int const d = largestDifference(preview, first, QRect(0, 0, 1024, 600));
        std::printf("edit %s: frame 1 against the preview, largest difference %d\n", qPrintable(colour.key), d);
        EXPECT_LE(d, Allowed);
        ticks(OpeningClip::Frames - 1);
        mainMenu();

        auto reader = readBook(("<book><title>The Owl and the Moon</title><author>Sam</author><color>" + colour.key + "</color></book>").toUtf8());
        ASSERT_NE(reader, nullptr);
        preview = stage.renderToImage(1.0);
        click(reader->openBtn());
        first = stage.renderToImage(1.0);
        // The reader's own buttons go with OPEN; the cover stays.
        int const r = largestDifference(preview, first, cover);
        std::printf("read %s: frame 1 against the reader's cover, largest difference %d\n", qPrintable(colour.key), r);
        EXPECT_LE(r, Allowed);
        ticks(OpeningClip::Frames - 1);
        click(reader->qtMenu());
    }
}

}
