// SPDX-License-Identifier: MIT
#include "EditorFixture.h"

#include "art/StoryFit.h"
#include "harness/Stories.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

// Every story that the editor takes shows whole in its box and in the
// reader, at one size that both choose; past the floor the box takes no
// more, and a file's story that fits not even there is shown at the floor.
class StoryFitTest : public EditorFixture {
protected:
    static QByteArray bookWith(QString const& story)
    {
        return QStringLiteral("<book><title>Stories</title><author>Mia</author><color>green</color><pages><1>"
                              "<Text><x>519</x><y>25</y><text>%1</text></Text><SunIcon><x>100</x><y>100</y></SunIcon>"
                              "</1></pages></book>")
            .arg(story.toHtmlEscaped())
            .toUtf8();
    }
    // A fresh app on its menu, with no book.
    void restart()
    {
        run.stop();
        resetBook();
        run.start();
    }
    // Page 1 of that book in the reader of a fresh app: its page text.
    std::shared_ptr<rt::TextField> readerText(QString const& story)
    {
        restart();
        auto r = readBook(bookWith(story));
        if (!r)
            return nullptr;
        click(r->openBtn());
        ticks(40);
        return r->pageText();
    }
    // Every line of the field lies in its box, the caret's empty lines too:
    // nothing is cut, and the box has no reason to scroll.
    static void expectWhole(rt::TextField const& f, std::string const& where)
    {
        if (f.text().trimmed().isEmpty())
            return;
        QRectF const box(-0.5, -0.5, f.boxWidth() + 1, f.boxHeight() + 1);
        EXPECT_TRUE(box.contains(f.linesBounds())) << where << ": lines at " << f.linesBounds().top() << ".."
                                                   << f.linesBounds().bottom() << " in a box " << f.boxHeight() << " high";
        EXPECT_TRUE(box.contains(f.textBounds())) << where;
    }
};

TEST_F(StoryFitTest, EveryStoryTheEditorTakesShowsWholeInTheEditorAndTheReaderAtOneSize)
{
    openNewBook();
    auto text = std::dynamic_pointer_cast<Text>(page()->childAt(1));
    ASSERT_NE(text, nullptr);
    struct Taken {
        std::string name;
        QString text;
        double size;
    };
    std::vector<Taken> taken;
    for (auto const& story : Stories::all()) {
        SCOPED_TRACE(story.name.toStdString());
        // The story before goes, as a child takes it away: all of it
        // selected, then Backspace.
        click(text->field());
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        stage.keyPress(&all);
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        stage.keyPress(&backspace);
        ASSERT_EQ(text->text(), QString());
        stage.typeText(story.text);
        QString const got = text->text();
        if (StoryFit::fits(story.text)) {
            EXPECT_EQ(got, story.text);
        } else {
            // Each key taken while the story shows whole; a new line no more.
            EXPECT_TRUE(StoryFit::fits(got));
            EXPECT_LT(got.size(), story.text.size());
            stage.typeText(QStringLiteral("\n"));
            EXPECT_EQ(text->text(), got);
        }
        auto const& field = *text->field();
        double const size = field.defaultTextFormat().size;
        EXPECT_GE(size, StoryFit::Floor);
        EXPECT_LE(size, StoryFit::Size);
        expectWhole(field, "editor");
        taken.push_back({ story.name.toStdString(), got.trimmed(), size });
    }

    // The same stories, one a page, in the reader.
    QString pages;
    for (std::size_t i = 0; i < taken.size(); ++i)
        pages += QStringLiteral("<%1><Text><x>519</x><y>25</y><text>%2</text></Text><SunIcon/></%1>").arg(i + 1).arg(taken[i].text.toHtmlEscaped());
    restart();
    auto r = readBook(QStringLiteral("<book><title>Stories</title><author>Mia</author><color>green</color><pages>%1</pages></book>").arg(pages).toUtf8());
    ASSERT_NE(r, nullptr);
    click(r->openBtn());
    ticks(40);
    for (auto const& story : taken) {
        SCOPED_TRACE(story.name);
        auto const& shown = *r->pageText();
        EXPECT_EQ(shown.text(), story.text);
        EXPECT_EQ(shown.defaultTextFormat().size, story.size);
        expectWhole(shown, "reader");
        run.turnPage(HeadlessApp::Turn::Next);
    }
    EXPECT_EQ(r->state(), BookReader::State::End);
}

TEST_F(StoryFitTest, ShortStoriesKeepThePageSizeAndLongOnesShrink)
{
    EXPECT_EQ(StoryFit::sizeFor(QStringLiteral("Once upon a time")), StoryFit::Size);
    EXPECT_EQ(StoryFit::sizeFor(Text::initialText()), StoryFit::Size);
    EXPECT_EQ(StoryFit::format(StoryFit::Size).lineSpacing, 0);
    double const fourteen = StoryFit::sizeFor(Stories::text(QStringLiteral("14-lines")));
    EXPECT_LT(fourteen, StoryFit::Size);
    EXPECT_GE(fourteen, StoryFit::Floor);
    EXPECT_TRUE(StoryFit::fits(Stories::text(QStringLiteral("14-lines"))));
    EXPECT_FALSE(StoryFit::fits(Stories::text(QStringLiteral("30-lines"))));
}

TEST_F(StoryFitTest, APasteIsCutToWhatShowsWhole)
{
    openNewBook();
    auto text = std::dynamic_pointer_cast<Text>(page()->childAt(1));
    ASSERT_NE(text, nullptr);
    typeInto(text, QStringLiteral("A"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\nLine").repeated(30));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    stage.keyPress(&paste);
    QString const taken = text->text();
    EXPECT_TRUE(StoryFit::fits(taken));
    EXPECT_GT(taken.size(), 1 + 5 * 10);
    EXPECT_LT(taken.size(), 1 + 5 * 30);
    EXPECT_TRUE(QStringLiteral("A").append(QStringLiteral("\nLine").repeated(30)).startsWith(taken));
    expectWhole(*text->field(), "editor");
}

TEST_F(StoryFitTest, AFileStoryTooLongEvenAtTheFloorIsShownAtTheFloorAndTakesNoMore)
{
    for (QString const& story : { Stories::text(QStringLiteral("30-lines")), QStringLiteral("word ").repeated(2000).trimmed() }) {
        SCOPED_TRACE(story.size());
        auto shown = readerText(story);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), story);
        EXPECT_EQ(shown->defaultTextFormat().size, StoryFit::Floor);
        // The box cuts what it cannot hold; the story starts at its top.
        EXPECT_GE(shown->linesBounds().top(), 0);
        EXPECT_GT(shown->linesBounds().bottom(), shown->boxHeight());

        // Loaded for editing, it stays whole in the book and takes no key.
        restart();
        run.readBook(bookWith(story), QStringLiteral("cover"));
        pressOpen();
        ticks(45);
        auto text = std::dynamic_pointer_cast<Text>(page()->childAt(1));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->field()->defaultTextFormat().size, StoryFit::Floor);
        typeInto(text, QStringLiteral("more"));
        EXPECT_EQ(text->text(), story);
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        stage.keyPress(&backspace);
        EXPECT_EQ(text->text().size(), story.size() - 1);
    }
}
