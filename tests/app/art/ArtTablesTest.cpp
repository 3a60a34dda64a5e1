// SPDX-License-Identifier: MIT
#include "AppSetup.h"
#include "art/ArtCatalog.h"
#include "art/LabelledButton.h"
#include "art/Panels.h"
#include "book/Catalog.h"
#include "runtime/Art.h"
#include "runtime/Container.h"
#include "runtime/LabelLayer.h"
#include "runtime/Stage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <gtest/gtest.h>
#include <vector>

namespace {

// These tests hold the art tables to fixed expectations: the wording, format and placement of
// labels on buttons and panels, the picture names shared by a table file and the catalogue, and
// the stored rasters shown at first view. Most objects are made by class name through
// `rt::Art::make` and then inspected through their label layers or children, without rendering.
// The last test goes further: it compares stored raster bytes with fresh ones, then paints each
// symbol on a stage and checks that nothing had to be rendered for it. The fixture's set-up
// prepares the app before each test, and `layerTexts` gathers the words of a whole panel for the
// panel test.
class ArtTablesTest : public ::testing::Test {
protected:
    void SetUp() override { AppSetup::init(); }
};

TEST_F(ArtTablesTest, EveryLabelledButtonCarriesItsLabelInEveryLook)
{
    // One row per button. The size is checked directly and also gives the expected letter spacing
    // and line height, so changing a label's size in the art means changing one number here.
    struct Case {
        char const* className;
        char const* label;
        double size;
        bool bold;
        bool shadowed;
        int shadowDx; // sign of the grey copy's horizontal offset
    };
    Case const cases[] = {
        { "CreateBtn", "Create", 24, false, false, 0 },
        { "LoadBtn", "Load", 24, false, false, 0 },
        { "ReadBtn", "Read", 24, false, false, 0 },
        { "InstructionsBtn", "Instructions", 18, false, false, 0 },
        { "AboutBtn", "About", 24, false, false, 0 },
        { "QuittomenBtn", "Main Menu", 24, false, true, 1 },
        { "OpenCloud", "OPEN", 42, true, true, 1 },
        { "EditCloud", "EDIT COVER", 40, true, true, 1 },
        { "BackImg", "Back", 40, true, true, 1 },
        { "PrevPage", "Page", 36, false, true, 1 },
        { "NextPage", "Page", 36, false, true, 1 },
        { "LastPage", "Finish", 36, false, true, -1 },
        { "SaveBtn", "Save", 36, false, true, 1 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.className);
        // The cast gives null both for a name that makes nothing and for an object of another
        // type. The assertion then ends the whole test, so the rows after the failing one are not
        // tried.
        auto b = std::dynamic_pointer_cast<LabelledButton>(rt::Art::make(c.className));
        ASSERT_NE(b, nullptr);
        auto up = b->labelLayers(rt::PushButton::Look::Up);
        // A shadowed button has the grey copy first and the black text last; a plain one has the
        // text alone, which is why `back()` finds the text in either case.
        ASSERT_EQ(up.size(), c.shadowed ? 2u : 1u);
        auto const& text = up.back();
        EXPECT_EQ(text->text(), c.label);
        auto f = text->format();
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.bold, c.bold);
        EXPECT_EQ(f.font, "Comic Sans MS");
        EXPECT_EQ(f.colour, QColor(Qt::black));
        // Both follow from the size: at 24 the spacing is 2.88 and the line height 28.8.
        EXPECT_DOUBLE_EQ(f.letterSpacing, c.size * 0.12);
        EXPECT_DOUBLE_EQ(f.lineHeight, c.size * 1.2);
        // Plain labels are centred, while shadowed ones must not be; their grey copy is checked
        // for left alignment below.
        EXPECT_EQ(bool(f.align & Qt::AlignHCenter), !c.shadowed);
        if (c.shadowed) {
            auto const& grey = up.front();
            EXPECT_EQ(grey->text(), c.label);
            EXPECT_NE(grey->format().colour, QColor(Qt::black));
            EXPECT_TRUE(grey->format().align & Qt::AlignLeft);
            // Offsets run from the text to its grey copy, so a positive `dy` puts the copy lower.
            // The copy falls 1 to 4 to the right too, except on "LastPage", whose -1 row expects
            // exactly one unit to the left.
            double dx = grey->x() - text->x(), dy = grey->y() - text->y();
            EXPECT_GE(dy, 1);
            EXPECT_LE(dy, 4);
            if (c.shadowDx > 0) {
                EXPECT_GE(dx, 1);
                EXPECT_LE(dx, 4);
            } else {
                EXPECT_EQ(dx, -1);
            }
        }
        // The same layers, in the same places, in the over and down looks.
        for (auto look : { rt::PushButton::Look::Over, rt::PushButton::Look::Down }) {
            auto other = b->labelLayers(look);
            // Asserted before the loop because the layers are then compared index by index.
            ASSERT_EQ(other.size(), up.size());
            for (size_t i = 0; i < up.size(); ++i) {
                EXPECT_EQ(other[i]->text(), up[i]->text());
                EXPECT_EQ(other[i]->position(), up[i]->position());
                EXPECT_EQ(other[i]->format().colour, up[i]->format().colour);
            }
        }
    }
}

TEST_F(ArtTablesTest, PageBackAndPageNextShowTheirLabelInTheSamePlaceClearOfTheArrows)
{
    auto prev = std::dynamic_pointer_cast<LabelledButton>(rt::Art::make("PrevPage"));
    auto next = std::dynamic_pointer_cast<LabelledButton>(rt::Art::make("NextPage"));
    ASSERT_TRUE(prev && next);
    EXPECT_EQ(prev->bounds(), next->bounds());
    for (auto look : { rt::PushButton::Look::Up, rt::PushButton::Look::Over, rt::PushButton::Look::Down }) {
        auto a = prev->labelLayers(look), b = next->labelLayers(look);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->text(), b[i]->text());
            EXPECT_EQ(a[i]->position(), b[i]->position());
            EXPECT_EQ(a[i]->bounds(), b[i]->bounds());
            // Between the back arrow's circle (to x 42) and the next
            // arrow's (from x 148).
            QRectF box = a[i]->bounds();
            // The label therefore has at most 106 units of width to lie in.
            EXPECT_GE(box.left(), 42) << i;
            EXPECT_LE(box.right(), 148) << i;
        }
    }
}

// Collects the text of each label layer at any depth, parents before their children. Repeated
// texts stay in the list, so a caller can count them. The object must not be null.
QStringList layerTexts(rt::DisplayObjectPtr const& o)
{
    QStringList out;
    // A named `std::function` rather than `auto`, since the lambda calls itself through the
    // captured reference.
    std::function<void(rt::DisplayObject const&)> walk = [&](rt::DisplayObject const& d) {
        if (auto* l = dynamic_cast<rt::LabelLayer const*>(&d))
            out << l->text();
        if (auto* c = dynamic_cast<rt::Container const*>(&d))
            for (auto const& child : c->children())
                walk(*child);
    };
    walk(*o);
    return out;
}

TEST_F(ArtTablesTest, PanelsShowTheirTextsWordForWord)
{
    auto hints = layerTexts(rt::Art::make("Createinstruct"));
    // `contains` matches a layer's entire text, case and line breaks included, so a hint split
    // over two layers would fail.
    EXPECT_TRUE(hints.contains("Select the category of pictures you want in the toolbar"));
    EXPECT_TRUE(hints.contains("Push the picture in the toolbar you want to appear in your book"));
    EXPECT_TRUE(hints.contains("You can move pictures on your page by dragging them around\n\nOr you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture"));
    EXPECT_TRUE(hints.contains("Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don't forget to save when your done!"));
    for (auto n : { "1", "2", "3", "4" })
        EXPECT_TRUE(hints.contains(n)) << n;

    struct Case {
        char const* panel;
        char const* text;
    };
    Case const cases[] = {
        { "etrbktitleTxt", "Enter Your Book Title:" },
        { "entrurnameTxt", "Enter Your Name:" },
        { "SlctclrTxt", "Select Your Favorite Color:" },
        { "MainBG", "Fablewick" },
        { "MainBG", "create-read-share" },
        { "TheEndGraphic", "The End" },
    };
    for (auto const& c : cases)
        EXPECT_TRUE(layerTexts(rt::Art::make(c.panel)).contains(c.text)) << c.panel << " " << c.text;
    EXPECT_EQ(layerTexts(rt::Art::make("MainBG")).count("Fablewick"), 2); // the title and its shadow
    // The expected wording comes from `Panels::aboutText()`, so an edit there needs no second edit
    // here.
    EXPECT_TRUE(layerTexts(rt::Art::make("AboutImg")).contains(Panels::aboutText()));
}

TEST_F(ArtTablesTest, TheTitleRisesToTheRightWithItsShadowToTheLowerLeft)
{
    auto bg = std::dynamic_pointer_cast<rt::Container>(rt::Art::make("MainBG"));
    ASSERT_NE(bg, nullptr);
    std::vector<std::shared_ptr<rt::LabelLayer>> layers;
    // Only direct children are looked at, in child order; the indexes below rely on that order,
    // and the count of three guards them.
    for (auto const& child : bg->children())
        if (auto l = std::dynamic_pointer_cast<rt::LabelLayer>(child))
            layers.push_back(l);
    ASSERT_EQ(layers.size(), 3u);
    auto const& shadow = layers[0];
    auto const& title = layers[1];
    auto const& tagline = layers[2];
    // With y growing downwards, a negative angle turns the text anticlockwise, so it climbs to the
    // right.
    EXPECT_EQ(title->rotation(), -23);
    EXPECT_EQ(shadow->rotation(), -23);
    EXPECT_EQ(tagline->rotation(), -22);
    EXPECT_LT(shadow->x(), title->x());
    EXPECT_EQ(shadow->y(), title->y() + 1);
    EXPECT_EQ(title->format().font, "Storybook Regular");
    EXPECT_EQ(title->format().size, 48);
    EXPECT_EQ(tagline->format().size, 24);
}

TEST_F(ArtTablesTest, ThePictureTableCoversTheCatalogue)
{
    QFile table(QStringLiteral(FABLEWICK_TEST_DATA "/../../assets/pictures.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QStringList named;
    for (QByteArray const& line : table.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            named << QString::fromUtf8(line.split('\t').value(0));
    named.sort();
    // The lists are compared in order, so the catalogue must be sorted as `sort()` sorts, and a
    // name listed twice in the table fails.
    EXPECT_EQ(named, Catalog::pictureNames());
    for (auto const& p : Catalog::pictureNames()) {
        // Each picture is drawn, with its origin at its centre.
        auto art = rt::ArtSymbol::create(p);
        ASSERT_NE(art, nullptr) << p.toStdString();
        EXPECT_NEAR(art->contentBounds().center().x(), 0, 1e-9);
        EXPECT_NEAR(art->contentBounds().center().y(), 0, 1e-9);
    }
}

TEST_F(ArtTablesTest, TheDataFileCarriesFirstViewsAsTheAppRendersThem)
{
    double const size = ArtCatalog::PictureSize;
    struct Case {
        QString name;
        QString svg;
        QRectF placement;
        int rasters;
    };
    std::vector<Case> cases;
    // Pictures are placed in a square centred on the origin and have two rasters each; the
    // backdrops below pass an empty placement and have one.
    for (auto const& p : Catalog::pictureNames())
        cases.push_back({ p, QStringLiteral(":/pictures/%1.svg").arg(p), QRectF(-size / 2, -size / 2, size, size), 2 });
    for (char const* b : { "AboutBGArt", "InstructBGArt", "MainBGArt", "PageEditorBG", "TheEndArt" })
        cases.push_back({ QString::fromLatin1(b), QStringLiteral(":/art/%1.svg").arg(QLatin1String(b)), QRectF(), 1 });
    // One stage serves all the cases, so each must leave it empty for the next.
    rt::Stage stage;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QFile f(c.svg);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto const rasters = rt::firstViewRasters(f.readAll(), c.placement);
        ASSERT_EQ(rasters.size(), c.rasters);
        // A resource that is absent gives empty data, so a missing raster fails here just as an
        // outdated one does.
        for (auto const& [ending, bytes] : rasters)
            EXPECT_EQ(QResource(c.svg + ending).uncompressedData(), bytes) << ending.toStdString();
        // A first view of a picture, or the first frame of a backdrop,
        // loads them: it renders nothing, and the art is there.
        auto art = rt::ArtSymbol::create(c.name);
        bool const picture = c.rasters == 2;
        if (picture) {
            // The picture's centre goes to the middle of the square sampled below, 140 to 259 each
            // way.
            art->setPosition(200, 200);
            art->setRotation(30);
        }
        stage.root()->addChild(art);
        // Must come before the render: a raster still cached from earlier work would keep the
        // count unchanged without showing that the stored one was loaded.
        rt::Art::clearCaches();
        auto const before = rt::Art::rasterRenders();
        QImage shown(rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied);
        // A new `QImage` holds uninitialised pixels, which would spoil the count of drawn ones.
        shown.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&shown);
            stage.render(painter, QTransform(), QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
        }
        EXPECT_EQ(rt::Art::rasterRenders(), before);
        // A picture's first view leaves one refinement waiting, a backdrop's none.
        EXPECT_EQ(stage.artWarmer().pendingRefines(), picture ? 1 : 0);
        int drawn = 0;
        for (int y = 140; y < 260; ++y)
            for (int x = 140; x < 260; ++x)
                drawn += qAlpha(shown.pixel(x, y)) > 0;
        // The square has 14,400 pixels; more than 500 must be at least partly opaque.
        EXPECT_GT(drawn, 500);
        stage.root()->removeChild(art);
        // Works off the waiting refinement, which would otherwise be counted in the next case.
        stage.artWarmer().refine(1e9);
    }
}

}
