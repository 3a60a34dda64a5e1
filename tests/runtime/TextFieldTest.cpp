// SPDX-License-Identifier: MIT
#include "runtime/TextField.h"

#include "runtime/Fonts.h"
#include "runtime/Stage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// Drives text fields through a stage, with no window: keys, input-method events, clipboard pastes
// and pointer presses go in at the stage, and the field's text, caret, selection or rendered
// pixels are read back. One fixture registers the fonts, owns the stage and offers short ways to
// add a field, press a key and commit text; a second one lays a coloured backdrop under the fields
// for the tests that measure pixels. Typed text follows the focus, so a test focuses or clicks a
// field before it types. Where a table of cases adds a field for each case, it removes the field
// again, so the next case starts without it.
bool isInk(QRgb c)
{
    // Pure red has a grey of 87, so it counts as ink too. Tests that measure ink therefore turn
    // the red backdrop white or look only inside a field's own white background.
    return qGray(c) < 128;
}

// The box around the dark pixels of `area`; empty when there are none.
QRect inkBox(QImage const& img, QRect area)
{
    // A default QRect is null, and uniting with it gives the other rectangle, so the first dark
    // pixel starts the box and an area without ink leaves it empty.
    QRect box;
    // QRect's bottom and right are inclusive, hence the <=: an area of (102, 102, 296, 56) covers
    // x 102 to 397 and y 102 to 157. The area must lie inside the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The members are public because the case tables hold functions that take a TextFieldTest& and
// call key, commit and stage through it; from a derived test class, protected members could not be
// reached that way. Each test gets a fixture, and so a stage, of its own.
class TextFieldTest : public ::testing::Test {
public:
    // Being static, it runs once for each suite built on this fixture, so again for
    // TextFieldPaintTest, which inherits it.
    static void SetUpTestSuite()
    {
        Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Regular.otf"), QStringLiteral("Comic Sans MS"));
        Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Bold.otf"), QStringLiteral("Comic Sans MS"));
        Fonts::registerEmbedded(QStringLiteral(":/fonts/dandelion.ttf"), QStringLiteral("dandelion"));
        Fonts::setFallback(QStringLiteral("Comic Sans MS"));
    }

    // The default box covers x 100 to 500 and y 100 to 160 on the stage; the positions clicked in
    // the tests are chosen to fall in or beside it. The root keeps the field alive after the
    // caller drops the returned pointer. Later fields are added after, and so above, earlier ones.
    std::shared_ptr<TextField> addField(TextField::Type type = TextField::Type::Input, QRectF box = { 100, 100, 400, 60 }, double size = 24)
    {
        auto f = TextField::create();
        f->setType(type);
        f->setPosition(box.x(), box.y());
        f->setSize(box.width(), box.height());
        TextFormat format;
        format.size = size;
        f->setDefaultTextFormat(format);
        stage.root()->addChild(f);
        return f;
    }

    // Goes through the stage, so the focus decides who gets the key. Without text the event is a
    // bare key, enough for editing keys and shortcuts; a key that should type a letter must bring
    // its text.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, mods, text);
        stage.keyPress(&e);
    }

    // One event carries both parts: commit("ab") enters text and ends any composition, while
    // commit({}, "ko") enters nothing and shows "ko" as being composed.
    void commit(QString const& text, QString const& preedit = {})
    {
        QInputMethodEvent e(preedit, {});
        e.setCommitString(text);
        stage.inputMethodEvent(&e);
    }

    Stage stage;
};

TEST_F(TextFieldTest, TypingGoesToTheFocusedInputField)
{
    Connections connections;
    auto f = addField();
    int changes = 0;
    connections += f->changed.connect([&] { ++changes; });
    // Nothing has the focus yet, so this text must reach no field.
    stage.typeText(QStringLiteral("lost"));
    EXPECT_EQ(f->text(), QString());

    stage.click({ 150, 120 });
    ASSERT_EQ(stage.focus(), f);
    stage.typeText(QStringLiteral("Once upon"));
    EXPECT_EQ(f->text(), QStringLiteral("Once upon"));
    EXPECT_EQ(f->caretPosition(), 9);
    // One signal for each typed character: "Once upon" has nine, and the caret ends at 9.
    EXPECT_EQ(changes, 9);

    f->setText(QStringLiteral("set by the program"));
    // Still 9: text set by the program does not count as a change by the user.
    EXPECT_EQ(changes, 9);

    auto display = addField(TextField::Type::Dynamic, { 100, 300, 400, 60 });
    display->setText(QStringLiteral("read me"));
    // Given straight to the field rather than to the stage, so the result is the field's own
    // answer: a display field declines the key and keeps its text.
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_FALSE(display->keyEvent(&e));
    EXPECT_EQ(display->text(), QStringLiteral("read me"));
}

TEST_F(TextFieldTest, MaxCharsCutsWhatTheUserAdds)
{
    struct Case {
        char const* name;
        int startLength;
        std::function<void(TextFieldTest&, TextField&)> act;
        int expectedLength;
    };
    // Every case runs with a limit of 210. Typing 250 into an empty field, pasting 50 onto 200 and
    // committing 20 onto 205 all stop at 210, so the three ways in share the limit.
    Case const cases[] = {
        { "typing 250", 0, [](TextFieldTest& t, TextField&) { t.stage.typeText(QString(250, u'a')); }, 210 },
        { "pasting past the limit", 200,
            [](TextFieldTest& t, TextField&) {
                QGuiApplication::clipboard()->setText(QString(50, u'p'));
                t.key(Qt::Key_V, Qt::ControlModifier);
            },
            210 },
        { "an input-method commit", 205, [](TextFieldTest& t, TextField&) { t.commit(QString(20, u'i')); }, 210 },
        { "typing over a selection", 210,
            [](TextFieldTest& t, TextField& f) {
                // The selected text makes room for what replaces it: 210 - 5 + 3 = 208. Were the
                // room counted before the selection goes, a full field would refuse the letters.
                f.setSelection(0, 5);
                t.stage.typeText(QStringLiteral("xyz"));
            },
            208 },
        { "a deletion at the limit", 210, [](TextFieldTest& t, TextField&) { t.key(Qt::Key_Backspace); }, 209 },
    };
    for (auto const& c : cases) {
        auto f = addField();
        f->setMaxChars(210);
        f->setText(QString(c.startLength, u's'));
        stage.setFocus(f);
        c.act(*this, *f);
        EXPECT_EQ(f->text().size(), c.expectedLength) << c.name;
        // Taken off again, or the fields of all cases would pile up in the same box.
        stage.root()->removeChild(f);
    }

    // Pasted text is cut, not refused: what fits goes in.
    auto f = addField();
    f->setMaxChars(10);
    f->setText(QStringLiteral("1234567"));
    stage.setFocus(f);
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    // After setText and setFocus the caret stands at the end. Seven of ten characters are used, so
    // "abc" goes in and "def" is dropped.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->text(), QStringLiteral("1234567abc"));
}

TEST_F(TextFieldTest, ProgramTextOverTheLimitStaysWholeAndRefusesMore)
{
    auto f = addField();
    f->setMaxChars(210);
    // The limit binds the user, not the program, so all 300 characters stay.
    f->setText(QString(300, u'x'));
    EXPECT_EQ(f->text().size(), 300);
    stage.setFocus(f);
    // The room left is 210 - 300 = -90, which must count as none: neither typing nor a commit may
    // add anything or trim the text down to the limit.
    stage.typeText(QStringLiteral("more"));
    commit(QStringLiteral("more"));
    EXPECT_EQ(f->text().size(), 300);
    key(Qt::Key_Backspace);
    // Deleting works even though the text is still over the limit afterwards.
    EXPECT_EQ(f->text().size(), 299);
    // The input method is told the limit, not the current length.
    EXPECT_EQ(f->inputMethodQuery(Qt::ImMaximumTextLength).toInt(), 210);
}

TEST_F(TextFieldTest, ARoomCheckCutsWhatTheUserAddsBetweenLetters)
{
    // Room for six letters, a pair of surrogates being one.
    auto roomFor = [](QString const& t) { return t.toUcs4().size() <= 6; };
    struct Case {
        char const* name;
        QString start;
        std::function<void(TextFieldTest&)> act;
        QString expected;
    };
    // The commit case starts with three letters, so "wxy" fits and "z" does not. In the case over
    // a selection the check must see the text as it would be after the replacement.
    Case const cases[] = {
        { "a key with room", QStringLiteral("abcde"), [](TextFieldTest& t) { t.stage.typeText(QStringLiteral("f")); }, QStringLiteral("abcdef") },
        { "a key without", QStringLiteral("abcdef"), [](TextFieldTest& t) { t.stage.typeText(QStringLiteral("g")); }, QStringLiteral("abcdef") },
        { "a paste, cut before the emoji that has no room", QStringLiteral("abcd"),
            [](TextFieldTest& t) {
                // Each emoji takes two UTF-16 units but counts as one letter here. "abcde" and one
                // emoji make six letters in seven units; the second emoji is left out whole, so no
                // half of a pair stays behind.
                QGuiApplication::clipboard()->setText(QStringLiteral("e\U0001F409\U0001F409"));
                t.key(Qt::Key_V, Qt::ControlModifier);
            },
            QStringLiteral("abcde\U0001F409") },
        { "an input-method commit", QStringLiteral("abc"), [](TextFieldTest& t) { t.commit(QStringLiteral("wxyz")); }, QStringLiteral("abcwxy") },
        { "over a selection", QStringLiteral("abcdef"),
            [](TextFieldTest& t) {
                // Selects the "f" before the caret, so "Z" replaces it and the count stays at six.
                t.key(Qt::Key_Left, Qt::ShiftModifier);
                t.stage.typeText(QStringLiteral("Z"));
            },
            QStringLiteral("abcdeZ") },
    };
    for (auto const& c : cases) {
        auto f = addField();
        f->setRoomCheck(roomFor);
        f->setText(c.start);
        stage.setFocus(f);
        c.act(*this);
        EXPECT_EQ(f->text(), c.expected) << c.name;
        stage.root()->removeChild(f);
    }
}

TEST_F(TextFieldTest, LineBreaks)
{
    struct Case {
        char const* name;
        bool multiline;
        std::function<void(TextFieldTest&, TextField&)> act;
        char const* expected;
    };
    // In a single-line field the break is dropped and the letter after it still goes in, giving
    // "ab".
    auto typeAEnterB = [](TextFieldTest& t, TextField&) { t.stage.typeText(QStringLiteral("a\nb")); };
    // The returned function keeps only the pointer; that holds because it is given string
    // literals, which live as long as the program.
    auto paste = [](char const* s) {
        return [s](TextFieldTest& t, TextField&) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(s));
            t.key(Qt::Key_V, Qt::ControlModifier);
        };
    };
    auto set = [](char const* s) { return [s](TextFieldTest&, TextField& f) { f.setText(QString::fromUtf8(s)); }; };
    // Every kind of break becomes "\n", with "\r\n" counting as one. A paste into a single-line
    // field turns each break into one space, whereas program text keeps its breaks even there. The
    // blank line between 3 and 4 survives.
    Case const cases[] = {
        { "multiline Enter", true, typeAEnterB, "a\nb" },
        { "single-line Enter", false, typeAEnterB, "ab" },
        { "multiline paste", true, paste("x\r\ny\rz"), "x\ny\nz" },
        { "single-line paste", false, paste("x\r\ny\nz"), "x y z" },
        { "program text", true, set("1\r\n2\r3\n\n4"), "1\n2\n3\n\n4" },
        { "program text, single-line", false, set("1\r\n2"), "1\n2" },
    };
    for (auto const& c : cases) {
        auto f = addField();
        f->setMultiline(c.multiline);
        stage.setFocus(f);
        c.act(*this, *f);
        EXPECT_EQ(f->text(), QString::fromUtf8(c.expected)) << c.name;
        stage.root()->removeChild(f);
    }

    auto f = addField();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    stage.setFocus(f);
    EXPECT_FALSE(f->keyEvent(&enter)) << "a single-line field leaves Enter to others";
}

TEST_F(TextFieldTest, FocusInFiresOncePerGainAndAfterThePressPlacedTheCaret)
{
    Connections connections;
    auto f = addField();
    f->setText(QStringLiteral("Hello world"));
    int focusIns = 0;
    // -1 is no caret position, so it can't be mistaken for the 0 expected after the first click.
    int caretSeen = -1;
    // The caret is read inside the handler because the order matters: the press must have placed
    // it before the signal goes out.
    connections += f->focusIn.connect([&] {
        ++focusIns;
        caretSeen = f->caretPosition();
    });

    stage.click({ 103, 120 }); // before the first letter
    EXPECT_EQ(focusIns, 1);
    EXPECT_EQ(caretSeen, 0);
    EXPECT_EQ(f->caretPosition(), 0);
    stage.click({ 495, 120 }); // past the end, while focused
    // A click on a field that already has the focus moves the caret from 0 to 11 without a second
    // signal.
    EXPECT_EQ(focusIns, 1);
    EXPECT_EQ(f->caretPosition(), 11);

    stage.click({ 700, 500 }); // the empty stage
    EXPECT_EQ(stage.focus(), nullptr);
    stage.click({ 495, 120 });
    EXPECT_EQ(focusIns, 2);
    EXPECT_EQ(caretSeen, 11);

    stage.root()->removeChild(f);
    // Taking the focused field off the stage must also clear the focus.
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(TextFieldTest, AFocusInHandlerThatEmptiesTheFieldKeepsCaretZero)
{
    Connections connections;
    auto f = addField();
    f->setText(QStringLiteral("Type your title here"));
    // Runs inside the click, after the press has put the caret somewhere in the old text. With the
    // text gone that position would lie past the end, so the caret must come back to 0 and stay
    // there for the rest of the click.
    connections += f->focusIn.connect([&] { f->setText(QString()); });
    stage.click({ 300, 120 });
    EXPECT_EQ(f->text(), QString());
    EXPECT_EQ(f->caretPosition(), 0);
    stage.typeText(QStringLiteral("My"));
    EXPECT_EQ(f->text(), QStringLiteral("My"));

    // A handler that selects everything keeps its selection too.
    auto g = addField(TextField::Type::Input, { 100, 300, 400, 60 });
    g->setText(QStringLiteral("select me"));
    // What remains of the press after this handler must not put a plain caret in place of the
    // selection.
    connections += g->focusIn.connect([&] { g->setSelection(0, 9); });
    stage.click({ 150, 320 });
    EXPECT_EQ(g->selectedText(), QStringLiteral("select me"));
}

TEST_F(TextFieldTest, HandlersThatRemoveTheFieldLeaveNothingBehind)
{
    Connections connections;
    // The handlers go through a weak pointer. A shared one held by a handler of the field's own
    // signal would make the field keep itself alive, and it would never expire.
    std::weak_ptr<TextField> weak;
    {
        auto f = addField();
        weak = f;
        // With the local pointer gone after this block, the stage's tree holds the field, so
        // removing it here can drop the last lasting owner while the field is still handling the
        // press.
        connections += f->focusIn.connect([&] { stage.root()->removeChild(weak.lock()); });
    }
    stage.click({ 150, 120 });
    // Expired means that neither the focus nor the press under way has kept a reference.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage.focus(), nullptr);

    {
        auto f = addField();
        weak = f;
        connections += f->changed.connect([&] { stage.root()->removeChild(weak.lock()); });
    }
    stage.click({ 150, 120 });
    // "a" fires the change that removes the field, so "b" comes when nothing has the focus and
    // must go nowhere.
    stage.typeText(QStringLiteral("ab"));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(TextFieldTest, UndoRedoAndSelectAll)
{
    auto f = addField();
    f->setText(QStringLiteral("abc"));
    stage.setFocus(f);
    stage.typeText(QStringLiteral("def"));
    EXPECT_EQ(f->text(), QStringLiteral("abcdef"));
    // One undo takes back the whole typed run "def", not just its last letter, and stops at the
    // text the program set.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->text(), QStringLiteral("abc"));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f->text(), QStringLiteral("abcdef"));
    // Undone once more so that Ctrl+Y, the other redo key, has something to bring back.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f->text(), QStringLiteral("abcdef"));

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f->selectedText(), QStringLiteral("abcdef"));
    stage.typeText(QStringLiteral("x"));
    EXPECT_EQ(f->text(), QStringLiteral("x"));
}

TEST_F(TextFieldTest, EditingKeysAndTheClipboard)
{
    auto f = addField();
    // Return, Up and Down in the steps below need a field that can hold more than one line.
    f->setMultiline(true);
    f->setText(QStringLiteral("one two"));
    stage.setFocus(f);
    // The steps form one session: each starts from the text, caret, selection and clipboard the
    // step before left, so their order can't change. Ctrl+X, for instance, cuts the "tw" selected
    // just before, and Ctrl+V puts it in at the start two steps later.
    struct Step {
        int key;
        Qt::KeyboardModifiers mods;
        char const* text;     // after the key
        char const* selected; // after the key
        int caret;
    } const steps[] = {
        { Qt::Key_Home, Qt::NoModifier, "one two", "", 0 },
        { Qt::Key_Right, Qt::ShiftModifier, "one two", "o", 1 },
        { Qt::Key_End, Qt::ShiftModifier, "one two", "one two", 7 },
        { Qt::Key_Left, Qt::NoModifier, "one two", "", 0 },
        { Qt::Key_Delete, Qt::NoModifier, "ne two", "", 0 },
        { Qt::Key_End, Qt::NoModifier, "ne two", "", 6 },
        { Qt::Key_Backspace, Qt::NoModifier, "ne tw", "", 5 },
        { Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, "ne tw", "tw", 3 },
        { Qt::Key_X, Qt::ControlModifier, "ne ", "", 3 },
        { Qt::Key_Home, Qt::NoModifier, "ne ", "", 0 },
        { Qt::Key_V, Qt::ControlModifier, "twne ", "", 2 },
        { Qt::Key_Return, Qt::NoModifier, "tw\nne ", "", 3 },
        { Qt::Key_Up, Qt::NoModifier, "tw\nne ", "", 0 },
        { Qt::Key_Down, Qt::ShiftModifier, "tw\nne ", "tw\n", 3 },
        { Qt::Key_C, Qt::ControlModifier, "tw\nne ", "tw\n", 3 },
    };
    for (auto const& s : steps) {
        key(s.key, s.mods);
        EXPECT_EQ(f->text(), QString::fromUtf8(s.text)) << s.key;
        EXPECT_EQ(f->selectedText(), QString::fromUtf8(s.selected)) << s.key;
        EXPECT_EQ(f->caretPosition(), s.caret) << s.key;
    }
    // The last step's copy has replaced the "tw" cut earlier, and the line break comes out as a
    // plain "\n".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("tw\n"));
}

TEST_F(TextFieldTest, InputMethodCommitsAndComposes)
{
    auto f = addField();
    f->setMaxChars(6);
    stage.setFocus(f);
    EXPECT_TRUE(stage.inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImHints).toInt(), int(Qt::ImhNone));

    commit(QStringLiteral("über"));
    // Text being composed is not yet part of the field: the text, the surrounding text and the
    // caret at 4 must all look as if "ko" were not there.
    commit({}, QStringLiteral("ko"));
    EXPECT_EQ(f->text(), QStringLiteral("über"));
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("über"));
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 4);
    // The field sits at (100, 100) on the stage, so a caret given in stage coordinates would fall
    // below the 60 high box that is checked here.
    QRectF caret = stage.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_GT(caret.height(), 10);
    EXPECT_TRUE(QRectF(0, 0, 400, 60).contains(caret.center())) << "in field-local coordinates";

    commit(QStringLiteral("kobo")); // replaces the composition; the limit cuts it
    // Four letters are in and the limit is six, so "ko" is kept and "bo" cut.
    EXPECT_EQ(f->text(), QStringLiteral("überko"));

    f->setMultiline(true);
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImHints).toInt(), int(Qt::ImhMultiLine));
    auto display = addField(TextField::Type::Dynamic, { 100, 300, 400, 60 });
    EXPECT_FALSE(display->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(TextFieldTest, ThePointerPlacesTheCaretAndSelects)
{
    auto f = addField();
    f->setText(QStringLiteral("abcdefgh"));
    stage.click({ 103, 120 });
    EXPECT_EQ(f->caretPosition(), 0);
    // The press sets the fixed end before the first letter, and the move drags the other end past
    // the last one.
    stage.pointerPress({ 103, 120 });
    stage.pointerMove({ 480, 120 });
    stage.pointerRelease({ 480, 120 });
    EXPECT_EQ(f->selectedText(), QStringLiteral("abcdefgh"));
    stage.pointerMove({ 700, 120 }); // released: no longer selecting
    stage.click({ 103, 120 });
    // The click before this dropped the selection and left the caret at 0; a press with Shift then
    // extends from there to the end.
    stage.pointerPress({ 480, 120 }, Qt::ShiftModifier);
    stage.pointerRelease({ 480, 120 }, Qt::ShiftModifier);
    EXPECT_EQ(f->selectedText(), QStringLiteral("abcdefgh"));

    // A display field selects when selectable, and is hit by its box either way.
    auto display = addField(TextField::Type::Dynamic, { 100, 300, 400, 60 });
    display->setText(QStringLiteral("read"));
    stage.pointerPress({ 103, 320 });
    stage.pointerMove({ 480, 320 });
    stage.pointerRelease({ 480, 320 });
    EXPECT_EQ(display->selectedText(), QStringLiteral("read"));
    // Selecting in a display field does not give it the focus.
    EXPECT_EQ(stage.focus(), nullptr);
    // Clears the earlier selection, so that an empty result below comes from the field not being
    // selectable.
    display->setSelection(0, 0);
    display->setSelectable(false);
    stage.pointerPress({ 103, 320 });
    stage.pointerMove({ 480, 320 });
    stage.pointerRelease({ 480, 320 });
    EXPECT_EQ(display->selectedText(), QString());
    // Inside the box, which ends at x 500 and y 360, but well away from the short word.
    EXPECT_EQ(stage.hitTest({ 450, 350 }), display);
}

// The backdrop is added in SetUp, before any field of the test, so it lies beneath them.
class TextFieldPaintTest : public TextFieldTest {
protected:
    void SetUp() override
    {
        // A red backdrop, so that a white background shows.
        backdrop = addField(TextField::Type::Dynamic, { 0, 0, 1024, 600 });
        backdrop->setBackground(true, Qt::red);
    }
    std::shared_ptr<TextField> backdrop;
};

TEST_F(TextFieldPaintTest, BackgroundBorderAndTextStayInTheBox)
{
    auto f = addField(TextField::Type::Dynamic, { 100, 100, 300, 60 }, 40);
    f->setBackground(true, Qt::white);
    f->setBorder(true, Qt::black);
    f->setText(QStringLiteral("Hello, and a line far longer than the box"));
    QImage img = stage.renderToImage();
    EXPECT_EQ(img.pixel(90, 130), QColor(Qt::red).rgb());
    EXPECT_TRUE(isInk(img.pixel(100, 130))) << "left border";
    // The box starts at 100 and is 300 wide, so its last column is 399; likewise its last row is
    // 100 + 60 - 1 = 159.
    EXPECT_TRUE(isInk(img.pixel(399, 130))) << "right border";
    EXPECT_TRUE(isInk(img.pixel(250, 159))) << "bottom border";
    EXPECT_EQ(img.pixel(101, 101), QColor(Qt::white).rgb());
    EXPECT_EQ(img.pixel(400, 130), QColor(Qt::red).rgb()) << "clipped at the box";

    // Two pixels in from the box on each side, so the black border isn't taken for text.
    QRect ink = inkBox(img, QRect(102, 102, 296, 56));
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.left(), 108) << "inset by 2 px, not more";
    EXPECT_LT(ink.top(), 115) << "laid out from the top";
}

TEST_F(TextFieldPaintTest, ACentredLineHasItsInkCentred)
{
    // Red would count as ink and fill the whole measured area.
    backdrop->setBackground(true, Qt::white);
    for (double scale : { 1.0, 2.0 }) {
        auto f = addField(TextField::Type::Dynamic, { 172, 100, 680, 75 }, 42);
        // Changing a copy of the field's format keeps the size of 42 that addField gave it.
        TextFormat format = f->defaultTextFormat();
        format.align = Qt::AlignHCenter;
        f->setDefaultTextFormat(format);
        f->setText(QStringLiteral("My Book"));
        QImage img = stage.renderToImage(scale);
        // One stage unit in from the box on each side, then scaled to pixels of the image.
        QRect area = QRectF(173 * scale, 101 * scale, 678 * scale, 73 * scale).toRect();
        QRect ink = inkBox(img, area);
        ASSERT_FALSE(ink.isEmpty());
        // Both gaps are turned back into stage units, so one tolerance serves both scales. As
        // right() is the last inked column, one more is taken off: at scale 1, ink from 400 to 623
        // leaves 400 - 172 = 228 and 852 - 623 - 1 = 228.
        double left = (ink.left() - 172 * scale) / scale;
        double right = ((172 + 680) * scale - ink.right() - 1) / scale;
        EXPECT_NEAR(left, right, 4) << "scale " << scale;
        stage.root()->removeChild(f);
    }
}

TEST_F(TextFieldPaintTest, CaretSelectionAndCompositionAreDrawn)
{
    backdrop->setBackground(true, Qt::white);
    auto f = addField(TextField::Type::Input, { 100, 100, 400, 60 }, 30);
    // Renders afresh at each call, so it shows the field's state at that moment.
    auto inkIn = [&] { return inkBox(stage.renderToImage(), QRect(100, 100, 400, 60)); };
    // An empty field without focus draws nothing dark, so whatever is found after the click is the
    // caret.
    EXPECT_TRUE(inkIn().isEmpty());

    stage.click({ 300, 120 });
    QRect caret = inkIn();
    ASSERT_FALSE(caret.isEmpty()) << "a focused field shows its caret";
    EXPECT_LE(caret.width(), 3);
    EXPECT_LE(caret.left(), 103);

    commit({}, QStringLiteral("ko"));
    QRect composed = inkIn();
    EXPECT_GT(composed.width(), 20) << "the composition shows at the caret";
    EXPECT_EQ(f->text(), QString());

    commit(QStringLiteral("ab"));
    f->setSelection(0, 2);
    QImage img = stage.renderToImage();
    QRect blue;
    // Counts pixels with strong blue and middling red. White has too much red and black too
    // little, so neither the background nor the letters add to the box.
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 500; ++x)
            if (QColor c = img.pixelColor(x, y); c.blue() > 200 && c.red() < 220 && c.red() > 150)
                blue |= QRect(x, y, 1, 1);
    EXPECT_GT(blue.width(), 15) << "the selection is highlighted";

    stage.click({ 700, 500 });
    EXPECT_EQ(f->selectedText(), QString()) << "losing focus drops the selection";
}

TEST_F(TextFieldPaintTest, ALongLineScrollsToKeepTheCaretInView)
{
    backdrop->setBackground(true, Qt::white);
    auto f = addField(TextField::Type::Input, { 100, 100, 200, 40 }, 24);
    TextFormat format = f->defaultTextFormat();
    // Centring is set on purpose: while the line is longer than the box, keeping the caret in view
    // must win over it.
    format.align = Qt::AlignHCenter;
    f->setDefaultTextFormat(format);
    stage.setFocus(f);
    stage.typeText(QStringLiteral("a title that is much longer than its box"));
    QRectF caret = f->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // The rectangle is local to the field, so 0 to 200 is the width of the box.
    EXPECT_GE(caret.left(), 0);
    EXPECT_LE(caret.right(), 200);
    QImage img = stage.renderToImage();
    EXPECT_TRUE(inkBox(img, QRect(300, 90, 100, 60)).isEmpty()) << "clipped at the box";
    EXPECT_FALSE(inkBox(img, QRect(280, 100, 20, 40)).isEmpty()) << "the end of the text is in view";

    key(Qt::Key_Home);
    // With the caret at the start, the line must have scrolled back to its beginning.
    caret = f->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_LT(caret.left(), 4);

    // Short again, the line is centred in the box again.
    key(Qt::Key_A, Qt::ControlModifier);
    stage.typeText(QStringLiteral("ab"));
    caret = f->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // The box's centre is 100, and the caret stands after both letters, about half their width
    // further on. The tolerance allows 104 to 120.
    EXPECT_NEAR(caret.center().x(), 100 + 12, 8);
}

}

TEST_F(TextFieldTest, ATouchAsksForTheInputPanelAndFocusElsewhereLetsItGo)
{
    auto a = addField();
    auto b = addField(TextField::Type::Input, { 100, 300, 400, 60 });
    // An on-screen keyboard's key: pressing it leaves focus on the field.
    auto keyboard = Container::create();
    // Set on the container, yet it holds for a press on the key inside it: the tap at (620, 520)
    // below leaves the focus on the field.
    keyboard->setKeepsFocus(true);
    // Within this test the name hides the fixture's key(), so the steps work through the stage
    // instead.
    auto key = TextField::create();
    key->setPosition(600, 500);
    key->setSize(60, 56);
    key->setTabStop(true);
    keyboard->addChild(key);
    stage.root()->addChild(keyboard);
    int changes = 0;
    Connections connections;
    connections += stage.inputPanelChanged.connect([&] { ++changes; });

    struct Step {
        char const* what;
        std::function<void()> act;
        std::shared_ptr<DisplayObject> focus, panel;
    };
    // The steps run in order and build on each other: the panel asked for by the tap on a moves to
    // b, stays there through two steps and goes with the tap beside it. Where a step must start
    // without focus, it clears it first.
    std::vector<Step> const steps {
        { "keys alone ask nothing", [&] { stage.setFocusByKeys(a); }, a, nullptr },
        { "nor do they with the pointer resting on it", [&] { stage.setFocus(nullptr); stage.pointerMove({ 150, 120 }); stage.setFocusByKeys(a); }, a, nullptr },
        { "a tap asks for it", [&] { stage.setFocus(nullptr); stage.click({ 150, 120 }); }, a, a },
        { "Return moving on keeps it", [&] { stage.setFocusByKeys(b); }, b, b },
        { "a key pressed leaves focus", [&] { stage.click({ 620, 520 }); }, b, b },
        { "Tab onto a key keeps it", [&] { stage.setFocusByKeys(key); }, key, b },
        { "a tap beside it lets it go", [&] { stage.click({ 900, 200 }); }, nullptr, nullptr },
        { "a tap on the focused field asks again", [&] { stage.setFocusByKeys(a); stage.click({ 150, 120 }); }, a, a },
        { "the field taken off lets it go", [&] { stage.root()->removeChild(a); }, nullptr, nullptr },
    };
    for (auto const& s : steps) {
        int const before = changes;
        auto const panelBefore = stage.inputPanelField();
        s.act();
        EXPECT_EQ(stage.focus(), s.focus) << s.what;
        EXPECT_EQ(stage.inputPanelField(), s.panel) << s.what;
        // The signal must come exactly when the panel's field changes: moving from a to b fires
        // it, pressing the on-screen key while b keeps the panel does not.
        EXPECT_EQ(changes != before, panelBefore != s.panel) << s.what;
    }
}

TEST_F(TextFieldTest, AnswersTheInputMethodsQueriesAsAStockFieldDoes)
{
    auto f = addField();
    f->setMaxChars(12);
    f->setText(QStringLiteral("one two"));
    stage.setFocus(f);
    // The first number is the fixed end and the second the caret, so the anchor reads 4, the
    // cursor 7, and the text before the cursor is the whole line.
    f->setSelection(4, 7);
    EXPECT_TRUE(stage.inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_FALSE(stage.inputMethodQuery(Qt::ImReadOnly).toBool());
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImMaximumTextLength).toInt(), 12);
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImCurrentSelection).toString(), "two");
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 4);
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImCursorPosition).toInt(), 7);
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImTextBeforeCursor).toString(), "one two");
    // Return moves on from a line, and breaks a story's line.
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImEnterKeyType).toInt(), int(Qt::EnterKeyNext));
    f->setMultiline(true);
    EXPECT_EQ(stage.inputMethodQuery(Qt::ImEnterKeyType).toInt(), int(Qt::EnterKeyReturn));
}

TEST_F(TextFieldTest, AnOnScreenKeyTypesThroughTheKeyPathAndIsNoHardwareKey)
{
    auto f = addField();
    f->setMaxChars(3);
    // A plain container between the field and the listener, so a key the field leaves must climb
    // more than one level.
    auto parent = Container::create();
    stage.root()->addChild(parent);
    parent->addChild(f);
    // What the field leaves goes on to its ancestors, who see which field
    // it was typed into.
    std::vector<DisplayObjectPtr> seen;
    // Takes every key that reaches it, so each call means the field let a key pass.
    class Listener : public Container {
    public:
        std::function<void()> onKey;
        bool keyEvent(QKeyEvent*) override { onKey(); return true; }
    };
    auto screen = std::shared_ptr<Listener>(new Listener);
    // Asked while the key is being handled, since the target is there only for that time; it is
    // null again afterwards.
    screen->onKey = [&] { seen.push_back(stage.keyTarget()); };
    stage.root()->addChild(screen);
    screen->addChild(parent);
    // With no focus anywhere, the keys can reach the field only because keyPressOn names it.
    stage.setFocus(nullptr);
    for (char const* t : { "a", "b", "c", "d" }) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(t));
        // True for "d" as well: the full field adds nothing but still takes the key, so it doesn't
        // go on to the listener.
        EXPECT_TRUE(stage.keyPressOn(f, &e));
    }
    EXPECT_EQ(f->text(), "abc") << "the limit holds";
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(stage.keyPressOn(f, &ret));
    // One entry, from Return alone; none of the four letters was passed up.
    EXPECT_EQ(seen, std::vector<DisplayObjectPtr> { f });
    EXPECT_EQ(stage.keyTarget(), nullptr);
    EXPECT_FALSE(stage.typingKeysSeen());

    // From the hardware: Tab, Return, Space and the arrows are what two
    // switches send; a letter or Backspace says a keyboard is there.
    int typed = 0;
    Connections connections;
    connections += stage.typingKeyTyped.connect([&] { ++typed; });
    key(Qt::Key_Tab);
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    key(Qt::Key_Left);
    // With Ctrl held the event brings a control character as its text, which must not pass for a
    // typed letter.
    key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_FALSE(stage.typingKeysSeen());
    key(Qt::Key_Backspace);
    EXPECT_TRUE(stage.typingKeysSeen());
    key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // Backspace and "x" are both typing keys, yet the signal has come once.
    EXPECT_EQ(typed, 1);
}
