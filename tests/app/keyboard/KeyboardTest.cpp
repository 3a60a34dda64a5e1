// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "book/BookLimits.h"
#include "keyboard/Keyboard.h"
#include "runtime/TextField.h"

#include <QKeyEvent>

namespace {

// Types on the on-screen keyboard by taps, holds and Tab with Return, and checks the text that
// reaches the title, the name and a page's story. Two helpers do the common start: set the mode,
// open the screen, click the field and wait for the keyboard to settle. Other tests follow when it
// comes and goes, as focus, its Hide key, hardware keys, the mode and the platform's own panel
// decide. Holds and slides are counted in stage ticks, so the order of press, ticks and release
// matters in each test.
class KeyboardTest : public EditorFixture {
protected:
    Keyboard& keyboard() const { return *run.keyboard; }
    // The form's title field tapped, the keyboard up under it.
    std::shared_ptr<rt::TextField> tapTitle(Keyboard::Mode mode = Keyboard::Mode::On)
    {
        // The mode has to be set before the click, because the click is what brings the keyboard
        // up.
        run.useKeyboard(mode);
        startCreate();
        auto title = creator()->titleIn();
        click(title);
        run.settleKeyboard();
        return title;
    }
    // The story of page 1 tapped, the keyboard up under it.
    std::shared_ptr<rt::TextField> tapStory()
    {
        run.useKeyboard(Keyboard::Mode::On);
        openNewBook(QStringLiteral("blue"));
        auto field = std::dynamic_pointer_cast<Text>(page()->childAt(1))->field();
        click(field);
        // Without this wait the first key taps would meet a keyboard still on its way up.
        run.settleKeyboard();
        return field;
    }
    bool tapKey(QString const& name) { return run.tapKey(name); }
    // The keyboard has gone and the screen is back where it was.
    void expectGone()
    {
        run.settleKeyboard();
        EXPECT_FALSE(keyboard().isUp());
        EXPECT_FALSE(keyboard().isVisible());
        // The screen moves up, to a negative y, to make room for the keyboard, so 0 means it is
        // back.
        EXPECT_EQ(app->y(), 0);
    }
    // Maps an object's own box through all its parents, so fields and keys on different layers can
    // be compared with each other and with Keyboard::Top.
    static QRectF onStage(rt::DisplayObjectPtr const& o) { return o->stageTransform().mapRect(o->localBounds()); }
};

TEST_F(KeyboardTest, TypesATitleANameAndAStoryByTapsAlone)
{
    auto title = tapTitle();
    ASSERT_TRUE(keyboard().isSettled());
    // The first tap emptied the field, as it does for a keyboard of keys.
    EXPECT_TRUE(run.typeByTaps(QStringLiteral("Dragons 2")));
    EXPECT_EQ(title->text(), "Dragons 2");
    // Enter goes on to the name, with the keyboard still up and no ring.
    ASSERT_TRUE(tapKey(QStringLiteral("Enter")));
    auto author = creator()->authorIn();
    EXPECT_EQ(stage.focus(), author);
    EXPECT_FALSE(stage.focusShown());
    run.settleKeyboard();
    EXPECT_TRUE(keyboard().isSettled());
    EXPECT_TRUE(run.typeByTaps(QStringLiteral("Mia")));
    EXPECT_EQ(author->text(), "Mia");
    // Enter in the name goes on to the colours, and the keyboard goes.
    ASSERT_TRUE(tapKey(QStringLiteral("Enter")));
    EXPECT_EQ(stage.focus(), find(*creator(), QStringLiteral("BlueBox")));
    expectGone();

    clickNamed(*creator(), QStringLiteral("GreenBox"));
    // Both strings are static members of CoverCreator, so they are read from the class and not
    // from the form.
    EXPECT_EQ(CoverCreator::titleStr, "Dragons 2");
    EXPECT_EQ(CoverCreator::authorStr, "Mia");
    clickNamed(*creator(), QStringLiteral("OpenCloud"));
    // Gives the change from the cover form to the editor time to finish before page 1 is asked for
    // its text.
    ticks(60);
    auto story = std::dynamic_pointer_cast<Text>(page()->childAt(1))->field();
    click(story);
    run.settleKeyboard();
    ASSERT_TRUE(keyboard().isSettled());
    // The placeholder goes at the first tap; Enter is a new line here.
    EXPECT_TRUE(run.typeByTaps(QStringLiteral("Once upon a time,\nthe end!")));
    EXPECT_EQ(story->text(), "Once upon a time,\nthe end!");
}

struct Taps {
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // no blanks or signs.
    char const* what;
    std::vector<char const*> keys; // "+" before a name: tapped at once, without a pause
    // The entire text expected in the field, in UTF-8, not just the last letters.
    char const* typed;
};

// Each row of the table runs as a test of its own, with a new fixture, so no Shift or alphabet
// carries over from one row to the next.
class KeyTaps : public KeyboardTest, public ::testing::WithParamInterface<Taps> { };

TEST_P(KeyTaps, TypeWhatTheirKeysSay)
{
    auto field = tapStory();
    for (char const* k : GetParam().keys) {
        QString name = QString::fromUtf8(k);
        // The length check leaves a bare "+" free to name a key of that sign.
        if (name.startsWith(u'+') && name.size() > 1) {
            auto key = keyboard().key(name.mid(1));
            ASSERT_NE(key, nullptr) << k;
            // Moves the clock on by just 150, so that this tap and the last count as a double tap.
            // A tap through tapKey() comes after a pause and does not.
            now += 150;
            stage.click(centreOf(key));
        } else {
            ASSERT_TRUE(tapKey(name)) << k;
        }
    }
    EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().typed));
}

// Keys are asked for by what they type now, so after Shift the a key is "A". Two Shifts with a
// pause between cancel out, while "+Shift" locks capitals until the next Shift: A, B, then c.
// Alphabet goes from Latin to Cyrillic to Greek and round again, so three taps bring back q.
INSTANTIATE_TEST_SUITE_P(Keyboard, KeyTaps,
    ::testing::Values(Taps { "letters", { "a", "b", "c" }, "abc" },
        Taps { "shiftForOneLetter", { "Shift", "A", "b" }, "Ab" },
        Taps { "shiftTwiceIsOff", { "Shift", "Shift", "a" }, "a" },
        Taps { "capsByADoubleTap", { "Shift", "+Shift", "A", "B", "Shift", "c" }, "ABc" },
        Taps { "backspace", { "a", "b", "Backspace", "c" }, "ac" },
        Taps { "spaceAndEnter", { "a", "Space", "Enter", "b" }, "a \nb" },
        Taps { "digitsAndSigns", { "Numbers", "1", "2", "?", "Letters", "a" }, "12?a" },
        Taps { "accentPage", { "Accents", "é", "ñ", "Letters", "a" }, "éña" },
        Taps { "accentPageCapital", { "Accents", "Shift", "Ü" }, "Ü" },
        Taps { "cyrillic", { "Alphabet", "д", "Shift", "Ж" }, "дЖ" },
        Taps { "greek", { "Alphabet", "Alphabet", "λ", "Accents", "ά" }, "λά" },
        Taps { "roundTheAlphabets", { "Alphabet", "Alphabet", "Alphabet", "q" }, "q" }),
    [](auto const& info) { return std::string(info.param.what); });

TEST_F(KeyboardTest, BackspaceHeldRepeatsUntilLetGo)
{
    auto field = tapStory();
    for (char const* k : { "a", "b", "c", "d", "e", "f", "g", "h" })
        tapKey(QString::fromUtf8(k));
    auto back = keyboard().key(QStringLiteral("Backspace"));
    // Sets this press apart from the quick taps before it.
    pause();
    stage.pointerPress(centreOf(back));
    EXPECT_EQ(field->text(), "abcdefg") << "in the frame it is pressed";
    // One tick short of the hold, nothing more may go: the press itself took the h.
    ticks(Keyboard::HoldTicks - 1);
    EXPECT_EQ(field->text(), "abcdefg");
    // The first of these ticks completes the hold and takes the g. Two repeat intervals take the f
    // and the e, which leaves "abcd".
    ticks(1 + 2 * Keyboard::RepeatTicks);
    EXPECT_EQ(field->text(), "abcd");
    stage.pointerRelease(centreOf(back));
    ticks(Keyboard::HoldTicks * 2);
    EXPECT_EQ(field->text(), "abcd");
    // A finger that slides off stops it too.
    stage.pointerPress(centreOf(back));
    // The press has taken the d already. The finger leaves the key before the hold is up, so no
    // repeat follows and "abc" stays.
    stage.pointerMove(centreOf(keyboard().key(QStringLiteral("Enter"))) + QPointF(0, 80));
    ticks(Keyboard::HoldTicks * 2);
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(KeyboardTest, ALongPressOpensTheAccentsOfItsLetter)
{
    auto field = tapStory();
    auto e = keyboard().key(QStringLiteral("e"));
    pause();
    stage.pointerPress(centreOf(e));
    // The letter is typed on the press, and the hold then opens the row. Letting go neither types
    // again nor closes the row, so an accent can be tapped afterwards.
    ticks(Keyboard::HoldTicks);
    stage.pointerRelease(centreOf(e));
    EXPECT_EQ(field->text(), "e");
    QStringList accents;
    for (auto const& k : keyboard().accentKeys())
        accents << k->accessibleName();
    EXPECT_EQ(accents, QStringList({ "é", "è", "ê", "ë" }));
    // The row lies over the keys, inside the stage.
    auto first = keyboard().accentKeys().front();
    // y grows downwards, so a bottom smaller than the key's top puts the row above the key, where
    // the finger does not hide it.
    EXPECT_LT(onStage(first).bottom(), onStage(e).top());
    EXPECT_GE(onStage(first).left(), 0);
    // The accent takes the letter's place.
    ASSERT_TRUE(tapKey(QStringLiteral("ë")));
    EXPECT_EQ(field->text(), "ë");
    EXPECT_TRUE(keyboard().accentKeys().empty());
    // A quick tap types the letter alone and opens nothing.
    tapKey(QStringLiteral("e"));
    ticks(Keyboard::HoldTicks * 2);
    EXPECT_EQ(field->text(), "ëe");
    EXPECT_TRUE(keyboard().accentKeys().empty());
}

TEST_F(KeyboardTest, TheFieldsLimitsHold)
{
    auto story = tapStory();
    stage.setFocus(nullptr);
    // Set from code to one short of the limit, which leaves room for the a alone. The b is
    // refused, and so is Enter, since a new line counts as a character too.
    story->setText(QString(Text::MaxChars - 1, u'x'));
    click(story);
    run.settleKeyboard();
    tapKey(QStringLiteral("a"));
    tapKey(QStringLiteral("b"));
    tapKey(QStringLiteral("Enter"));
    // Wherever the tap put the caret, one letter went in.
    QString const full = story->text();
    EXPECT_EQ(full.size(), Text::MaxChars);
    EXPECT_EQ(full.count(u'a'), 1);
    EXPECT_EQ(full.count(u'x'), Text::MaxChars - 1);
    // The accent that would take the place of a letter refused leaves the
    // last letter there.
    pause();
    auto e = keyboard().key(QStringLiteral("e"));
    stage.pointerPress(centreOf(e));
    ticks(Keyboard::HoldTicks);
    stage.pointerRelease(centreOf(e));
    tapKey(QStringLiteral("é"));
    EXPECT_EQ(story->text(), full);
}

TEST_F(KeyboardTest, TheCoverFieldsLimitHolds)
{
    auto title = tapTitle();
    // The field keeps its focus here, and the a goes in at the end of the new text.
    title->setText(QString(BookLimits::maxCoverFieldChars - 1, u'x'));
    tapKey(QStringLiteral("a"));
    tapKey(QStringLiteral("b"));
    EXPECT_EQ(title->text(), QString(BookLimits::maxCoverFieldChars - 1, u'x') + u'a');
}

TEST_F(KeyboardTest, NeverCoversTheFieldBeingTypedIn)
{
    auto title = tapTitle();
    for (auto const& field : { title, creator()->authorIn() }) {
        // The second round gets to the name by Enter, so the check also covers a keyboard that
        // stays up while the field under it changes.
        if (field != title) {
            tapKey(QStringLiteral("Enter"));
            run.settleKeyboard();
        }
        ASSERT_TRUE(keyboard().isSettled());
        // The field's lower edge must lie above the keyboard's upper edge, and the next line makes
        // sure the screen was not pushed off the top instead.
        EXPECT_LE(onStage(field).bottom(), Keyboard::Top) << field->name().toStdString();
        EXPECT_GE(onStage(field).top(), 0);
        // Nothing of the keyboard's is drawn over it.
        EXPECT_EQ(stage.drawnAt(onStage(field).center()), field);
        // A point just inside the lower left corner, 4 in and 2 up: the edge nearest the keyboard
        // is the first it would cover.
        EXPECT_EQ(stage.drawnAt(onStage(field).bottomLeft() + QPointF(4, -2)), field);
    }
    // The keyboard is sent away first, so the colour box and the cloud are clicked with the form
    // back in its place.
    tapKey(QStringLiteral("Hide"));
    run.settleKeyboard();
    clickNamed(*creator(), QStringLiteral("BlueBox"));
    clickNamed(*creator(), QStringLiteral("OpenCloud"));
    ticks(60);
    auto field = std::dynamic_pointer_cast<Text>(page()->childAt(1))->field();
    click(field);
    run.settleKeyboard();
    ASSERT_TRUE(keyboard().isSettled());
    EXPECT_LE(onStage(field).bottom(), Keyboard::Top);
    EXPECT_GE(onStage(field).top(), 0);
    EXPECT_EQ(stage.drawnAt(onStage(field).bottomRight() + QPointF(-4, -2)), field);
}

TEST_F(KeyboardTest, KeysAreLargeNamedButtonsThatTabReaches)
{
    tapTitle();
    for (auto const& k : keyboard().keys()) {
        EXPECT_GE(onStage(k).width(), 60) << k->accessibleName().toStdString();
        EXPECT_GE(onStage(k).height(), 56) << k->accessibleName().toStdString();
        EXPECT_EQ(k->accessibleRole(), rt::AccessibleRole::Button);
        EXPECT_TRUE(k->isTabStop());
        EXPECT_FALSE(k->accessibleName().isEmpty());
    }
    for (char const* name : { "a", "Shift", "Backspace", "Space", "Enter", "Hide", "Alphabet", "Numbers", "Accents" })
        EXPECT_NE(keyboard().key(QString::fromUtf8(name)), nullptr) << name;
    // Smaller letters on the alphabet with the most: still a finger's width.
    tapKey(QStringLiteral("Alphabet"));
    // The list is asked for again, because another alphabet brings other keys.
    for (auto const& k : keyboard().keys())
        EXPECT_GE(onStage(k).width(), 60) << k->accessibleName().toStdString();
}

TEST_F(KeyboardTest, TabAndReturnAloneType)
{
    run.useKeyboard(Keyboard::Mode::Auto);
    startCreate();
    auto title = creator()->titleIn();
    // A switch user comes to the field by Tab: no key has typed, so no
    // keyboard is known to be there.
    run.key(Qt::Key_Tab);
    ASSERT_EQ(stage.focus(), title);
    run.settleKeyboard();
    ASSERT_TRUE(keyboard().isSettled());
    // Tabs on until the named key has the focus, then presses Return. The limit of 60 ends the
    // search when no such key exists, and the assertion then reports it. That assertion leaves the
    // lambda only, so the test itself goes on.
    auto typeBySwitches = [&](QString const& name) {
        for (int i = 0; i < 60 && !(stage.focus() && stage.focus()->accessibleName() == name); ++i)
            run.key(Qt::Key_Tab);
        ASSERT_EQ(stage.focus()->accessibleName(), name);
        run.key(Qt::Key_Return);
    };
    // Emptied from code, so that the text compared below is just what the switches typed.
    title->setText(QString());
    typeBySwitches(QStringLiteral("h"));
    typeBySwitches(QStringLiteral("i"));
    typeBySwitches(QStringLiteral("Shift"));
    EXPECT_EQ(stage.focus()->accessibleName(), "Shift") << "the ring stays on the key in its place";
    // After Shift the key is found under its capital, the same name a screen reader would be
    // given.
    typeBySwitches(QStringLiteral("O"));
    EXPECT_EQ(title->text(), "hiO");
    // Enter moves on to the name; the ring stays on Enter.
    typeBySwitches(QStringLiteral("Enter"));
    EXPECT_EQ(stage.focus()->accessibleName(), "Enter");
    // The m goes to the name although the focus is on a key: the keyboard keeps its own note of
    // the field it types into.
    typeBySwitches(QStringLiteral("m"));
    EXPECT_EQ(creator()->authorIn()->text(), "m");
    // Hide gives the focus back to the field.
    typeBySwitches(QStringLiteral("Hide"));
    EXPECT_EQ(stage.focus(), creator()->authorIn());
    expectGone();
}

TEST_F(KeyboardTest, SlidesAwayWhenTheFieldLosesFocus)
{
    auto title = tapTitle();
    EXPECT_TRUE(keyboard().isUp());
    // A click on nothing that takes focus clears it, and that alone sends the keyboard away.
    stage.click({ 40, 200 }); // the sky beside the form
    EXPECT_EQ(stage.focus(), nullptr);
    expectGone();
    // And again for the next tap on a field, this time the name.
    click(creator()->authorIn());
    run.settleKeyboard();
    EXPECT_TRUE(keyboard().isSettled());
    EXPECT_LT(app->y(), 0) << "the screen made room";
}

TEST_F(KeyboardTest, SlidesAwayOnItsHideKeyAndComesBackForATap)
{
    auto title = tapTitle();
    ASSERT_TRUE(tapKey(QStringLiteral("Hide")));
    EXPECT_EQ(stage.focus(), title) << "the field keeps focus, and its text";
    expectGone();
    // The field never lost its focus, so it is the tap and not a change of focus that brings the
    // keyboard back.
    click(title);
    run.settleKeyboard();
    EXPECT_TRUE(keyboard().isSettled());
}

TEST_F(KeyboardTest, TheFirstHardwareKeySendsItAwayForGood)
{
    auto title = tapTitle(Keyboard::Mode::Auto);
    ASSERT_TRUE(keyboard().isSettled());
    // Tab, Return and Space are what switches send: they keep it.
    run.key(Qt::Key_Space);
    run.settleKeyboard();
    EXPECT_TRUE(keyboard().isUp());
    // Typed text stands for a hardware keyboard. The blank before the x is the Space pressed
    // above, which did reach the field but did not count as such a keyboard.
    stage.typeText(QStringLiteral("x"));
    EXPECT_EQ(title->text(), " x");
    expectGone();
    // Leaving the field and tapping it again would normally raise the keyboard. In Auto mode, once
    // a real key has typed, it no longer does.
    stage.click({ 40, 200 });
    click(title);
    run.settleKeyboard();
    EXPECT_FALSE(keyboard().isVisible());
}

TEST_F(KeyboardTest, StaysAwayWhereThePlatformShowsItsOwn)
{
    bool platformShows = true;
    // The flag is captured by reference, so setting it to false further down changes the answer
    // the stage gets.
    stage.setPlatformPanelProbe([&] { return platformShows; });
    auto title = tapTitle(Keyboard::Mode::Auto);
    EXPECT_EQ(stage.inputPanelField(), title) << "the platform was asked";
    EXPECT_FALSE(keyboard().isVisible());
    // Off: never; On: whatever the platform does.
    stage.click({ 40, 200 });
    EXPECT_EQ(stage.inputPanelField(), nullptr);
    // The platform still claims to show its own panel, and On brings the keyboard up regardless.
    keyboard().setMode(Keyboard::Mode::On);
    click(title);
    run.settleKeyboard();
    EXPECT_TRUE(keyboard().isSettled());
    // Changing the mode acts at once on a keyboard that is already up.
    keyboard().setMode(Keyboard::Mode::Off);
    expectGone();
    // Now nothing else would offer a keyboard, and Off still keeps this one away.
    platformShows = false;
    stage.click({ 40, 200 });
    click(title);
    run.settleKeyboard();
    EXPECT_FALSE(keyboard().isVisible());
}

TEST_F(KeyboardTest, AKeyArrivesInTheFrameItIsPressed)
{
    auto title = tapTitle();
    // The count is compared after the press to prove that the letter did not wait for a tick.
    auto const ticksBefore = stage.tickCount();
    pause();
    stage.pointerPress(centreOf(keyboard().key(QStringLiteral("q"))));
    EXPECT_EQ(title->text(), "q");
    EXPECT_EQ(stage.tickCount(), ticksBefore);
    stage.pointerRelease(centreOf(keyboard().key(QStringLiteral("q"))));
    EXPECT_EQ(title->text(), "q") << "the release types nothing more";
    // Just come up, it takes no tap: the second of a double tap lands on
    // nothing.
    stage.click({ 40, 200 });
    run.settleKeyboard();
    pause();
    stage.click(centreOf(creator()->authorIn()));
    // Just long enough for the slide to end, with no pause after it.
    ticks(Keyboard::SlideTicks);
    ASSERT_TRUE(keyboard().isSettled());
    // Settled is not yet the same as ready: this click is swallowed and the name stays empty,
    // while the same click after a pause types the q.
    stage.click(centreOf(keyboard().key(QStringLiteral("q"))));
    EXPECT_EQ(creator()->authorIn()->text(), "");
    pause();
    stage.click(centreOf(keyboard().key(QStringLiteral("q"))));
    EXPECT_EQ(creator()->authorIn()->text(), "q");
}

TEST_F(KeyboardTest, TheFirstAlphabetFollowsTheSystemsLanguage)
{
    using KeyLayouts::Script;
    struct Case {
        char const* language;
        Script script;
    };
    // The first language in a colon list decides, so "uk:en" is Cyrillic and "pt_BR:ru" is Latin.
    // Country, encoding and what follows an @ do not matter, and "C" or an empty value falls back
    // to Latin.
    for (auto const& [language, script] : { Case { "ru_RU.UTF-8", Script::Cyrillic }, Case { "el_GR", Script::Greek },
             Case { "uk:en", Script::Cyrillic }, Case { "de_DE@euro", Script::Latin }, Case { "C", Script::Latin },
             Case { "", Script::Latin }, Case { "pt_BR:ru", Script::Latin } })
        EXPECT_EQ(KeyLayouts::scriptOf(QString::fromUtf8(language)), script) << language;
    // LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
    struct Env {
        char const* name;
        QByteArray before;
        // Tells a variable that was set but empty from one that was not set at all, as qgetenv()
        // gives an empty value for both.
        bool wasSet;
    };
    std::vector<Env> env;
    for (char const* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        env.push_back({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
    // LANGUAGE would win over the others, so it has to go before LC_ALL can be seen to beat LANG:
    // Greek, not Cyrillic.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "el_GR.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(KeyLayouts::systemScript(), Script::Greek);
    // The script is chosen when a keyboard is created, so each setting needs a new one. The
    // fixture's own was made before.
    EXPECT_EQ(Keyboard::create(app, Keyboard::Mode::On)->script(), Script::Greek);
    qputenv("LANGUAGE", "ru");
    EXPECT_EQ(Keyboard::create(app, Keyboard::Mode::On)->script(), Script::Cyrillic);
    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, which do not leave the test when they fail, so this loop is still
    // reached.
    for (auto const& e : env) {
        if (e.wasSet)
            qputenv(e.name, e.before);
        else
            qunsetenv(e.name);
    }
}

TEST_F(KeyboardTest, SleepsWhenNothingMoves)
{
    tapTitle();
    // Twice the hold outlasts any timer a key press could have left running.
    ticks(Keyboard::HoldTicks * 2);
    EXPECT_FALSE(stage.needsTick());
    tapKey(QStringLiteral("a"));
    ticks(Keyboard::HoldTicks * 2);
    EXPECT_FALSE(stage.needsTick());
    stage.click({ 40, 200 });
    // The slide's own length and ten ticks to spare.
    ticks(Keyboard::SlideTicks + 10);
    EXPECT_FALSE(stage.needsTick());
}

}
