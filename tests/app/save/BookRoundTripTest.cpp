// SPDX-License-Identifier: MIT
#include "app/save/BookFileSupport.h"

#include "book/Catalog.h"
#include "codec/XmlWriter.h"
#include "save/SaveTrim.h"

#include <random>

namespace {

// Characters of every kind a child, a paste or a damaged keyboard can
// produce: markup, quotes, white space of each sort, accents, right-to-left
// text, emoji (surrogate pairs), lone surrogates, control characters,
// noncharacters and NUL.
QString randomText(std::mt19937& rng)
{
    static std::vector<QString> const pieces {
        "a", "Z", "7", " ", "  ", "\t", "\n", "\r", "\r\n", "&", "<", ">", "&amp;", "<b>", "]]>", "\"", "'", "é", "ß", "Ж",
        "שלום", "中文", "\u0301", "\u00a0", "\u2028", "😀", "🐉", "👩‍🚀", QString(QChar(0xD800)), QString(QChar(0xDFFF)),
        QString(QChar(0x01)), QString(QChar(0x1F)), QString(QChar(0xFFFE)), QString(QChar(0)), "<!--", "&#13;", "YOUR TEXT HERE",
    };
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    QString s;
    for (int i = length(rng); i > 0; --i)
        s += pieces[pick(rng)];
    return s;
}

// What the book file can hold of a text: UTF-8 (a lone surrogate has no
// form there), no NUL, trimmed of blanks at both ends as the format trims.
QString storable(QString const& s)
{
    QByteArray bytes = s.toUtf8();
    bytes.removeIf([](char c) { return c == '\0'; });
    return QString::fromStdString(xml::trimmed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

// A snapshot of a book in memory, for comparing two.
struct Item {
    QString kind;
    double x, y, scaleX, scaleY, rotation;
    QString text;
    bool operator==(Item const&) const = default;
};
struct Snapshot {
    QString title, author, colour;
    std::vector<std::pair<int, std::vector<Item>>> pages;
    bool operator==(Snapshot const&) const = default;
};

Snapshot snapshot(bool storableTexts)
{
    auto norm = [&](QString const& s) { return storableTexts ? storable(s) : s; };
    Snapshot s { norm(CoverCreator::titleStr), norm(CoverCreator::authorStr), norm(CoverCreator::colorStr), {} };
    for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n) {
        auto page = PageEditor::page(n);
        if (!page || page->numChildren() <= 1)
            continue;
        std::vector<Item> items;
        for (int c = 1; c < page->numChildren(); ++c) {
            auto const& o = *page->childAt(c);
            if (auto const* t = dynamic_cast<Text const*>(&o))
                items.push_back({ "Text", t->x(), t->y(), 1, 1, 0, norm(t->text()) });
            else
                items.push_back({ o.name(), o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), {} });
        }
        s.pages.emplace_back(n, std::move(items));
    }
    return s;
}

void PrintTo(Snapshot const& s, std::ostream* os)
{
    *os << s.title.toStdString() << " / " << s.author.toStdString() << " / " << s.colour.toStdString();
    for (auto const& [n, items] : s.pages) {
        *os << "\n page " << n << ":";
        for (auto const& i : items)
            *os << " " << i.kind.toStdString() << "(" << i.x << "," << i.y << "," << i.scaleX << "," << i.rotation << ",\""
                << i.text.toStdString() << "\")";
    }
}

class BookRoundTripTest : public BookFileTest { };

TEST_F(BookRoundTripTest, RandomBooksComeBackAsTheyWereWritten)
{
    std::mt19937 rng(20240611);
    auto const& pictures = Catalog::pictureNames();
    auto const& colours = Catalog::colours();
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        CoverCreator::titleStr = randomText(rng);
        CoverCreator::authorStr = randomText(rng);
        CoverCreator::colorStr = colours[std::uniform_int_distribution<int>(0, 5)(rng)].key;
        PageEditor::pages.assign(1, nullptr);
        int const pageCount = std::uniform_int_distribution<int>(1, 5)(rng);
        for (int n = 1; n <= pageCount; ++n) {
            auto page = PagePic::create();
            page->setPosition(PageEditor::PageX, PageEditor::PageY);
            auto text = Text::create();
            if (rng() % 4)
                text->setText(randomText(rng));
            if (rng() % 3 == 0)
                text->setPosition(std::uniform_real_distribution<double>(-50, 600)(rng), std::uniform_int_distribution<int>(-20, 400)(rng));
            page->addChild(text);
            for (int i = std::uniform_int_distribution<int>(0, 7)(rng); i > 0; --i) {
                auto icon = PictureIcon::create(pictures[std::uniform_int_distribution<int>(0, 35)(rng)]);
                icon->setPosition(std::uniform_real_distribution<double>(-100, 600)(rng), std::uniform_real_distribution<double>(-100, 500)(rng));
                // Scales as Plus and Minus make them: sums of steps of 0.1.
                double scale = 0.75;
                for (int steps = std::uniform_int_distribution<int>(-6, 23)(rng); steps != 0; steps += steps > 0 ? -1 : 1)
                    scale += steps > 0 ? 0.1 : -0.1;
                icon->setScaleX(scale);
                icon->setScaleY(scale);
                icon->setRotation(rng() % 2 ? 15.0 * std::uniform_int_distribution<int>(-12, 12)(rng) : std::uniform_real_distribution<double>(-180, 180)(rng));
                page->addChild(icon);
            }
            // Edits as the editor makes them: a picture brought to the top,
            // the topmost deleted.
            if (page->numChildren() > 3 && rng() % 2)
                page->addChild(page->childAt(2));
            if (page->numChildren() > 2 && rng() % 3 == 0)
                page->removeChildAt(page->numChildren() - 1);
            PageEditor::setPage(n, page);
        }
        Snapshot const before = snapshot(true);

        dialogs->saves.clear();
        SaveXML::writeXML(QStringLiteral("cover"));
        SaveXML::writeXML(QStringLiteral("page"));
        ASSERT_EQ(dialogs->saves.size(), 2u);

        // Saved again after an edit, the file holds the older pages too.
        // Each save is what the whole document written as one tree gives,
        // byte for byte, and reads back as the document the app keeps.
        auto last = PageEditor::page(pageCount);
        if (last->numChildren() > 2)
            last->childAt(last->numChildren() - 1)->setX(-12.5);
        SaveXML::writeXML(QStringLiteral("page"));
        ASSERT_EQ(dialogs->saves.size(), 3u);
        for (std::size_t i = 0; i < dialogs->saves.size(); ++i) {
            QByteArray const& bytes = dialogs->saves[i].bytes;
            auto read = xml::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            ASSERT_TRUE(read) << read.error;
            if (i == 2) {
                EXPECT_EQ(*read.root, SaveTrim::asRead(*CurrentXML::currXML));
                EXPECT_EQ(bytes.toStdString(), xml::write(SaveTrim::asRead(*CurrentXML::currXML)));
            }
            EXPECT_EQ(bytes.toStdString(), xml::write(*read.root)) << "save " << i;
        }

        readThroughMenu(dialogs->saves[1].bytes, QStringLiteral("cover"));
        ASSERT_TRUE(bookShown());
        EXPECT_FALSE(SaveXML::lastStop);
        Snapshot const after = snapshot(false);
        EXPECT_EQ(after, before);
    }
}

// A book whose pages hold nothing but their backgrounds has an empty pages
// element, written as a tree writes one.
TEST_F(BookRoundTripTest, ABookWithoutPicturesIsWrittenAsItsTreeIs)
{
    for (int pageCount : { 0, 1, 3 }) {
        SCOPED_TRACE(pageCount);
        PageEditor::pages.assign(1, nullptr);
        for (int n = 1; n <= pageCount; ++n) {
            PageEditor::setPage(n, PagePic::create());
        }
        dialogs->saves.clear();
        SaveXML::writeXML(QStringLiteral("cover"));
        SaveXML::writeXML(QStringLiteral("page"));
        SaveXML::writeXML(QStringLiteral("page"));
        ASSERT_EQ(dialogs->saves.size(), 3u);
        QByteArray const& bytes = dialogs->saves[2].bytes;
        EXPECT_EQ(bytes.toStdString(), xml::write(SaveTrim::asRead(*CurrentXML::currXML)));
        EXPECT_TRUE(bytes.contains("  <pages></pages>\n  <pages></pages>\n</book>\n")) << bytes.toStdString();
    }
}

}

namespace {

// A page element of a book from anywhere: items in any order, values that
// the editor brings into its ranges or cannot read, texts with every kind
// of break and blank, too long ones, and names it does not know.
std::string hostilePage(std::mt19937& rng)
{
    static char const* const numbers[] = { "200", "-0", "0", "  12.50 ", "", "nan", "1e400", "-1e9", "5e-324", "-181", "540", "1e12",
        "0.1", "100", "-1", "1.1500000000000001", "abc", "7e-8" };
    static char const* const texts[] = { "Once upon a time", "  spaced  ", "a&#13;&#10;b", "a&#13;b", "line\u2028sep", "para\u2029sep",
        "tab\there", "&amp;&lt;&gt;", "\xef\xbb\xbf" "bom", "", "YOUR TEXT HERE", "\xf0\x9f\x90\x89 dragon" };
    static char const* const names[] = { "Text", "DogIcon", "SunIcon", "CatIcon", "Dog", "Nothing", "Text" };
    auto pick = [&](auto const& list) { return std::string(list[rng() % std::size(list)]); };
    std::string s;
    for (int i = static_cast<int>(rng() % 7); i >= 0; --i) {
        std::string const name = pick(names);
        s += "<" + name + ">";
        int const values = static_cast<int>(rng() % 7);
        for (int v = 0; v < values; ++v) {
            if (name == "Text" && v == 2) {
                std::string text = pick(texts);
                if (rng() % 5 == 0)
                    text = std::string(200, 'x') + "\xf0\x9f\x98\x80" + std::string(20, 'y');
                s += "<text>" + text + "</text>";
            } else {
                s += "<v>" + pick(numbers) + "</v>";
            }
        }
        s += "</" + name + ">";
    }
    return s;
}

}

// A loaded book saved again writes its never-shown pages straight from the
// file; that is what making every item and writing it gives, byte for byte.
TEST_F(BookRoundTripTest, PagesNeverShownAreWrittenAsMakingThemWould)
{
    std::mt19937 rng(42);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Page 1 holds the zeros of both signs, which an item keeps as its
        // own when both coordinates equal it.
        std::string book = "<book><title>T</title><author>A</author><color>blue</color><pages>"
                           "<1><SunIcon><x>-0</x><y>0</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>-0</rotation></SunIcon>"
                           "<DogIcon><x>-0</x><y>3</y></DogIcon><Text><x>-0</x><y>-0</y></Text></1>";
        int const pages = 2 + static_cast<int>(rng() % 6);
        for (int n = 2; n <= pages; ++n)
            book += "<" + std::to_string(n) + ">" + hostilePage(rng) + "</" + std::to_string(n) + ">";
        book += "</pages></book>";
        QByteArray const content = QByteArray::fromStdString(book);

        QByteArray saved[2];
        for (bool made : { false, true }) {
            readThroughMenu(content, QStringLiteral("cover"));
            ASSERT_TRUE(bookShown()) << book;
            if (made)
                for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n)
                    if (auto page = PageEditor::page(n)) {
                        EXPECT_GT(page->numChildren(), 1);
                    }
            CurrentXML::currXML.reset();
            dialogs->saves.clear();
            SaveXML::writeXML(QStringLiteral("page"));
            ASSERT_EQ(dialogs->saves.size(), 1u);
            saved[made] = dialogs->saves[0].bytes;
        }
        EXPECT_EQ(saved[0].toStdString(), saved[1].toStdString()) << book;
    }
}
