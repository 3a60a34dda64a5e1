// SPDX-License-Identifier: MIT
// Every screen in every shipped language: its words whole inside their
// buttons and boxes, none left in English, and what it asks for found in
// the translation; a book made in one language reads the same in another;
// the language chosen from --lang and from the system's.
#include "CoverCreator.h"
#include "AppSetup.h"
#include "art/LabelledButton.h"
#include "art/MessageBox.h"
#include "harness/HeadlessApp.h"
#include "harness/Screens.h"
#include "runtime/Language.h"
#include "runtime/LabelLayer.h"
#include "runtime/PushButton.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "PageEditor.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString const tsFolder = QStringLiteral(FABLEWICK_TEST_DATA "/../../translations");

// What the app asks the translations for and none of them has. Installed
// beneath the language's own translator, it hears only what that misses.
class Misses : public QTranslator {
public:
    explicit Misses(QSet<QString> contexts) : m_contexts(std::move(contexts)) { }
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        if (m_contexts.contains(QString::fromUtf8(context)))
            missed << QStringLiteral("%1: %2").arg(QString::fromUtf8(context), QString::fromUtf8(source));
        return {};
    }
    mutable QStringList missed;

private:
    QSet<QString> m_contexts;
};

// The English of every message whose translation says something else, and
// the contexts, read from a catalogue.
struct Catalogue {
    QSet<QString> english;
    QSet<QString> contexts;
};

Catalogue readCatalogue(QString const& code)
{
    Catalogue c;
    QFile f(tsFolder + QStringLiteral("/fablewick_%1.ts").arg(code));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("name"))
            c.contexts << xml.readElementText();
        else if (xml.name() == QStringLiteral("source"))
            source = xml.readElementText();
        else if (xml.name() == QStringLiteral("translation") && xml.readElementText() != source && !source.contains(u'%'))
            c.english << source;
    }
    return c;
}

struct Text {
    QString what;
    QRectF box;   // on the stage
    QRectF room;  // what it must keep within, on the stage
};

void collect(rt::DisplayObject const& o, QRectF room, std::vector<Text>& out, QStringList& names)
{
    if (!o.isVisible())
        return;
    if (QString const n = o.accessibleName(); !n.isEmpty())
        names << n;
    if (QString const d = o.accessibleDescription(); !d.isEmpty())
        names << d;
    QTransform const toStage = o.stageTransform();
    if (auto const* button = dynamic_cast<LabelledButton const*>(&o)) {
        // A label stays on its art (or, for Page, in its part of it).
        QRectF const art = button->hitArea() ? button->hitArea()->localBounds() : QRectF();
        room = toStage.mapRect(button->design().labelArea.isEmpty() ? art : button->design().labelArea);
    } else if (auto const* key = dynamic_cast<rt::PushButton const*>(&o); key && o.name() == QStringLiteral("Key") && key->hitArea()) {
        // A key of the on-screen keyboard keeps its label within its cap's
        // width; the line's box, ascent and descent, is taller than the cap.
        QRectF const cap = toStage.mapRect(key->hitArea()->localBounds());
        room = cap.adjusted(0, -cap.height() / 2, 0, cap.height() / 2);
    }
    if (auto const* label = dynamic_cast<rt::LabelLayer const*>(&o))
        out.push_back({ label->text(), toStage.mapRect(QRectF(QPointF(), label->boxSize())), room });
    if (auto const* field = dynamic_cast<rt::TextField const*>(&o)) {
        QRectF const text = field->textBounds();
        if (!text.isNull() && field->type() == rt::TextField::Type::Dynamic)
            out.push_back({ field->text(), toStage.mapRect(text), toStage.mapRect(field->contentBounds()) });
    }
    if (auto const* c = dynamic_cast<rt::Container const*>(&o))
        for (auto const& child : c->children())
            collect(*child, room, out, names);
}

// A message's headline and reason, one beneath the other, never meet.
void expectApart(rt::DisplayObject const& o, std::string const& where)
{
    auto const* c = dynamic_cast<rt::Container const*>(&o);
    if (!c)
        return;
    if (o.name() == QStringLiteral("MessageBox")) {
        std::vector<QRectF> boxes;
        for (auto const& child : c->children())
            if (auto const* l = dynamic_cast<rt::LabelLayer const*>(child.get()))
                boxes.push_back(l->stageTransform().mapRect(QRectF(QPointF(), l->boxSize())));
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].adjusted(1, 1, -1, -1).intersects(boxes[j])) << where << ": the message's words run into each other";
    }
    for (auto const& child : c->children())
        expectApart(*child, where);
}

std::string describe(QRectF r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The screens with words: the clips' frames show none, and "The End" is
// still on its way into the screen on the slide's.
QStringList screensWithWords()
{
    QStringList out;
    // A story made by hand longer than the page holds is shown cut at its
    // box on purpose: those words are the book's, not the app's.
    for (QString const& n : Screens::names())
        if (!n.startsWith(QStringLiteral("clip-")) && !n.startsWith(QStringLiteral("readclip-")) && !n.endsWith(QStringLiteral("-slide"))
            && n != QStringLiteral("reader-story-30-lines"))
            out << n;
    return out;
}

class LanguagesTest : public ::testing::TestWithParam<char const*> {
protected:
    void TearDown() override { rt::Language::use(QStringLiteral("en")); }
};

TEST_P(LanguagesTest, everyScreenShowsItsWordsWholeAndTranslated)
{
    QString const code = QString::fromLatin1(GetParam());
    Catalogue const catalogue = readCatalogue(code == QStringLiteral("en") ? QStringLiteral("de") : code);
    Misses misses(catalogue.contexts);
    QCoreApplication::installTranslator(&misses);
    ASSERT_TRUE(rt::Language::use(code));
    ASSERT_EQ(rt::Language::current(), code);
    QRectF const screen(0, 0, rt::Stage::Width, rt::Stage::Height);
    for (QString const& name : screensWithWords()) {
        std::vector<Text> texts;
        QStringList names;
        // The keyboard makes room by moving the screen up: what that moves
        // past the top edge is where it is meant to be, and still kept to
        // its own button or box.
        QRectF const room = name.startsWith(QStringLiteral("keyboard-")) ? screen.adjusted(0, -rt::Stage::Height, 0, 0) : screen;
        ASSERT_TRUE(Screens::visit(name, [&](rt::Stage& stage) {
            collect(*stage.root(), room, texts, names);
            expectApart(*stage.root(), code.toStdString() + " " + name.toStdString());
        })) << name.toStdString();
        for (auto const& t : texts) {
            // A pixel of give for the layout's rounding.
            EXPECT_TRUE(t.room.adjusted(-1, -1, 1, 1).contains(t.box))
                << code.toStdString() << " " << name.toStdString() << ": \"" << t.what.toStdString() << "\" runs out of its box: " << describe(t.box) << " in " << describe(t.room);
            if (code != QStringLiteral("en")) {
                // The book reader's own English words stay behind too.
                EXPECT_FALSE(t.what.contains(QStringLiteral("well-formed"), Qt::CaseInsensitive))
                    << code.toStdString() << " " << name.toStdString() << ": \"" << t.what.toStdString() << "\" is in English";
                for (QString const& line : t.what.split(u'\n')) {
                    EXPECT_FALSE(catalogue.english.contains(line.trimmed()))
                        << code.toStdString() << " " << name.toStdString() << ": \"" << line.toStdString() << "\" is in English";
                }
            }
        }
        if (code != QStringLiteral("en")) {
            for (QString const& n : names)
                EXPECT_FALSE(catalogue.english.contains(n)) << code.toStdString() << " " << name.toStdString() << ": \"" << n.toStdString() << "\" is spoken in English";
        }
    }
    QCoreApplication::removeTranslator(&misses);
    if (code != QStringLiteral("en")) {
        EXPECT_TRUE(misses.missed.isEmpty()) << misses.missed.join(u'\n').toStdString();
    }
}

// Every headline a message can have stays on its one line between the
// panel's corner dots, in every language.
TEST_P(LanguagesTest, everyHeadlineFitsItsPanel)
{
    QString const code = QString::fromLatin1(GetParam());
    ASSERT_TRUE(rt::Language::use(code));
    AppSetup::init();
    char const* const headlines[] = { "Part of this book is missing.", "This book could not be opened.", "Your book could not be saved.",
        "This file is not a book.", "This book could not be read." };
    for (char const* h : headlines) {
        QString const shown = QCoreApplication::translate("BookMessages", h);
        auto box = MessageBox::create(shown, QStringLiteral("a reason"));
        for (auto const& child : box->children()) {
            auto const* l = dynamic_cast<rt::LabelLayer const*>(child.get());
            if (!l || l->text() != shown)
                continue;
            // The text's own width, as a line without wrapping lays it out.
            double const width = rt::LabelLayer::create(shown, l->format())->boxSize().width();
            EXPECT_LE(width, MessageBox::HeadlineRoom) << code.toStdString() << ": \"" << shown.toStdString() << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguagesTest, ::testing::Values("en", "de", "el", "es", "fr", "it", "pt", "ru", "zh_CN"),
    [](auto const& info) { return std::string(info.param); });

// What a book file holds is the child's, never translated: a book begun in
// German opens in French with its German words, its picture names and its
// colour key as they were written.
TEST(LanguagesBookTest, aBookReadsTheSameInAnotherLanguage)
{
    ASSERT_TRUE(rt::Language::use(QStringLiteral("de")));
    QByteArray written;
    {
        HeadlessApp r;
        r.start();
        auto editor = r.openNewBook(QStringLiteral("rainbow"));
        ASSERT_TRUE(editor);
        ASSERT_TRUE(r.addPicture(QStringLiteral("Dog")));
        EXPECT_EQ(CoverCreator::titleStr, QStringLiteral("Mein Buch"));
        EXPECT_EQ(CoverCreator::authorStr, QStringLiteral("Mein Name"));
        r.click(editor->saveBtn());
        ASSERT_FALSE(r.dialogs->saves.empty());
        written = r.dialogs->saves.back().bytes;
        r.stop();
    }
    EXPECT_TRUE(written.contains("<title>Mein Buch</title>")) << written.toStdString();
    EXPECT_TRUE(written.contains("<color>rainbow</color>"));
    EXPECT_TRUE(written.contains("<DogIcon>"));
    EXPECT_TRUE(written.contains("DEIN TEXT HIER"));

    ASSERT_TRUE(rt::Language::use(QStringLiteral("fr")));
    HeadlessApp r;
    r.start();
    r.readBook(written, QStringLiteral("read"));
    EXPECT_EQ(CoverCreator::titleStr, QStringLiteral("Mein Buch"));
    EXPECT_EQ(CoverCreator::authorStr, QStringLiteral("Mein Name"));
    EXPECT_EQ(CoverCreator::colorStr, QStringLiteral("rainbow"));
    r.stop();
    rt::Language::use(QStringLiteral("en"));
}

TEST(LanguageChoiceTest, theSystemsLanguageOrTheAsked)
{
    struct Case {
        char const* language;
        char const* lcAll;
        char const* lang;
        char const* requested;
        char const* chosen;
    };
    Case const cases[] = {
        { "", "", "de_DE.UTF-8", "", "de" },
        { "", "", "pt_BR.UTF-8", "", "pt" },
        { "", "el_GR.UTF-8", "de_DE.UTF-8", "", "el" },
        { "fr:de", "ru_RU.UTF-8", "", "", "fr" },
        { "tlh:es", "", "", "", "es" },
        { "", "", "zh_CN.UTF-8", "", "zh_CN" },
        { "", "", "zh_TW.UTF-8", "", "en" },
        { "", "", "ja_JP.UTF-8", "", "en" },
        { "", "C", "de_DE.UTF-8", "", "en" },
        { "", "", "", "", "en" },
        { "", "", "de_DE.UTF-8", "it", "it" },
        { "", "", "de_DE.UTF-8", "zh-CN", "zh_CN" },
        { "", "", "de_DE.UTF-8", "xx", "en" },
    };
    QByteArray const saved[] = { qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG") };
    qunsetenv("LC_MESSAGES");
    for (auto const& c : cases) {
        qputenv("LANGUAGE", c.language);
        qputenv("LC_ALL", c.lcAll);
        qputenv("LANG", c.lang);
        EXPECT_EQ(rt::Language::choose(QString::fromLatin1(c.requested)), QString::fromLatin1(c.chosen))
            << c.language << " / " << c.lcAll << " / " << c.lang << " / " << c.requested;
    }
    qputenv("LANGUAGE", saved[0]);
    qputenv("LC_ALL", saved[1]);
    qputenv("LC_MESSAGES", saved[2]);
    qputenv("LANG", saved[3]);
    EXPECT_FALSE(rt::Language::use(QStringLiteral("xx")));
    EXPECT_EQ(rt::Language::current(), QStringLiteral("en"));
}

}
