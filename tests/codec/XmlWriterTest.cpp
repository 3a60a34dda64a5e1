// SPDX-License-Identifier: MIT
#include "codec/XmlWriter.h"

#include "codec/CodecSupport.h"

#include "codec/NumberFormat.h"
#include "codec/XmlReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using xml::Element;

// The fixture is checked both ways: the tree must be written as exactly these bytes, and these
// bytes must read back as the tree. XmlReaderTest reads the same file.
TEST(XmlWriter, WritesTheSampleBookByteForByte)
{
    Element const book = el("book", "",
        { el("title", "My Book"), el("author", "My Name"), el("color", "blue"),
            el("pages", "",
                { el("1", "",
                    { el("Text", "", { el("x", "519"), el("y", "25"), el("text", "YOUR TEXT HERE") }),
                        el("DogIcon", "",
                            { el("x", "200"), el("y", "200"), el("scaleX", "0.75"), el("scaleY", "0.75"),
                                el("rotation", "0") }) }) }) });
    std::string const expected = readFixture("codec-book.xml");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(xml::write(book), expected);
    auto const reread = xml::parse(expected);
    ASSERT_TRUE(reread) << reread.error;
    EXPECT_EQ(*reread.root, book);
}

TEST(XmlWriter, WritesElements)
{
    // A text beside children gets a line of its own, indented like them, while a text alone stays
    // on the line of its tags. The CR is written as "&#13;" because the reader turns a raw CR LF
    // into one LF, and the CR would be lost.
    struct Case {
        char const* label;
        Element root;
        std::string expected;
    } const cases[] = {
        { "empty", el("a"), "<a></a>\n" },
        { "blank text", el("a", " \t\r\n"), "<a></a>\n" },
        { "trimmed text", el("a", "\n  x y  \r\n"), "<a>x y</a>\n" },
        { "escaped text", el("a", "<b> & \"c\" 'd'"), "<a>&lt;b&gt; &amp; \"c\" 'd'</a>\n" },
        { "a CR survives as a reference", el("a", "1\r\n2"), "<a>1&#13;\n2</a>\n" },
        { "digit names", el("pages", "", { el("1"), el("10", "x") }), "<pages>\n  <1></1>\n  <10>x</10>\n</pages>\n" },
        { "text before children", el("a", " t ", { el("b", "", { el("c", "1") }) }),
            "<a>\n  t\n  <b>\n    <c>1</c>\n  </b>\n</a>\n" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(xml::write(c.root), c.expected);
    }
}

TEST(XmlWriter, EscapesAndTrims)
{
    // escape() leaves the CR as it is, so the "&#13;" in the table above is something write() adds
    // beyond it.
    EXPECT_EQ(xml::escape("a&b<c>d\"e'f\r"), "a&amp;b&lt;c&gt;d\"e'f\r");
    EXPECT_EQ(xml::escape(""), "");
    EXPECT_EQ(xml::trimmed(" \t\r\n a \t b \r\n\t "), "a \t b");
    EXPECT_EQ(xml::trimmed(" \t\r\n"), "");
    // C2 A0 is a no-break space in UTF-8. It is not among the blanks that are trimmed, which are
    // space, tab, CR and LF.
    EXPECT_EQ(xml::trimmed("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");
}

// A tree deeper than any recursion would survive is written with an explicit
// stack, and reads back when the limits allow it. Texts beside children need
// room for a second, deeper indent.
TEST(XmlWriter, WritesDeepTrees)
{
    constexpr int depth = 1000;
    // The tree grows from the inside out: "0" is the innermost element and each round wraps root
    // in a new parent, so "999" ends up outermost. Odd numbers carry a text. Moving root spares a
    // copy of the whole chain in each round.
    Element root = el("0", "leaf");
    for (int i = 1; i < depth; ++i) {
        Element parent = el(std::to_string(i), i % 2 ? "t" : "");
        parent.children.push_back(std::move(root));
        root = std::move(parent);
    }
    std::string const text = xml::write(root);
    EXPECT_EQ(text.substr(0, 18), "<999>\n  t\n  <998>\n");
    // The innermost of the 1000 levels is indented by 2 * 999 = 1998 blanks.
    EXPECT_NE(text.find("\n" + std::string(2 * (depth - 1), ' ') + "<0>leaf</0>\n"), std::string::npos);
    // The limit equals the depth of the tree and still admits it. The last check has the default
    // limit of 64 refuse the same text.
    auto const reread = xml::parse(text, { .maxDepth = depth });
    ASSERT_TRUE(reread) << reread.error;
    EXPECT_EQ(*reread.root, root);
    EXPECT_FALSE(xml::parse(text));
}

// Pieces of text with what the reader makes of them: valid UTF-8 comes back
// as it was, each maximal invalid sequence as one U+FFFD.
struct Piece {
    std::string raw;
    std::string read;
};

std::string const fffd = "\xEF\xBF\xBD";

// The sequences cut short end in a letter, C3 before "x" and E2 82 before "y", so the piece chosen
// next cannot complete them. This is what lets the expected reading of a joined text be the
// readings of its pieces joined.
std::vector<Piece> const pieces = {
    { "a", "a" }, { "Z", "Z" }, { "7", "7" }, { " ", " " }, { "\t", "\t" }, { "\n", "\n" }, { "\r", "\r" },
    { "\r\n", "\r\n" }, { "&", "&" }, { "<", "<" }, { ">", ">" }, { "\"", "\"" }, { "'", "'" },
    { "&amp;", "&amp;" }, { "]]>", "]]>" }, { "<!--", "<!--" }, { "\x01", "\x01" }, { "\xC3\xA9", "\xC3\xA9" },
    { "\xE2\x82\xAC", "\xE2\x82\xAC" }, { "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80" }, { "\xFF", fffd },
    { "\x80", fffd }, { "\xC3x", fffd + "x" }, { "\xE2\x82y", fffd + "y" }, { "\xED\xA0\x80", fffd + fffd + fffd },
    { "\xC0\xAF", fffd + fffd }, { "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd },
};

char const* const names[] = { "book", "pages", "1", "2", "10", "Text", "x", "scaleX", "a.b", "a-b", "_u", "ns:n",
    "\xC3\xA9t\xC3\xA9", "DogIcon" };

// Builds a random tree and, alongside, the tree the reader should give back.
void randomTree(std::mt19937& rng, int depth, Element& written, Element& read)
{
    std::string const name = names[rng() % std::size(names)];
    written.name = read.name = name;
    int const length = static_cast<int>(rng() % 9);
    for (int i = 0; i < length; ++i) {
        Piece const& piece = pieces[rng() % pieces.size()];
        written.text += piece.raw;
        read.text += piece.read;
    }
    // Only the expected side is trimmed. The other keeps its outer blanks, so the round trip
    // itself has to drop them.
    read.text = xml::trimmed(read.text);
    int const children = depth > 0 ? static_cast<int>(rng() % 5) : 0;
    // Both lists get their final size before the recursion, which fills the new elements through
    // references that a later growth would invalidate.
    written.children.resize(static_cast<std::size_t>(children));
    read.children.resize(static_cast<std::size_t>(children));
    for (int i = 0; i < children; ++i)
        randomTree(rng, depth - 1, written.children[static_cast<std::size_t>(i)], read.children[static_cast<std::size_t>(i)]);
}

TEST(XmlWriter, RoundTripsRandomTrees)
{
    std::mt19937 rng(20240611);
    for (int i = 0; i < 300; ++i) {
        Element written;
        Element expected;
        // Depth runs from 0 to 5. With up to 4 children each, a tree can reach 1 + 4 + 16 + 64 +
        // 256 + 1024 = 1365 elements.
        randomTree(rng, static_cast<int>(rng() % 6), written, expected);
        std::string const text = xml::write(written);
        auto const read = xml::parse(text);
        ASSERT_TRUE(read) << read.error << "\n" << text;
        ASSERT_EQ(*read.root, expected) << text;
        EXPECT_EQ(xml::write(*read.root), xml::write(expected));
    }
}

}

TEST(XmlWriter, WritingAsItGoesGivesWhatATreeGives)
{
    // The tree that the calls below must amount to. Its untrimmed text, with outer blanks and a CR
    // LF, is written as "a & b <c>" with the markup characters escaped.
    xml::Element const tree { "pages", {}, { { "1", {}, { { "DogIcon", {}, { { "x", "200", {} }, { "scaleX", "1.1500000000000001", {} } } }, { "Text", {}, { { "text", "  a & b <c>\r\n  ", {} } } } } }, { "2", {}, { { "Sun", "", {} } } } } };
    for (std::size_t depth : { 0u, 1u, 3u }) {
        // It builds the tree that its text reads back as while it writes.
        xml::Element built { "left over", "from before", { { "x", {}, {} } } };
        // The tree handed in already has a name, a text and a child, which the writer must replace
        // and not add to.
        xml::Writer w(depth, depth == 3 ? 1 : 4096, &built);
        // Raw text goes out as it stands, without an indent. As a comment it is skipped by the
        // reader, so the built tree can still equal the reread one.
        w.raw("<!-- written elsewhere -->\n");
        w.start("pages", 2);
        w.start("1");
        w.start("DogIcon");
        w.number("x", 200);
        // Summed from left to right this is the double written as 1.1500000000000001, the text
        // that the tree above carries.
        w.number("scaleX", 0.75 + 0.1 + 0.1 + 0.1 + 0.1);
        w.end();
        w.start("Text");
        w.leaf("text", "  a & b <c>\r\n  ");
        w.end();
        w.end();
        w.start("2");
        // "2" and "pages" are left open after this leaf, and the count of 9 includes them.
        w.leaf("Sun", "");
        // take() ends what is still open.
        EXPECT_EQ(w.elements(), 9u);
        std::string const text = w.take();
        auto const read = xml::parse(text);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(built, *read.root) << xml::write(built);
        std::string expected = "<!-- written elsewhere -->\n";
        std::string const flat = xml::write(tree);
        // Puts 2 * depth blanks before each line of the flat text. This relies on no text having a
        // line feed inside it, which would be indented too, and on the flat text ending in a line
        // feed: otherwise find() would give npos, and npos + 1 is 0, which would start the loop
        // over.
        for (std::size_t start = 0; start < flat.size();) {
            std::size_t const end = flat.find('\n', start);
            expected += std::string(2 * depth, ' ') + flat.substr(start, end + 1 - start);
            start = end + 1;
        }
        EXPECT_EQ(text, expected) << "depth " << depth;
        // The same element written as a descendant of others.
        EXPECT_EQ(xml::write(tree, depth), expected.substr(expected.find('\n') + 1));
        // The first take() handed the text over, so a second one finds nothing left.
        EXPECT_EQ(w.take(), "");
    }
}

TEST(XmlWriter, NumbersWrittenAsItGoesAreTheShortestTextsWhateverRepeats)
{
    // Repeats, near neighbours, both zeros and values of every magnitude, in
    // an order that reuses and overwrites what the writer keeps.
    std::mt19937_64 rng(7);
    // 0.0 and -0.0 compare equal but are written "0" and "-0", and nextafter gives the double
    // right after 0.75, so a kept text may be reused only for exactly the same bits.
    std::vector<double> pool { 0.0, -0.0, 0.75, 1.1500000000000001, 0.1, -165, 1e21, 5e-324, std::nextafter(0.75, 1.0) };
    for (int i = 0; i < 200; ++i)
        pool.push_back(std::bit_cast<double>(rng()));
    xml::Writer w;
    std::string expected;
    // 20000 draws from 209 values repeat each about 96 times on average, with others in between.
    for (int i = 0; i < 20000; ++i) {
        double const v = pool[rng() % pool.size()];
        // No element is open, so the numbers come out as siblings without an indent or a root, and
        // the text is compared as it is and not parsed.
        w.number("n", v);
        expected += "<n>" + xml::formatNumber(v) + "</n>\n";
    }
    EXPECT_EQ(w.take(), expected);
}
