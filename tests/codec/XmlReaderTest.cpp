// SPDX-License-Identifier: MIT
#include "codec/XmlReader.h"

#include "codec/CodecSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using testing::HasSubstr;
using xml::Element;

// Parses from a buffer of exactly the input's size, so that AddressSanitizer
// sees any read past the end, which a std::string's terminator would hide.
xml::ParseResult parseExact(std::string_view input)
{
    // The buffer is freed on return while callers go on to read root and error, so a result must
    // hold its own copies of names and texts.
    auto const bytes = std::make_unique<char[]>(input.size());
    std::copy(input.begin(), input.end(), bytes.get());
    return xml::parse(std::string_view(bytes.get(), input.size()));
}

// U+FFFD in UTF-8, three bytes long, which the reader puts in place of bytes that are not valid
// UTF-8.
std::string const fffd = "\xEF\xBF\xBD";

// An input with the tree it must give; the label names the row when a check fails.
struct WellFormed {
    char const* label;
    std::string input;
    Element expected;
};

TEST(XmlReader, ReadsWellFormedBooks)
{
    // Text is trimmed after references and CDATA are resolved, so "&#32;" at an end goes too, and
    // the text on both sides of a child is joined into one string with the child left out. Invalid
    // UTF-8 gives one U+FFFD for each longest broken start of a character: E2 82 before "y" gives
    // one, while ED A0 80, a surrogate, gives three because no valid character starts with ED A0.
    WellFormed const cases[] = {
        { "digit names", "<pages><1><x>5</x></1><10/><2></2></pages>",
            el("pages", "", { el("1", "", { el("x", "5") }), el("10"), el("2") }) },
        { "other name characters", "<a.b-c_d:e><\xC3\xA9t\xC3\xA9>1</\xC3\xA9t\xC3\xA9></a.b-c_d:e>",
            el("a.b-c_d:e", "", { el("\xC3\xA9t\xC3\xA9", "1") }) },
        { "predefined entities", "<t>&amp;&lt;&gt;&quot;&apos;</t>", el("t", "&<>\"'") },
        { "character references", "<t>&#65;&#x42;&#xe9;&#xE9;&#8364;&#x1F600;&#10;z</t>",
            el("t", "AB\xC3\xA9\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\nz") },
        { "CDATA is text", "<t>a<![CDATA[<b>&amp;]]]]>c</t>", el("t", "a<b>&amp;]]c") },
        { "declaration, comments, PIs and doctype are skipped",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n<!DOCTYPE book>\n"
            "<book><!-- <a>1</a> --><?app x?><a>1</a><!---->b</book>\n<!-- end -->\n<?tail?>\n",
            el("book", "b", { el("a", "1") }) },
        { "doctype with an internal subset",
            "<!DOCTYPE book SYSTEM \"x>y\" [\n  <!ENTITY e \"]>\">\n  <!-- ] > ' -->\n  <?pi ]>?>\n"
            "  <!ELEMENT book ANY>\n]>\n<book>x</book>",
            el("book", "x") },
        { "byte-order mark", "\xEF\xBB\xBF<a>x</a>", el("a", "x") },
        { "line ends", "<a>1\r\n2\r3\n4\r\r\n5</a>", el("a", "1\n2\n3\n4\n\n5") },
        { "line ends in CDATA", "<a><![CDATA[1\r\n2\r3]]></a>", el("a", "1\n2\n3") },
        { "trimming", "<a> \t\r\n x \t y \n\t</a>", el("a", "x \t y") },
        { "trimming of references and CDATA", "<a>&#32;<![CDATA[ x ]]>&#9;</a>", el("a", "x") },
        { "blank text is empty", "<a> \n\t\r\n </a>", el("a") },
        { "empty elements", "<a><b></b><c/><d /></a>", el("a", "", { el("b"), el("c"), el("d") }) },
        { "text around children", "<a>\n  one\n  <b>2</b>\n  two\n</a>", el("a", "one\n  \n  two", { el("b", "2") }) },
        { "attributes are dropped", "<book version=\"2\" lang='en'><a x = \"1>2&\" y='\"'/></book  >",
            el("book", "", { el("a") }) },
        { "invalid UTF-8 in text",
            "<a>x\xFF\xC3(\xE2\x82y\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80\xF0\x9F\x98</a>",
            el("a", "x" + fffd + fffd + "(" + fffd + "y" + fffd + fffd + fffd + fffd + fffd + fffd + fffd + fffd + fffd + fffd) },
        { "invalid UTF-8 in a name", "<\xFF>\xC3\xA9</\xFF>", el(fffd, "\xC3\xA9") },
        { "control characters", "<a>\x01\x1F\x7F</a>", el("a", "\x01\x1F\x7F") },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        auto const result = xml::parse(c.input);
        // Leaves the test on a failure, since root is dereferenced below.
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(*result.root, c.expected);
        EXPECT_EQ(result.error, "");
    }
}

// An input that must be refused. The error is a part of the expected message, not the whole of it.
struct Malformed {
    char const* label;
    std::string input;
    std::string error;
    // Rows that leave this out run with the default limits, and a row that sets one limit keeps
    // the defaults of the others.
    xml::Limits limits = {};
};

// nested(2) gives "<a><a></a></a>", so the innermost element stands at level depth, counting the
// root as 1.
std::string nested(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<a>";
    for (int i = 0; i < depth; ++i)
        s += "</a>";
    return s;
}

TEST(XmlReader, RejectsMalformedAndHostileFiles)
{
    // Some rows depend on exact numbers. 4294967361 is 2^32 + 65 and would read as "A" if the
    // value wrapped in 32 bits. "<a>0123456789</a>" is 3 + 10 + 4 = 17 bytes against a limit of
    // 16. The NUL row states its length of 10, because a string made from the bare literal would
    // end at the NUL.
    Malformed const cases[] = {
        { "empty file", "", "empty" },
        { "only a byte-order mark", "\xEF\xBB\xBF", "no root element" },
        { "only a comment", "<!-- -->\n", "no root element" },
        { "truncated", "<book><pages><1>", "unclosed element \"1\"" },
        { "truncated in a start tag", "<book><pa", "unclosed element \"book\"" },
        { "truncated in an end tag", "<book></book", "unclosed element \"book\"" },
        { "unclosed start tag", "<a><b c='1' </a>", "unexpected character in the start tag \"b\"" },
        { "truncated after '<'", "<book><", "unclosed element" },
        { "mismatched end tag", "<a><b></a></b>", "end tag \"a\" where \"b\" should end" },
        { "end tag of another case", "<a></A>", "end tag" },
        { "end tag that differs in its last byte", "<p><scaleX>1</scaleY></p>", "end tag \"scaleY\" where \"scaleX\"" },
        { "end tag with junk", "<a></a x>", "unclosed end tag" },
        { "unknown entity", "<a>&foo;</a>", "undefined entity \"foo\"" },
        { "lone ampersand", "<a>fish & chips</a>", "'&'" },
        { "unterminated reference", "<a>&amp</a>", "'&'" },
        { "reference to NUL", "<a>&#0;</a>", "invalid code point" },
        { "reference to a surrogate", "<a>&#xD800;</a>", "invalid code point" },
        { "reference beyond Unicode", "<a>&#x110000;</a>", "invalid code point" },
        { "reference that wraps around", "<a>&#4294967361;</a>", "invalid code point" },
        { "reference without digits", "<a>&#;&#x;</a>", "malformed character reference" },
        { "uppercase hex marker", "<a>&#X41;</a>", "malformed character reference" },
        { "NUL in text", std::string("<a>x\0y</a>", 10), "a NUL byte" },
        { "'<' in text", "<a>1 < 2</a>", "'<' that starts no element" },
        { "two roots", "<a/><b/>", "content after the root element" },
        { "text after the root", "<a/>x", "content after the root element" },
        { "text before the root", "x<a/>", "text before the root element" },
        { "unclosed comment", "<a><!-- </a>", "unclosed comment" },
        { "unclosed CDATA", "<a><![CDATA[x</a>", "unclosed CDATA" },
        { "unclosed processing instruction", "<?xml version=\"1.0\"<a/>", "unclosed processing instruction" },
        { "unclosed doctype", "<!DOCTYPE a [ <!ENTITY e \"x\"> <a/>", "unclosed doctype" },
        { "doctype inside the root", "<a><!DOCTYPE a></a>", "'<' that starts no element" },
        { "second doctype", "<!DOCTYPE a><!DOCTYPE a><a/>", "second doctype" },
        { "attribute without quotes", "<a x=1/>", "without quotes" },
        { "attribute without a value", "<a x/>", "without a value" },
        { "unclosed attribute value", "<a x=\"1/>", "unclosed attribute" },
        { "empty tag", "<>", "'<' that starts no element" },
        { "defined entity is still undefined", "<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>", "undefined entity \"e\"" },
        { "nesting of 65", nested(65), "nested more than 64 deep" },
        { "more elements than allowed", "<a><b/><c/><d/></a>", "more than 3 elements", { .maxElements = 3 } },
        { "more bytes than allowed", "<a>0123456789</a>", "17 bytes, more than the limit of 16", { .maxBytes = 16 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        auto const result = xml::parse(c.input, c.limits);
        EXPECT_FALSE(result);
        // A refusal hands out no partial tree, even where elements had already been read.
        EXPECT_FALSE(result.root.has_value());
        EXPECT_THAT(result.error, HasSubstr(c.error));
    }
}

// A NUL byte is refused wherever it stands, in content that is read or in
// markup that is skipped.
TEST(XmlReader, RejectsNulEverywhere)
{
    // Each with a '@' where the NUL goes, and a byte that would stand there
    // in a well-formed file.
    struct Place {
        // Holds exactly one '@', which the loop below overwrites in place, so the length stays the
        // same.
        std::string text;
        char valid;
    } const places[] = {
        { "<book>@</book>", 'x' }, { "<book><x>1@</x></book>", 'x' }, { "<bo@ok></boxok>", 'x' },
        { "<boxok></bo@ok>", 'x' }, { "<book x=\"@\"></book>", 'x' }, { "<book x@=\"1\"></book>", 'x' },
        { "<book @></book>", ' ' }, { "<book><!-- @ --></book>", 'x' }, { "<book><?pi @?></book>", 'x' },
        { "<book><![CDATA[@]]></book>", 'x' }, { "<!DOCTYPE book [ <!ENTITY e \"@\"> ]><book/>", 'x' },
        { "<?xml @?><book/>", 'x' }, { "@<book/>", ' ' }, { "<book/>@", ' ' }, { "<book/><!-- @ -->", 'x' },
        { "<book>&#@5;</book>", 'x' }, { "<book>\xC3@</book>", 'x' }, { "<book>a\r@</book>", 'x' },
    };
    for (auto const& place : places) {
        SCOPED_TRACE(place.text);
        std::string text = place.text;
        std::size_t const at = text.find('@');
        text[at] = place.valid;
        // The text must parse with the valid byte first. Otherwise the refusal below could come
        // from some other mistake in the row and not from the NUL.
        ASSERT_TRUE(xml::parse(text));
        text[at] = '\0';
        auto const result = parseExact(text);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_EQ(xml::parse(std::string("<a>\n<b\0/></a>", 13)).error, "not well-formed at line 2: a NUL byte");
}

TEST(XmlReader, LimitsAreInclusive)
{
    EXPECT_TRUE(xml::parse(nested(64)));
    // The root counts as an element too: a, b and c make exactly 3.
    EXPECT_TRUE(xml::parse("<a><b/><c/></a>", { .maxElements = 3 }));
    // 3 + 9 + 4 = 16 bytes, one fewer than the row refused above under the same limit.
    EXPECT_TRUE(xml::parse("<a>012345678</a>", { .maxBytes = 16 }));
    EXPECT_TRUE(xml::parse(nested(5000), { .maxDepth = 5000 }));
    // The root itself is at depth 1, so a limit of 0 refuses even a single element.
    EXPECT_FALSE(xml::parse("<a/>", { .maxDepth = 0 }));
}

// A file saved in UTF-16 or UTF-32 says so, with or without a byte-order
// mark, whichever the byte order.
TEST(XmlReader, NamesAWideEncoding)
{
    // Encodes ASCII text as UTF-16 for width 2 and as UTF-32 for width 4, lowest byte first unless
    // big is set. '<' becomes 3C 00 in little-endian UTF-16 and 00 00 00 3C in big-endian UTF-32.
    auto wide = [](std::string_view ascii, int width, bool big, bool mark) {
        // The mark is one more code point at the front, so the loop below gives it the same width
        // and byte order as the rest.
        std::u32string text = mark ? U"\uFEFF" : U"";
        text.append(ascii.begin(), ascii.end());
        std::string out;
        for (char32_t c : text)
            for (int i = 0; i < width; ++i)
                out += static_cast<char>(c >> (8 * (big ? width - 1 - i : i)));
        return out;
    };
    // Sixteen combinations in all. The second book starts with a line feed, so without a mark the
    // encoding has to be told from a first character other than '<'.
    for (int width : { 2, 4 })
        for (bool big : { false, true })
            for (bool mark : { false, true })
                for (std::string_view book : { "<book><title>T</title></book>", "\n<book/>" }) {
                    SCOPED_TRACE(std::to_string(width) + (big ? " BE" : " LE") + (mark ? " BOM " : " ") + std::string(book));
                    EXPECT_EQ(xml::parse(wide(book, width, big, mark)).error,
                        width == 2 ? "the file is UTF-16; book files are UTF-8" : "the file is UTF-32; book files are UTF-8");
                }
    // UTF-8, marked or not, is read.
    EXPECT_TRUE(xml::parse("\xEF\xBB\xBF<a>\xEF\xBB\xBFx</a>"));
    // Only the mark at the very start of the input is dropped. U+FEFF inside a text is content,
    // and trimming leaves it there.
    EXPECT_EQ(xml::parse("\xEF\xBB\xBF<a>\xEF\xBB\xBFx</a>").root->text, "\xEF\xBB\xBFx");
}

// A text past its limit keeps what fits, cut between two characters and
// trimmed again, however it was written; the rest of the file is read as
// ever.
TEST(XmlReader, KeepsATextUpToItsLimit)
{
    // The limit of 10 counts the bytes of the text as read, not as written, so "&amp;" costs one
    // byte and FF, read as U+FFFD, costs three: three of them make 9 and a fourth would make 12.
    // Nine letters and a two-byte character would make 11, so the character goes whole. In the
    // last row "x" alone would still fit into the tenth byte, but after a cut nothing more is
    // added.
    struct Case {
        char const* label;
        std::string text;
        std::string kept;
    } const cases[] = {
        { "within", "0123456789", "0123456789" },
        { "plain", "0123456789abcdef", "0123456789" },
        { "a character across the limit", "aaaaaaaaa\xC3\xA9z", "aaaaaaaaa" },
        { "blanks at the cut", "abc        defgh", "abc" },
        { "references", "&amp;&lt;&gt;&amp;&lt;&gt;&amp;&lt;&gt;&amp;&lt;&gt;", "&<>&<>&<>&" },
        { "a reference across the limit", "123456789&#xE9;xyz", "123456789" },
        { "line ends", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", "a\nb\nc\nd\ne" },
        { "bytes that are not UTF-8", "\xFF\xFF\xFF\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" },
        { "CDATA", "<![CDATA[<<<<<<<<<<<<<<<<]]>", "<<<<<<<<<<" },
        { "pieces around a comment", "01234<!-- -->56789<!-- -->abc", "0123456789" },
        { "nothing more after a cut", "123456789\xC3\xA9<!-- -->x", "123456789" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        // The text of c adds 5 bytes after b may have used its full 10, so it survives only if the
        // limit counts for each element's text by itself.
        auto const result = xml::parse("<a><b>" + c.text + "</b><c>after</c></a>", { .maxTextBytes = 10 });
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.root->child(0)->text, c.kept);
        EXPECT_EQ(result.root->child(1)->text, "after");
    }
    // What the limit keeps out of a huge text is not held while it is read.
    std::string const huge = "<a>" + std::string(4u << 20, '\xFF') + "</a>";
    // 4 MiB of FF would grow to 12 MiB of text, since each byte turns into the three bytes of
    // U+FFFD.
    auto const result = xml::parse(huge);
    ASSERT_TRUE(result);
    EXPECT_LE(result.root->text.size(), xml::Limits {}.maxTextBytes);
    // The cut falls between whole replacement characters of 3 bytes, so up to two bytes of the
    // limit can stay unused.
    EXPECT_GE(result.root->text.size(), xml::Limits {}.maxTextBytes - 3);
}

TEST(XmlReader, ErrorsNameTheLine)
{
    EXPECT_EQ(xml::parse("<book>\n  <pages>\n    <1></1>").error, "not well-formed at line 3: unclosed element \"pages\"");
    EXPECT_EQ(xml::parse("<a>\r\n\r<b>&bad;</b></a>").error, "not well-formed at line 3: an undefined entity \"bad\"");
    // An unclosed element is reported by its name, but a name of 100000 bytes must not swell the
    // message, which has to stay under 120 bytes.
    std::string const longName(100000, 'n');
    auto const error = xml::parse("<" + longName + ">").error;
    EXPECT_LT(error.size(), 120u) << error;
}

// Names, texts and blanks are scanned many bytes at a time; runs of every
// length, ending anywhere up to the last byte, must read the same.
TEST(XmlReader, ReadsRunsOfEveryLength)
{
    for (std::size_t n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        std::string const name(n, 'n');
        std::string const text(n, 't');
        std::string const blanks(n, ' ');
        // The two-byte character ends the name at an offset that moves with n, so the change from
        // ASCII to other bytes falls at each offset from 1 to 40.
        std::string const nonAscii = std::string(n, 'e') + "\xC3\xA9";
        auto const leaf = parseExact("<" + name + ">" + text + "</" + name + ">");
        ASSERT_TRUE(leaf) << leaf.error;
        EXPECT_EQ(*leaf.root, el(name, text));
        // Here the runs of blanks sit where they carry no meaning: around the child, around its
        // text and after the root. The child's text must come back as the bare run of 't', and the
        // root's text as empty.
        auto const nested = parseExact("<" + name + ">" + blanks + "<" + nonAscii + ">" + blanks + text + "\r\n" + blanks
            + "</" + nonAscii + "   >" + blanks + "</" + name + ">" + blanks);
        ASSERT_TRUE(nested) << nested.error;
        EXPECT_EQ(*nested.root, el(name, "", { el(nonAscii, text) }));
        // As long as name but with another last byte: "nnn" gives "nnm". Together with "nnnx" and
        // "nn" this covers a wrong end tag that is equal in length, longer or shorter. At n = 1
        // the shorter one is empty and gives "</>".
        std::string const other = name.substr(1) + "m";
        for (std::string const& bad : { name + "x", name.substr(1), other }) {
            // The wrong end tag is tried straight after a text, and below after a child element
            // within an outer root.
            EXPECT_FALSE(parseExact("<" + name + ">" + text + "</" + bad + ">"));
            EXPECT_FALSE(parseExact("<r><" + name + ">" + blanks + "<x/></" + bad + "></r>"));
        }
        // Blanks may follow the root, but the "x" after them is content and must still be found
        // behind a run of any of these lengths.
        EXPECT_FALSE(parseExact("<" + name + ">" + text + "</" + name + ">" + blanks + "x"));
    }
}

TEST(XmlReader, ReadsTheSampleBook)
{
    auto const result = xml::parse(readFixture("codec-book.xml"));
    ASSERT_TRUE(result) << result.error;
    // XmlWriterTest builds this same book as a tree and compares it whole; here single places are
    // reached through child().
    Element const& book = *result.root;
    ASSERT_EQ(book.numChildren(), 4u);
    EXPECT_EQ(book.child(0)->text, "My Book");
    EXPECT_EQ(book.child(2)->text, "blue");
    // The index one past the last child gives null, which callers can test for.
    EXPECT_EQ(book.child(4), nullptr);
    Element const* page = book.child(3)->child(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name, "1");
    EXPECT_EQ(page->child(0)->child(2)->text, "YOUR TEXT HERE");
    EXPECT_EQ(page->child(1)->name, "DogIcon");
    EXPECT_EQ(page->child(1)->child(2)->text, "0.75");
    EXPECT_EQ(page->child(1)->numChildren(), 5u);
}

TEST(XmlReader, NeverExpandsDoctypeEntities)
{
    std::string const laughs = readFixture("codec-laughs.xml");
    // readFixture gives an empty string for a file it cannot open, and empty input is refused as
    // well. This check tells that case from the refusal meant here.
    ASSERT_FALSE(laughs.empty());
    auto const result = xml::parse(laughs);
    EXPECT_FALSE(result);
    // The definitions in the doctype are skipped with it, so the reference in the content is
    // itself the error and there is nothing to expand.
    EXPECT_THAT(result.error, HasSubstr("undefined entity \"lol9\""));
}

// Every cut of a book must fail cleanly; only the whole one may be a book.
TEST(XmlReader, RejectsEveryTruncation)
{
    std::string const book = readFixture("codec-book.xml");
    // An empty book would leave the loop below without a single round, and the test would prove
    // nothing about cuts.
    ASSERT_FALSE(book.empty());
    // Only the final newline can go and leave a whole book.
    for (std::size_t n = 0; n + 1 < book.size(); ++n) {
        // Each cut ends the buffer as well, so a search for a closing mark that ran on would leave
        // the allocation.
        auto const result = parseExact(std::string_view(book).substr(0, n));
        EXPECT_FALSE(result) << "cut at " << n;
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_TRUE(xml::parse(std::string_view(book).substr(0, book.size() - 1)));
    EXPECT_TRUE(xml::parse(book));
}

}
