// SPDX-License-Identifier: MIT
// What a screen reader is told of each screen, through the window's
// accessible interface as assistive technology asks for it: the objects in
// reading order with their roles and names, presses through the press
// action, the fields' text, and focus following the stage's.
#include "app/editor/EditorFixture.h"

#include "art/Panels.h"
#include "runtime/StageWindow.h"

#include <QAccessible>
#include <QApplication>
#include <vector>

namespace {

struct Seen {
    QAccessible::Role role;
    QString name;
    friend bool operator==(Seen const&, Seen const&) = default;
};

void PrintTo(Seen const& s, std::ostream* os)
{
    *os << "{" << int(s.role) << ", \"" << s.name.toStdString() << "\"}";
}

constexpr auto Button = QAccessible::Button;
constexpr auto Static = QAccessible::StaticText;
constexpr auto Edit = QAccessible::EditableText;
constexpr auto Graphic = QAccessible::Graphic;
constexpr auto Paragraph = QAccessible::Paragraph;

std::vector<Seen> const menu {
    { Static, "Fablewick" },
    { Static, "create-read-share" },
    { Button, "Create" },
    { Button, "Load" },
    { Button, "Read" },
    { Button, "Instructions" },
    { Button, "About" },
};

class AccessibilityTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        window = std::make_unique<rt::StageWindow>(stage);
        window->resize(rt::Stage::Width, rt::Stage::Height);
    }
    void TearDown() override
    {
        window.reset();
        EditorFixture::TearDown();
    }

    QAccessibleInterface* root() const { return QAccessible::queryAccessibleInterface(window.get()); }
    QAccessibleInterface* child(int i) const { return root()->child(i); }
    std::vector<Seen> seen() const
    {
        std::vector<Seen> out;
        for (int i = 0; i < root()->childCount(); ++i)
            out.push_back({ child(i)->role(), child(i)->text(QAccessible::Name) });
        return out;
    }
    // The first object of that role and name, or null.
    QAccessibleInterface* find(QAccessible::Role role, QString const& name) const
    {
        for (int i = 0; i < root()->childCount(); ++i)
            if (child(i)->role() == role && child(i)->text(QAccessible::Name) == name)
                return child(i);
        return nullptr;
    }
    // Presses a button as a screen reader does, after a child's pause.
    void pressByAction(QString const& name)
    {
        auto* b = find(Button, name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        ASSERT_NE(b->actionInterface(), nullptr);
        // Every button is a tab stop: it is pressed, and focused as Tab does.
        ASSERT_EQ(b->actionInterface()->actionNames(), (QStringList { QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction() }));
        pause();
        b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    std::unique_ptr<rt::StageWindow> window;
};

TEST_F(AccessibilityTest, TheApplicationHoldsTheWindowWhoseChildrenAreTheMenu)
{
    auto* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    bool found = false;
    for (int i = 0; i < application->childCount(); ++i)
        found = found || application->child(i)->object() == window.get();
    EXPECT_TRUE(found);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(root()->role(), QAccessible::Window);
    EXPECT_EQ(root()->text(QAccessible::Name), "Fablewick");
    EXPECT_EQ(seen(), menu);
    for (int i = 0; i < root()->childCount(); ++i) {
        EXPECT_EQ(child(i)->parent(), root());
        EXPECT_EQ(root()->indexOfChild(child(i)), i);
        // Asked again, the same object has the same interface.
        EXPECT_EQ(root()->child(i), child(i));
    }
    // The Create button's place on the screen, as the window shows it.
    QRect create = find(Button, "Create")->rect().translated(-window->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(create.contains(QPoint(140, 335))) << create.x() << "," << create.y() << " " << create.width() << "x" << create.height();
    EXPECT_EQ(root()->childAt(window->mapToGlobal(QPoint(140, 335)).x(), window->mapToGlobal(QPoint(140, 335)).y()), find(Button, "Create"));
}

TEST_F(AccessibilityTest, OverlaysHideTheMenuAndShowTheirTexts)
{
    auto const& hints = Panels::instructionHints();
    std::vector<Seen> instructions;
    for (int i = 0; i < hints.size(); ++i) {
        instructions.push_back({ Static, QString::number(i + 1) });
        instructions.push_back({ Static, hints[i] });
    }
    instructions.push_back({ Button, "Main Menu" });
    struct Case {
        QString button;
        std::vector<Seen> expected;
    };
    Case const cases[] = {
        { "Instructions", instructions },
        { "About", { { Static, Panels::aboutText() }, { Static, Panels::creditsLine() }, { Button, "Main Menu" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        pressByAction(c.button);
        EXPECT_EQ(seen(), c.expected);
        pressByAction("Main Menu");
        EXPECT_EQ(seen(), menu);
    }
}

TEST_F(AccessibilityTest, CreateByItsActionShowsTheFormWithTheTitleField)
{
    pressByAction("Create");
    ASSERT_NE(creator(), nullptr);
    EXPECT_EQ(seen(), (std::vector<Seen> {
        { Static, "Enter Your Book Title:" },
        { Edit, "Book Title" },
        { Static, "Enter Your Name:" },
        { Edit, "Your Name" },
        { Static, "Select Your Favorite Color:" },
        { Button, "Blue" },
        { Button, "Green" },
        { Button, "Pink" },
        { Button, "Red" },
        { Button, "Yellow" },
        { Button, "Rainbow" },
    }));
    auto* title = find(Edit, "Book Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(QAccessible::Value), "My Book");
    EXPECT_TRUE(title->state().editable);
    EXPECT_FALSE(title->state().multiLine);
    auto* text = title->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "My Book");
    EXPECT_EQ(text->text(3, 7), "Book");
    EXPECT_EQ(text->characterCount(), 7);
    EXPECT_EQ(text->cursorPosition(), 7);
    text->setSelection(0, 0, 2);
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    EXPECT_EQ(creator()->titleIn()->selectedText(), "My");

    // A colour by its action shows the preview, whose lines are static
    // text, read as a cover is: the title, the author, then the buttons.
    pressByAction("Red");
    EXPECT_EQ(seen(), (std::vector<Seen> {
        { Static, "My Book" },
        { Static, "By:  My Name" },
        { Button, "OPEN" },
        { Button, "EDIT COVER" },
        { Button, "Back" },
    }));
}

TEST_F(AccessibilityTest, FocusFollowsTheStage)
{
    // Without assistive technology Qt sends no event; the AT-SPI test hears
    // them. Here: what the window and the fields say of focus.
    pressByAction("Create");
    auto* title = find(Edit, "Book Title");
    auto* author = find(Edit, "Your Name");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(author, nullptr);
    EXPECT_FALSE(title->state().focused);
    EXPECT_EQ(root()->focusChild(), nullptr);
    // The field's action is a tap on it: it takes focus, and its first
    // focus clears it, as a finger's does.
    ASSERT_EQ(title->actionInterface()->actionNames(), QStringList { QAccessibleActionInterface::setFocusAction() });
    pause();
    title->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(stage.focus(), creator()->titleIn());
    EXPECT_TRUE(title->state().focused);
    EXPECT_EQ(title->text(QAccessible::Value), "");
    EXPECT_EQ(root()->focusChild(), title);
    stage.typeText("Moon");
    EXPECT_EQ(title->textInterface()->text(0, -1), "Moon");
    EXPECT_EQ(title->textInterface()->cursorPosition(), 4);
    click(creator()->authorIn());
    EXPECT_FALSE(title->state().focused);
    EXPECT_TRUE(author->state().focused);
    EXPECT_EQ(root()->focusChild(), author);
}

TEST_F(AccessibilityTest, TheEditorReadsRowByRowAndKeepsWhatIsBusyOut)
{
    startCreate();
    chooseColour("blue");
    pressOpen();
    ticks(2);
    // While the book opens, the preview's buttons lie under the clip.
    for (auto const& s : seen())
        EXPECT_NE(s.role, Button) << s.name.toStdString();
    ticks(40);
    auto dog = addPicture("Dog");
    ASSERT_NE(dog, nullptr);
    std::vector<Seen> expected {
        { Button, "Main Menu" },
        { Button, "Page" },
        { Button, "Save" },
        { Button, "Page" },
        // The page: the picture at its left, the story box at its right.
        { Graphic, "Dog" },
        { Edit, "Story" },
    };
    for (auto const& c : Catalog::categories())
        expected.push_back({ Button, c.name });
    for (QString name : { "Plus", "Minus", "Rotate", "Delete" })
        expected.push_back({ Button, name });
    auto const animals = Catalog::category("Animals");
    for (QString const& name : animals->pictures)
        expected.push_back({ Button, name });
    auto all = seen();
    ASSERT_GE(all.size(), 6u);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(child(1)->text(QAccessible::Description), "Back a page");
    EXPECT_EQ(child(3)->text(QAccessible::Description), "On to the next page");
    auto* story = find(Edit, "Story");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->text(QAccessible::Value), Text::initialText());
    EXPECT_TRUE(story->state().multiLine);

    // A picture button by its action adds its picture, as a tap does.
    int before = page()->numChildren();
    pressByAction("Cat");
    EXPECT_EQ(page()->numChildren(), before + 1);
    EXPECT_NE(find(Graphic, "Cat"), nullptr);
}

TEST_F(AccessibilityTest, InterfacesOfObjectsThatLeftAreLetGo)
{
    auto* create = find(Button, "Create");
    ASSERT_NE(create, nullptr);
    QAccessible::Id id = QAccessible::uniqueId(create);
    pressByAction("Create");
    EXPECT_FALSE(create->isValid());
    // The interface goes once the questions of the moment are answered.
    EXPECT_NE(find(Edit, "Book Title"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    // Back on the menu, the button has a new one.
    pressByAction("Red");
    pressByAction("Back");
    auto* again = find(Button, "Create");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isValid());
}

TEST_F(AccessibilityTest, TheReaderReadsTheBookToTheEnd)
{
    auto reader = readBook("<book><title>Tide</title><author>Ana</author><color>blue</color><pages>"
                           "<1><Text><x>519</x><y>25</y><text>Hello</text></Text><DogIcon><x>200</x><y>200</y></DogIcon></1>"
                           "<2><Text><x>519</x><y>25</y><text>Bye</text></Text></2></pages></book>");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(seen(), (std::vector<Seen> { { Static, "Tide" }, { Static, "By:  Ana" }, { Button, "OPEN" }, { Button, "Back" } }));
    pressByAction("OPEN");
    ticks(60);
    EXPECT_EQ(seen(), (std::vector<Seen> { { Graphic, "Dog" }, { Paragraph, "Hello" }, { Button, "Main Menu" }, { Button, "Page" } }));
    pressByAction("Page");
    ticks(30);
    EXPECT_EQ(seen(), (std::vector<Seen> { { Paragraph, "Bye" }, { Button, "Main Menu" }, { Button, "Page" }, { Button, "Finish" } }));
    pressByAction("Finish");
    ticks(80);
    EXPECT_EQ(seen(), (std::vector<Seen> { { Static, "the Fablewick team" }, { Static, "The End" }, { Button, "Main Menu" } }));
    pressByAction("Main Menu");
    EXPECT_EQ(seen(), menu);
}

}
