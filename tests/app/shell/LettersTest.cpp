// SPDX-License-Identifier: MIT
// Page texts in every script a child may write: the page face is cut to
// Latin, so Greek and Cyrillic come from the carried fallbacks with letters
// of their own widths (not a CJK face's full-width ones), Chinese from a
// CJK face of the device, and typed emoji from the carried colour face.
// Laid out as the page text is, with no glyph missing; and the emoji kept
// in a PDF, which draws glyphs as outlines that a colour face lacks.
#include "AppSetup.h"
#include "Icons/Text.h"
#include "harness/HeadlessApp.h"
#include "runtime/Fonts.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

QString const Sample = QStringLiteral("Привет, Γειά, 你好 🐉");
constexpr int PixelSize = 24;

enum class Kind { Letters, Cjk, Emoji };

// The pixels of `area` that are not a grey.
int colouredPixels(QImage const& img, QRect const& area)
{
    int coloured = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            QColor const c = img.pixelColor(x, y);
            coloured += std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() }) > 80;
        }
    return coloured;
}

// What is wrong with the sample as the page text lays it out; empty if all
// is well.
std::string problemsWithTheSample()
{
    AppSetup::init();
    rt::TextFormat const format { .font = QStringLiteral("dandelion"), .size = PixelSize };
    // As the page text does: the faces for its letters first, then its font.
    (void)rt::Fonts::coverLetters(Sample, format, rt::FontSource::Embedded);
    QFont const font = rt::Fonts::font(format, rt::FontSource::Embedded);
    QTextLayout layout(Sample, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();

    std::string problems;
    auto say = [&](QString const& what) { problems += what.toStdString() + "\n"; };
    for (QGlyphRun const& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                say(QStringLiteral("a missing glyph from %1").arg(run.rawFont().familyName()));

    struct Word {
        QString text;
        Kind kind;
        char const* face;
    } const words[] = {
        { QStringLiteral("Привет"), Kind::Letters, "Andika" },
        { QStringLiteral("Γειά"), Kind::Letters, "Fablewick Greek" },
        { QStringLiteral("你好"), Kind::Cjk, nullptr },
        { QStringLiteral("🐉"), Kind::Emoji, "Noto Color Emoji" },
    };
    for (auto const& [word, kind, face] : words) {
        int const at = Sample.indexOf(word);
        QList<QGlyphRun> const runs = layout.glyphRuns(at, word.size());
        if (runs.isEmpty()) {
            say(word + QStringLiteral(": no glyphs"));
            continue;
        }
        for (QGlyphRun const& run : runs) {
            QRawFont const raw = run.rawFont();
            QString const family = raw.familyName();
            for (char32_t c : word.toUcs4())
                if (!raw.supportsCharacter(c))
                    say(word + QStringLiteral(": %1 lacks U+%2").arg(family).arg(uint(c), 4, 16, QLatin1Char('0')));
            // One face a word: never two faces' letters side by side.
            if (face && family != QString::fromLatin1(face))
                say(word + QStringLiteral(": from %1, not %2").arg(family, QString::fromLatin1(face)));
            if (kind == Kind::Cjk && (family.startsWith(QStringLiteral("Klee One SemiBold Latin")) || family == QStringLiteral("Andika") || family == QStringLiteral("Noto Color Emoji")))
                say(word + QStringLiteral(": from %1, which has no CJK").arg(family));
            if (kind != Kind::Letters)
                continue;
            // Proportional letters: narrower than a full-width em, and not
            // all of one width.
            QList<QPointF> const advances = raw.advancesForGlyphIndexes(raw.glyphIndexesForString(word));
            double narrowest = PixelSize, widest = 0;
            for (QPointF a : advances) {
                narrowest = std::min(narrowest, a.x());
                widest = std::max(widest, a.x());
            }
            if (widest >= 0.8 * PixelSize || widest - narrowest < 1)
                say(word + QStringLiteral(": advances %1 to %2 px at %3 px").arg(narrowest).arg(widest).arg(PixelSize));
            if (word.startsWith(u'П')) {
                double const i = raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QStringLiteral("и"))).value(0).x();
                if (i >= 0.7 * PixelSize)
                    say(QStringLiteral("и is %1 px wide at %2 px").arg(i).arg(PixelSize));
            }
        }
    }

    // The dragon is drawn in colour: a black pen gives only greys to a face
    // without colour.
    QImage img(int(line.naturalTextWidth()) + 8, PixelSize * 2, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(Qt::black);
        layout.draw(&p, QPointF(4, 4));
    }
    int const from = int(line.cursorToX(Sample.indexOf(QStringLiteral("🐉")))) + 4;
    if (int const coloured = colouredPixels(img, QRect(from, 0, img.width() - from, img.height())); coloured < 20)
        say(QStringLiteral("the emoji is not in colour (%1 coloured pixels)").arg(coloured));
    return problems;
}

TEST(Letters, EveryScriptOfTheSampleHasItsFace)
{
    EXPECT_EQ(problemsWithTheSample(), "");
}

bool const carriedOnly = ChildProcess::add("letters-carried", [](QStringList const&) { return problemsWithTheSample(); });

// The letter faces wait until a text needs them: a word typed into a field
// that had only Latin brings them before it is laid out, in the page text
// (which fits its text anew at each change) and in a plain field alike.
bool const typed = ChildProcess::add("letters-typed", [](QStringList const& args) {
    AppSetup::init();
    rt::Stage stage;
    rt::TextFormat format;
    rt::DisplayObjectPtr target;
    if (args.value(0) == QStringLiteral("page")) {
        auto text = Text::create();
        text->setText(QStringLiteral("Plain words, caf\u00e9"));
        stage.root()->addChild(text);
        target = text->field();
        format.font = QStringLiteral("dandelion");
    } else {
        auto field = rt::TextField::create();
        field->setType(rt::TextField::Type::Input);
        field->setPosition(100, 100);
        field->setSize(400, 60);
        field->setText(QStringLiteral("Plain words, caf\u00e9"));
        stage.root()->addChild(field);
        target = field;
    }
    auto faces = [&] { return rt::Fonts::font(format, rt::FontSource::Embedded).families().join(u','); };
    std::string problems;
    if (faces().contains(QStringLiteral("Andika")))
        problems += "loaded before any text needed it\n";
    stage.click(HeadlessApp::centreOf(target));
    stage.typeText(QStringLiteral("\u0416\u0443\u043a"));
    if (!faces().contains(QStringLiteral("Andika")))
        problems += "not loaded by the typed word: " + faces().toStdString() + "\n";
    return problems;
});

TEST(Letters, TypedLettersBringTheirFaces)
{
    for (char const* field : { "page", "plain" })
        EXPECT_EQ(ChildProcess::run("letters-typed", { QString::fromLatin1(field) }, {}), "") << field;
}

// On a device whose only fonts are a CJK face and a plain Latin one, as on a
// tablet: the fallback and the emoji are what the app carries.
TEST(Letters, TheFallbacksAreTheCarriedOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString dirs;
    for (char const* d : { "/usr/share/fonts/truetype/klee", "/usr/share/fonts/truetype/dejavu" })
        if (QDir(QString::fromLatin1(d)).exists())
            dirs += QStringLiteral("<dir>%1</dir>").arg(QString::fromLatin1(d));
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>%1<cachedir>%2</cachedir></fontconfig>")
                   .arg(dirs, dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();
    EXPECT_EQ(ChildProcess::run("letters-carried", {}, { QStringLiteral("FONTCONFIG_FILE=") + conf.fileName() }), "");
}

// The page text in a PDF, as the export writes it, and back to pixels with
// poppler's pdftoppm: the emoji are there, in colour, where the text has
// them.
TEST(Letters, EmojiStayInAPdf)
{
    AppSetup::init();
    rt::Stage stage;
    auto text = Text::create();
    text->setText(QStringLiteral("🐉🧦🐉🧦"));
    stage.root()->addChild(text);
    QRectF const box = text->field()->stageTransform().mapRect(text->field()->contentBounds());
    // The screen first: once a PDF has drawn with a colour face, Qt 6.4
    // draws that face's glyphs into images as nothing (the export writes a
    // PDF or images, never both).
    QImage const shown = stage.renderToImage();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const pdf = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(rt::Stage::Width / 96.0, rt::Stage::Height / 96.0), QPageSize::Inch, {}, QPageSize::ExactMatch));
        writer.setPageMargins({});
        writer.setResolution(96);
        QPainter p(&writer);
        stage.render(p, QTransform::fromScale(writer.width() / double(rt::Stage::Width), writer.height() / double(rt::Stage::Height)),
            QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page")) });
    ASSERT_TRUE(pdftoppm.waitForFinished(60'000)) << "pdftoppm (poppler-utils) did not run";
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    QImage const page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_EQ(page.size(), QSize(rt::Stage::Width, rt::Stage::Height));
    QRect const area = box.toAlignedRect() & page.rect();
    int const inPdf = colouredPixels(page, area), onScreen = colouredPixels(shown, area);
    EXPECT_GT(onScreen, 400);
    // As much colour as on the screen, give or take the edges' smoothing.
    EXPECT_GT(inPdf, onScreen * 8 / 10);
    EXPECT_LT(inPdf, onScreen * 12 / 10);
}

}
