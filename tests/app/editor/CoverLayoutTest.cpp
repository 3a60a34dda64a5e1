// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "BookReader.h"
#include "art/CoverLayout.h"
#include "runtime/TextField.h"

namespace {

// Checks that cover texts of very different lengths stay on the label, both in the creator's
// preview and on the reader's cover. Each case is typed into the form and then read back as a book
// file, and checkCover holds both screens to the same rules. A text is first shrunk towards its
// floor size, and the title is cut with an ellipsis only once it has reached that floor. The last
// test asks CoverLayout directly for the sizes.
struct Case {
    char const* what;
    QString title;
    QString author;
    bool wholeTitle; // shown whole, not cut
};

// Has no space to wrap at, so it can stay inside the label only if the line may break within a
// word.
QString const word80 = QString(80, QChar('a')).replace(0, 1, QChar('W'));

// ATitleThatFitsKeepsItsSizeAndOnlyALongerOneShrinks picks cases 1 and 2 by index, so new cases
// belong at the end.
std::vector<Case> const cases {
    { "short", "Sky Ship", "Noor", true },
    { "three lines", "Once upon a time there was a dragon", "Mia", true },
    { "long", QString::fromUtf8("The Very Long Adventure of Se\xc3\xb1or \xc3\x91" "and\xc3\xba" " the Dragon"), "Maximiliana Alexandra Ottoline Featherstonehaugh", true },
    { "one unbroken word", word80, "Li", true },
    { "CJK", QString::fromUtf8("\xe5\xb0\x8f\xe7\x8c\xab\xe5\x92\x8c\xe5\xa4\xa7\xe8\xb1\xa1\xe7\x9a\x84\xe5\x86\x92\xe9\x99\xa9\xe6\x95\x85\xe4\xba\x8b\xe4\xb9\xa6\xe7\xac\xac\xe4\xb8\x80\xe9\x83\xa8\xe5\x88\x86"), QString::fromUtf8("\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e"), true },
    { "far too long", QString("The dragon who loved socks ").repeated(12), QString("Featherstonehaugh ").repeated(10), false },
};

class CoverLayoutTest : public EditorFixture {
protected:
    static std::shared_ptr<rt::TextField> line(rt::Container const& screen, QString const& name)
    {
        return std::dynamic_pointer_cast<rt::TextField>(childNamed(screen, name));
    }
    // The text bounds are relative to the field, so they are moved by its position into the
    // parent's space and from there to the stage. Two corners are enough as long as nothing is
    // rotated.
    static QRectF onStage(rt::TextField const& f)
    {
        QRectF r = f.textBounds().translated(f.position());
        return QRectF(f.parent()->localToStage(r.topLeft()), f.parent()->localToStage(r.bottomRight()));
    }

    // The two lines of a cover on show: inside the label, the title above
    // the author line, at no less than their floors, the book's texts kept.
    static void checkCover(rt::Container const& screen, Case const& c)
    {
        auto title = line(screen, "titleLine");
        auto author = line(screen, "authorLine");
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // step.
        ASSERT_TRUE(title && author);
        QRectF const t = onStage(*title), a = onStage(*author);
        // Allows half a unit on each side, so that rounding in the text measurement does not fail
        // a line that touches the edge.
        QRectF const label = CoverLayout::Label.adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(label.contains(t)) << t.x() << "," << t.y() << " " << t.width() << "x" << t.height();
        EXPECT_TRUE(label.contains(a)) << a.x() << "," << a.y() << " " << a.width() << "x" << a.height();
        EXPECT_LE(t.bottom(), a.top() + 0.5);
        EXPECT_LE(t.bottom(), CoverLayout::AuthorBox.top() + 0.5);
        // The fields keep their places and boxes.
        EXPECT_EQ(title->position(), CoverLayout::TitleBox.topLeft());
        EXPECT_EQ(title->boxWidth(), CoverLayout::TitleBox.width());
        EXPECT_EQ(author->position(), CoverLayout::AuthorBox.topLeft());
        EXPECT_GE(title->defaultTextFormat().size, CoverLayout::TitleFloor);
        EXPECT_LE(title->defaultTextFormat().size, CoverLayout::TitleSize);
        EXPECT_GE(author->defaultTextFormat().size, CoverLayout::AuthorFloor);
        EXPECT_LE(author->defaultTextFormat().size, CoverLayout::AuthorSize);
        QChar const ellipsis(0x2026);
        if (c.wholeTitle) {
            EXPECT_EQ(title->text(), c.title);
        } else {
            EXPECT_TRUE(title->text().endsWith(ellipsis));
            // Trimming makes white space next to the cut irrelevant.
            EXPECT_TRUE(c.title.startsWith(title->text().chopped(1).trimmed()));
            EXPECT_EQ(title->defaultTextFormat().size, CoverLayout::TitleFloor);
        }
        // The cases carry no flag for the author, so a whole name and a properly cut one both
        // pass.
        EXPECT_TRUE(author->text() == "By:  " + c.author || (author->text().endsWith(ellipsis) && ("By:  " + c.author).startsWith(author->text().chopped(1).trimmed())));
        // One line for the author.
        EXPECT_LT(a.height(), 2 * author->defaultTextFormat().size);
    }
};

TEST_F(CoverLayoutTest, TitlesAndNamesStayOnTheLabelOfThePreviewAndTheReadersCover)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        startCreate();
        // Sets the text directly, which avoids the first tap that empties a field and the limit on
        // typed characters.
        creator()->titleIn()->setText(c.title);
        creator()->authorIn()->setText(c.author);
        chooseColour(QStringLiteral("green"));
        checkCover(*creator(), c);
        // The book keeps the whole texts.
        EXPECT_EQ(CoverCreator::titleStr, c.title);
        EXPECT_EQ(CoverCreator::authorStr, c.author);
        // Returns to the menu, from where the same texts are opened again as a book to read.
        pressBack();

        // The texts go into the XML unescaped, which works because no case contains an ampersand
        // or an angle bracket. A new case with one would need escaping here.
        auto reader = readBook(("<book><title>" + c.title + "</title><author>" + c.author + "</author><color>red</color></book>").toUtf8());
        ASSERT_NE(reader, nullptr);
        checkCover(*reader, c);
        // Leaves the reader, so that startCreate finds the Create button in the next round.
        click(reader->backBtn());
    }
}

TEST_F(CoverLayoutTest, ATitleThatFitsKeepsItsSizeAndOnlyALongerOneShrinks)
{
    auto sizeOf = [](QString const& title) { return CoverLayout::titleLine(title)->defaultTextFormat().size; };
    EXPECT_EQ(sizeOf("Sky Ship"), CoverLayout::TitleSize);
    // Wrapping comes before shrinking: this title needs several lines and still keeps the full
    // size.
    EXPECT_EQ(sizeOf(cases[1].title), CoverLayout::TitleSize);
    double const longer = sizeOf(cases[2].title);
    EXPECT_LT(longer, CoverLayout::TitleSize);
    EXPECT_GE(longer, CoverLayout::TitleFloor);
    // The title uses the room above the author line: at the next size up
    // it would not fit.
    auto at36 = CoverLayout::titleLine(cases[1].title);
    // A height of more than 2.5 font sizes shows that the title really wrapped, so the size check
    // above was not passed by a single line.
    EXPECT_GT(at36->textBounds().height(), 2.5 * CoverLayout::TitleSize) << "three lines";
    EXPECT_EQ(CoverLayout::authorLine("Noor")->defaultTextFormat().size, CoverLayout::AuthorSize);
    EXPECT_LT(CoverLayout::authorLine(cases[2].author)->defaultTextFormat().size, CoverLayout::AuthorSize);
}

}
