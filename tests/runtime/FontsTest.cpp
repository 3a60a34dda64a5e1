// SPDX-License-Identifier: MIT
#include "runtime/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using rt::FontSource;
using rt::Fonts;
using rt::TextFormat;

namespace {

// Checks how a requested font name becomes a loaded family and then a QFont, through
// registrations, substitutions and fallbacks that Fonts keeps for the whole process. The suite
// loads its font files once, and the tests look names up against them. Since that state outlives a
// test, TearDown puts back the fallback and the letter fallbacks. Substitutions and faces that a
// test adds are not taken away again, so a new test should use names of its own for them.
class FontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The regular and the bold file share one alias, which resolves to the family name Comic
        // Neue and not to the alias itself.
        ASSERT_TRUE(Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Regular.otf"), QStringLiteral("Comic Sans MS")));
        ASSERT_TRUE(Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Bold.otf"), QStringLiteral("Comic Sans MS")));
        ASSERT_TRUE(Fonts::registerEmbedded(QStringLiteral(":/fonts/dandelion.ttf"), QStringLiteral("dandelion")));
        Fonts::setFallback(QStringLiteral("Comic Sans MS"));
    }
    // Other suites in this binary rely on Comic Neue being the fallback,
    // and on no letter fallbacks.
    void TearDown() override
    {
        Fonts::setFallback(QStringLiteral("Comic Sans MS"));
        Fonts::setLetterFallbacks({});
    }
};

TEST_F(FontsTest, AliasesResolveToTheLoadedFamily)
{
    // A substitution may point at another alias, so this name takes two steps: Chalkboard to Comic
    // Sans MS, then to Comic Neue.
    Fonts::addSubstitution(QStringLiteral("Chalkboard"), QStringLiteral("Comic Sans MS"));
    struct Case {
        char const* name;
        char const* family;
    } const cases[] = {
        { "Comic Sans MS", "Comic Neue" },
        { "comic sans ms", "Comic Neue" },
        { "Chalkboard", "Comic Neue" },
        { "dandelion", "Klee One SemiBold Latin" },
        { "No Such Face", "Comic Neue" }, // the fallback
        { "", "Comic Neue" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(Fonts::embeddedFamily(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;

    // With Comic Neue as the fallback, a lost substitution would give the same answer as a working
    // one. Moving the fallback tells them apart: the unknown name follows it, Chalkboard does not.
    Fonts::setFallback(QStringLiteral("dandelion"));
    EXPECT_EQ(Fonts::embeddedFamily(QStringLiteral("No Such Face")), QStringLiteral("Klee One SemiBold Latin"));
    EXPECT_EQ(Fonts::embeddedFamily(QStringLiteral("Chalkboard")), QStringLiteral("Comic Neue"));
}

TEST_F(FontsTest, ASubstitutionForItselfOrInACircleEndsAtTheFallback)
{
    // Neither name ever reaches a registered face, so a look-up that followed substitutions
    // without a stop would not return.
    Fonts::addSubstitution(QStringLiteral("Loop A"), QStringLiteral("Loop B"));
    Fonts::addSubstitution(QStringLiteral("Loop B"), QStringLiteral("Loop A"));
    // The two spellings differ only in case, and aliases are matched without regard to case, so
    // this one points at itself.
    Fonts::addSubstitution(QStringLiteral("Self"), QStringLiteral("self"));
    EXPECT_EQ(Fonts::embeddedFamily(QStringLiteral("Loop A")), QStringLiteral("Comic Neue"));
    EXPECT_EQ(Fonts::embeddedFamily(QStringLiteral("Self")), QStringLiteral("Comic Neue"));
}

TEST_F(FontsTest, AMissingFileIsRefusedAndChangesNothing)
{
    // The alias already has loaded faces, so a failed registration that disturbed them would show
    // in the look-up below.
    EXPECT_FALSE(Fonts::registerEmbedded(QStringLiteral(":/fonts/missing.ttf"), QStringLiteral("Comic Sans MS")));
    EXPECT_EQ(Fonts::embeddedFamily(QStringLiteral("Comic Sans MS")), QStringLiteral("Comic Neue"));
}

TEST_F(FontsTest, DeviceFamiliesIgnoreCaseAndFallBackToTheCarriedFace)
{
    QStringList const families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    // Installed fonts differ between machines, so whichever family comes first is used, and the
    // answer must have the database's own spelling.
    QString some = families.first();
    EXPECT_EQ(Fonts::deviceFamily(some.toUpper()), some);
    EXPECT_EQ(Fonts::deviceFamily(some.toLower()), some);
    EXPECT_EQ(Fonts::deviceFamily(QStringLiteral("Zq Nonsense Grotesk")), QStringLiteral("Comic Neue"));
    EXPECT_EQ(Fonts::family(QStringLiteral("Zq Nonsense Grotesk"), FontSource::Device), QStringLiteral("Comic Neue"));
    EXPECT_EQ(Fonts::family(some, FontSource::Embedded), QStringLiteral("Comic Neue"));
}

TEST_F(FontsTest, AFormatBecomesAPixelSizedUnhintedFont)
{
    TextFormat format;
    // A fraction tells rounding from cutting off: 12.6 must become 13 pixels, not 12.
    format.size = 12.6;
    format.bold = true;
    format.letterSpacing = 1.5;
    QFont f = Fonts::font(format, FontSource::Embedded);
    EXPECT_EQ(f.family(), QStringLiteral("Comic Neue"));
    EXPECT_EQ(f.pixelSize(), 13);
    EXPECT_EQ(f.weight(), QFont::Bold);
    EXPECT_EQ(f.letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_DOUBLE_EQ(f.letterSpacing(), 1.5);
    EXPECT_TRUE(f.kerning());
    EXPECT_EQ(f.hintingPreference(), QFont::PreferNoHinting);
    EXPECT_TRUE(f.styleStrategy() & QFont::PreferAntialias);

    // The bold file was carried too: the font matches it, not a made-up bold.
    QFontInfo info(f);
    // QFontInfo reports the face that was matched, while the checks on f only read back what was
    // asked for.
    EXPECT_EQ(info.family(), QStringLiteral("Comic Neue"));
    EXPECT_EQ(info.styleName(), QStringLiteral("Bold"));
    EXPECT_EQ(info.pixelSize(), 13);

    // QFont does not accept a pixel size of 0, so the size is raised to 1.
    format.size = 0;
    EXPECT_EQ(Fonts::font(format, FontSource::Embedded).pixelSize(), 1);
}

// The letters a face lacks are looked for in the letter fallbacks, in their
// order, before the device's fonts; an unknown alias and the face itself
// are left out.
TEST_F(FontsTest, AFontTriesTheLetterFallbacksAfterItsOwnFace)
{
    // For the default face, the unknown name and Comic Sans MS, its own alias, drop out and
    // dandelion stays. For dandelion it is the other way round, and Comic Neue stays.
    Fonts::setLetterFallbacks({ QStringLiteral("No Such Face"), QStringLiteral("dandelion"), QStringLiteral("Comic Sans MS") });
    TextFormat format;
    EXPECT_EQ(Fonts::font(format, FontSource::Embedded).families(), QStringList({ "Comic Neue", "Klee One SemiBold Latin" }));
    format.font = QStringLiteral("dandelion");
    EXPECT_EQ(Fonts::font(format, FontSource::Embedded).families(), QStringList({ "Klee One SemiBold Latin", "Comic Neue" }));
    EXPECT_EQ(Fonts::font(format, FontSource::Embedded).family(), QStringLiteral("Klee One SemiBold Latin"));
}

// A face registered on need loads at the first look-up of its alias; a
// letter fallback on need waits, left out of every font, for a text with a
// letter that the text's own face lacks.
TEST_F(FontsTest, FacesOnNeedLoadWhenAskedForOrWhenATextNeedsThem)
{
    Fonts::registerOnNeed(QStringLiteral(":/fonts/greek.ttf"), QStringLiteral("Greek on need"));
    Fonts::registerOnNeed(QStringLiteral(":/fonts/andika.ttf"), QStringLiteral("Letters on need"));
    Fonts::setLetterFallbacks({ QStringLiteral("Greek on need") });
    TextFormat format;
    // This has to come before the coverLetters calls, as the Greek family joins the list once it
    // is loaded.
    EXPECT_EQ(Fonts::font(format, FontSource::Embedded).families(), QStringList({ "Comic Neue" }));
    struct Case {
        char const* text;
        bool loads;
    } const cases[] = {
        { "Plain words", false },
        { "caf\u00e9, na\u00efve, \u00a0\u2026", false }, // all in the face itself
        { "\u03b1\u03b2\u03b3", true },
        { "\u03b4", false }, // loaded once
    };
    // The result says whether this call loaded a face, not whether the text is covered. The order
    // of the cases therefore matters: the last Greek letter gives false because the case before it
    // loaded the face.
    for (auto const& c : cases)
        EXPECT_EQ(Fonts::coverLetters(QString::fromUtf8(c.text), format, FontSource::Embedded), c.loads) << c.text;
    EXPECT_EQ(Fonts::font(format, FontSource::Embedded).families(), QStringList({ "Comic Neue", "Fablewick Greek" }));
    // This alias is not among the letter fallbacks, so no text loads it, and the look-up by name
    // does.
    EXPECT_EQ(Fonts::embeddedFamily(QStringLiteral("Letters on need")), QStringLiteral("Andika"));
}

}
