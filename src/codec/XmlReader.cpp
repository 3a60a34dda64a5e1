// SPDX-License-Identifier: MIT
#include "codec/XmlReader.h"

#include "Reference.h"
#include "Scan.h"
#include "ScanPath.h"
#include "Text.h"
#include "Tree.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

namespace {

using namespace reader;

Workspace& workspace()
{
    thread_local Workspace w;
    return w;
}

// One pass over the bytes with an explicit stack of open elements; nothing
// recurses. Plain names and texts, the common case, are only pointed at in
// the input, and only text that needs decoding is copied. Every element is
// made once, in place, at its parent's end tag, when the parent's children
// vector can be reserved to their exact number; its own children vector,
// made at its own end tag, moves in with it, which is three pointers. Leaves,
// most of a book, are read by a shortcut that keeps no open element.
//
// The content of a well-formed file ends with a '>', the last one in the
// file, and neither names nor plain text take in a '>'. So the parser
// treats the content as ending just after that byte, and the loops over
// names and plain text need no bounds checks: they always stop at it. Only
// what follows, blanks, comments and processing instructions, is read
// against the real end.
class Parser {
public:
    Parser(std::string_view bytes, Limits const& limits, Workspace& workspace)
        : m_begin(bytes.data())
        , m_end(bytes.data() + bytes.size())
        , m_inputEnd(m_end)
        , m_limits(limits)
        , m_workspace(workspace)
        , m_open(workspace.open)
        , m_levels(workspace.levels)
    {
    }

    ParseResult run();

private:
    // Both return nullptr, to be handed up as the failed position.
    char const* fail(char const* at, std::string_view what);
    char const* failLimit(char const* at, std::string_view what);
    std::size_t lineAt(char const* at) const;

    bool startsWith(char const* p, std::string_view s) const
    {
        return static_cast<std::size_t>(m_end - p) >= s.size() && std::memcmp(p, s.data(), s.size()) == 0;
    }
    char const* skipPast(char const* at, std::size_t skip, std::string_view terminator, std::string_view what);
    char const* checkNoNul(char const* begin, char const* end);
    char const* skipDoctype(char const* p);

    char const* parseProlog(char const* p);
    char const* parseElements(char const* p);
    char const* parseEpilog(char const* p);
    char const* openElement(char const* p);
    char const* readLeaf(char const* tag, char const* p, char const* textEnd);
    char const* readPlainLeaf(char const* tag);
    char const* readStartTagRest(char const* tag, char const* p);
    char const* closeElement(char const* p);
    char const* endTagMismatch(char const* tag);
    void finishElement();
    char const* readText(char const* p, OpenElement& open);
    char const* readTextRest(char const* start, char const* p, OpenElement& open);
    void keepText(OpenElement& open, std::string_view piece);
    // How much of a plain text, trimmed, is kept: all of it, nearly always.
    std::uint32_t keptLength(char const* text, std::size_t length) const
    {
        if (length <= m_limits.maxTextBytes) [[likely]]
            return static_cast<std::uint32_t>(length);
        return cutLength(text, length);
    }
    std::uint32_t cutLength(char const* text, std::size_t length) const;
    char const* readMarkup(char const* p, OpenElement& open);
    std::string& decodedText(OpenElement& open);
    void noteText(OpenElement& open, char const* begin, char const* end);
    std::string nameOf(OpenElement const& open) const;
    StringSource name(Level& level, Finished const& finished) const;
    StringSource text(Level& level, Finished const& finished) const;
    static ChildrenSource children(Level& level, Finished const& finished);

    std::uint32_t offsetOf(char const* p) const { return static_cast<std::uint32_t>(p - m_begin); }

    char const* m_begin;
    // The end of the content, just past its last '>', until the root
    // element has ended; the end of the input after that.
    char const* m_end;
    char const* m_inputEnd;
    Limits m_limits;
    std::string m_error;
    std::size_t m_elements { 0 };

    Workspace& m_workspace;
    // m_open[0 .. m_depth) are the open elements, the root first; entries
    // beyond are kept for their strings' capacity.
    std::vector<OpenElement>& m_open;
    std::size_t m_depth { 0 };
    // m_levels[d] holds the finished children of m_open[d - 1]; the root
    // ends up alone in m_levels[0].
    std::vector<Level>& m_levels;
};

std::size_t Parser::lineAt(char const* at) const
{
    std::size_t line = 1;
    for (char const* p = m_begin; p < at; ++p) {
        if (*p == '\n' || (*p == '\r' && (p + 1 == m_inputEnd || p[1] != '\n')))
            ++line;
    }
    return line;
}

char const* Parser::fail(char const* at, std::string_view what)
{
    // Scanning stops at a NUL like at any other stray byte; say what it was.
    if (at < m_inputEnd && *at == '\0')
        what = "a NUL byte";
    m_error = "not well-formed at line " + std::to_string(lineAt(at)) + ": ";
    m_error += what;
    return nullptr;
}

char const* Parser::failLimit(char const* at, std::string_view what)
{
    m_error = "too big at line " + std::to_string(lineAt(at)) + ": ";
    m_error += what;
    return nullptr;
}

ParseResult Parser::run()
{
    ParseResult result;
    std::size_t const size = static_cast<std::size_t>(m_inputEnd - m_begin);
    // Offsets into the input are 32 bits wide, which keeps the notes on
    // finished elements small; no book comes near that size.
    if (size > m_limits.maxBytes || size > UINT32_MAX) {
        result.error = "too big: " + std::to_string(size) + " bytes, more than the limit of "
            + std::to_string(std::min<std::size_t>(m_limits.maxBytes, UINT32_MAX));
        return result;
    }
    char const* p = m_begin;
    std::size_t const last = std::string_view(m_begin, size).rfind('>');
    if (size == 0) {
        p = fail(p, "the file is empty");
    } else if (std::string_view const wide = wideEncoding(std::string_view(m_begin, size)); !wide.empty()) {
        m_error = "the file is ";
        m_error += wide;
        m_error += "; book files are UTF-8";
        p = nullptr;
    } else if (last == std::string_view::npos) {
        p = fail(m_inputEnd, "no root element");
    } else {
        m_end = m_begin + last + 1;
        if (startsWith(p, "\xEF\xBB\xBF"))
            p += 3;
        m_open.reserve(16);
        // Empty already, unless the last file ended in an exception.
        m_workspace.clear();
        if (m_levels.size() < 2)
            m_levels.resize(2);
        p = parseProlog(p);
        if (p)
            p = parseElements(p);
        if (p)
            p = parseEpilog(p);
    }
    if (!p) {
        result.error = std::move(m_error);
        m_workspace.clear();
        return result;
    }
    Level& top = m_levels[0];
    Finished const& root = top.finished[0];
    result.root = Element { name(top, root), text(top, root), children(top, root) };
    m_workspace.clear();
    return result;
}

// Skips from `at` past the first `terminator` found after `skip` bytes.
char const* Parser::skipPast(char const* at, std::size_t skip, std::string_view terminator, std::string_view what)
{
    std::string_view const rest(at + skip, static_cast<std::size_t>(m_end - at) - skip);
    std::size_t const found = rest.find(terminator);
    if (found == std::string_view::npos)
        return fail(at, what);
    return checkNoNul(at, at + skip + found + terminator.size());
}

// Markup that is skipped is not scanned byte by byte, so look for a NUL in
// it here. Returns `end`, or nullptr for a NUL.
char const* Parser::checkNoNul(char const* begin, char const* end)
{
    if (auto const* nul = static_cast<char const*>(std::memchr(begin, 0, static_cast<std::size_t>(end - begin))))
        return fail(nul, "a NUL byte");
    return end;
}

// Skips a doctype with its internal subset. Entity definitions in it are
// read past and never applied: a reference to one stays undefined, which
// keeps a small file from expanding into a huge one.
char const* Parser::skipDoctype(char const* at)
{
    char const* p = at + 9;
    bool inSubset = false;
    while (p < m_end) {
        char const c = *p;
        if (inSubset && (startsWith(p, "<!--") || startsWith(p, "<?"))) {
            std::string_view const terminator = p[1] == '!' ? "-->" : "?>";
            std::string_view const rest(p + 2, static_cast<std::size_t>(m_end - p - 2));
            std::size_t const found = rest.find(terminator);
            if (found == std::string_view::npos)
                break;
            p += 2 + found + terminator.size();
            continue;
        }
        if (c == '"' || c == '\'') {
            auto const* close = static_cast<char const*>(std::memchr(p + 1, c, static_cast<std::size_t>(m_end - p - 1)));
            if (!close)
                break;
            p = close + 1;
            continue;
        }
        if (inSubset) {
            if (c == ']')
                inSubset = false;
        } else if (c == '[') {
            inSubset = true;
        } else if (c == '>') {
            return checkNoNul(at, p + 1);
        }
        ++p;
    }
    return fail(at, "unclosed doctype");
}

char const* Parser::parseProlog(char const* p)
{
    bool seenDoctype = false;
    while (p) {
        p = skipBlanks(p, m_end);
        if (p == m_end)
            return fail(p, "no root element");
        if (*p != '<')
            return fail(p, "text before the root element");
        if (startsWith(p, "<?")) {
            p = skipPast(p, 2, "?>", "unclosed processing instruction");
        } else if (startsWith(p, "<!--")) {
            p = skipPast(p, 4, "-->", "unclosed comment");
        } else if (startsWith(p, "<!DOCTYPE")) {
            p = !seenDoctype ? skipDoctype(p) : fail(p, "a second doctype");
            seenDoctype = true;
        } else if (p + 1 < m_end && is(p[1], NameChar)) {
            return p;
        } else {
            return fail(p, "'<' that starts no element");
        }
    }
    return p;
}

char const* Parser::parseElements(char const* p)
{
    p = openElement(p);
    if (!p || m_depth == 0)
        return p;
    // Blanks before any text are trimmed anyway; skipping them keeps the
    // indentation between elements from ever being copied. Whether the open
    // element has text yet is known after most steps without looking.
    bool hasText = false;
    for (;;) {
        if (!hasText)
            p = skipBlanks(p, m_end);
        if (p == m_end)
            return fail(p, "unclosed element " + quoted(nameOf(m_open[m_depth - 1])));
        if (*p != '<') {
            p = readText(p, m_open[m_depth - 1]);
            if (!p)
                return nullptr;
            hasText = true;
            continue;
        }
        // Never the last byte of the content, which is a '>'.
        char const next = p[1];
        if (is(next, NameChar)) {
            std::size_t const depth = m_depth;
            p = openElement(p);
            if (!p)
                return nullptr;
            // A leaf or an empty element has come and gone; otherwise the
            // element now open has no text yet.
            if (m_depth != depth)
                hasText = false;
            continue;
        }
        if (next == '/') {
            p = closeElement(p);
            if (!p || m_depth == 0)
                return p;
            hasText = m_open[m_depth - 1].hasText();
            continue;
        }
        OpenElement& open = m_open[m_depth - 1];
        p = readMarkup(p, open);
        if (!p)
            return nullptr;
        hasText = open.hasText();
    }
}

char const* Parser::parseEpilog(char const* p)
{
    // The content's end was only a stand-in; from here on the loops check
    // against the real one.
    m_end = m_inputEnd;
    while (p) {
        p = skipBlanks(p, m_end);
        if (p == m_end)
            return p;
        if (startsWith(p, "<!--"))
            p = skipPast(p, 4, "-->", "unclosed comment");
        else if (startsWith(p, "<?"))
            p = skipPast(p, 2, "?>", "unclosed processing instruction");
        else
            return fail(p, "content after the root element");
    }
    return p;
}

std::string Parser::nameOf(OpenElement const& open) const
{
    if (open.hasDecodedName)
        return open.decodedName;
    return std::string(m_begin + open.note->nameOffset, open.note->nameLength);
}

// At "<name": opens the element. The common "<name>" is read here, the rest
// of a start tag in readStartTagRest().
char const* Parser::openElement(char const* tag)
{
    if (++m_elements > m_limits.maxElements)
        return failLimit(tag, "more than " + std::to_string(m_limits.maxElements) + " elements");
    if (m_limits.maxDepth <= 0 || m_depth >= static_cast<std::size_t>(m_limits.maxDepth))
        return failLimit(tag, "elements nested more than " + std::to_string(m_limits.maxDepth) + " deep");
    if (char const* const end = readPlainLeaf(tag))
        return end;
    bool ascii = true;
    char const* const p = scanName(tag + 1, m_end, ascii);
    if (*p == '>' && ascii && p + 1 < m_end) {
        if (char const* const end = readLeaf(tag, p, scanText(p + 1, m_end)))
            return end;
    }
    if (m_open.size() == m_depth)
        m_open.emplace_back();
    if (m_levels.size() < m_depth + 2)
        m_levels.resize(m_depth + 2);
    OpenElement& open = m_open[m_depth];
    // The parent's later children go to this level only after this element
    // has ended, so the note stays where it is while the element is open.
    open.note = &m_levels[m_depth].finished.emplace_back(offsetOf(tag + 1), static_cast<std::uint32_t>(p - tag - 1), 0, 0);
    open.hasDecodedName = false;
    open.hasDecodedText = false;
    open.textFull = false;
    if (!ascii) {
        // The raw name stays for matching the end tag byte for byte.
        open.decodedName.clear();
        appendData(open.decodedName, tag + 1, p);
        open.hasDecodedName = open.decodedName != std::string_view(tag + 1, open.note->nameLength);
    }
    if (*p == '>') {
        ++m_depth;
        return p + 1;
    }
    return readStartTagRest(tag, p);
}

// The common leaf, "<x>519</x>" with a short name and text, read in one
// step: the '>' and the '<' after it are found at once in the 32 bytes after
// "<", and only then is it checked that what lies between them is a name and
// plain text. Anything else, and nullptr is returned for readLeaf() and the
// general way to deal with; without SSE2, every leaf goes that way.
inline char const* Parser::readPlainLeaf(char const* tag)
{
#if FABLEWICK_CODEC_SSE2
    char const* const name = tag + 1;
    if (m_end - name < 32)
        return nullptr;
    __m128i const v0 = load16(name);
    __m128i const v1 = load16(name + 16);
    auto const bits = [](__m128i v, char c) {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
    };
    std::uint32_t const gt = bits(v0, '>') | bits(v1, '>') << 16;
    std::uint32_t const lt = bits(v0, '<') | bits(v1, '<') << 16;
    auto const length = static_cast<unsigned>(std::countr_zero(gt));
    // Up to and with the '>'; the name must fit in the first sixteen bytes.
    if (length == 0 || length > 16)
        return nullptr;
    std::uint32_t const upToGt = (std::uint32_t(2) << length) - 1;
    std::uint32_t const after = lt & ~upToGt;
    if (after == 0)
        return nullptr;
    auto const textLength = static_cast<unsigned>(std::countr_zero(after));
    std::uint32_t const nameBits = (std::uint32_t(1) << length) - 1;
    unsigned const badName = notNameMask(v0) | static_cast<unsigned>(_mm_movemask_epi8(v0));
    std::uint32_t const stops = textStopMask(v0) | textStopMask(v1) << 16;
    if ((badName & nameBits) != 0 || (stops & ~upToGt & ((std::uint32_t(1) << textLength) - 1)) != 0)
        return nullptr;
    return readLeaf(tag, name + length, name + textLength);
#else
    (void)tag;
    return nullptr;
#endif
}

// Most elements of a book are leaves, "<x>519</x>": read such a one, after
// its start tag and the scan of its text, which ended at `textEnd`, straight
// to the end of its end tag and note it, with no open element to keep.
// Anything else, and nullptr is returned to leave the element to the
// general way.
inline char const* Parser::readLeaf(char const* tag, char const* p, char const* textEnd)
{
    char const* text = p + 1;
    // A '<' is never the content's last byte.
    if (textEnd[0] != '<' || textEnd[1] != '/')
        return nullptr;
    char const* const endName = textEnd + 2;
    auto const length = static_cast<std::size_t>(p - tag - 1);
    if (static_cast<std::size_t>(m_end - endName) <= length || !sameBytes(endName, tag + 1, length, m_end)
        || endName[length] != '>')
        return nullptr;
    while (text < textEnd && is(*text, Blank))
        ++text;
    while (textEnd > text && is(textEnd[-1], Blank))
        --textEnd;
    m_levels[m_depth].finished.emplace_back(offsetOf(tag + 1), static_cast<std::uint32_t>(length), offsetOf(text),
        keptLength(text, static_cast<std::size_t>(textEnd - text)));
    return endName + length + 1;
}

// Blanks, attributes, which a book has no use for and which are dropped,
// and the end of the start tag, which may close the element at once.
char const* Parser::readStartTagRest(char const* tag, char const* p)
{
    OpenElement const& open = m_open[m_depth];
    for (;;) {
        while (p < m_end && is(*p, Blank))
            ++p;
        if (p == m_end)
            return fail(tag, "unclosed start tag " + quoted(nameOf(open)));
        if (*p == '>') {
            ++m_depth;
            return p + 1;
        }
        if (*p == '/') {
            if (p + 1 < m_end && p[1] == '>') {
                finishElement();
                return p + 2;
            }
            return fail(p, "'/' inside the start tag " + quoted(nameOf(open)));
        }
        if (!is(*p, NameChar))
            return fail(p, "unexpected character in the start tag " + quoted(nameOf(open)));
        while (p < m_end && is(*p, NameChar))
            ++p;
        while (p < m_end && is(*p, Blank))
            ++p;
        if (p == m_end || *p != '=')
            return fail(p, "an attribute without a value in " + quoted(nameOf(open)));
        ++p;
        while (p < m_end && is(*p, Blank))
            ++p;
        if (p == m_end || (*p != '"' && *p != '\''))
            return fail(p, "an attribute value without quotes in " + quoted(nameOf(open)));
        auto const* close = static_cast<char const*>(std::memchr(p + 1, *p, static_cast<std::size_t>(m_end - p - 1)));
        if (!close)
            return fail(p, "an unclosed attribute value in " + quoted(nameOf(open)));
        p = checkNoNul(p, close + 1);
        if (!p)
            return nullptr;
    }
}

// At "</": the end tag must repeat the open element's name exactly.
char const* Parser::closeElement(char const* tag)
{
    OpenElement const& open = m_open[m_depth - 1];
    std::size_t const length = open.note->nameLength;
    char const* p = tag + 2;
    // One byte more than the name, for the '>' or blank after it.
    if (static_cast<std::size_t>(m_end - p) <= length || !sameBytes(p, m_begin + open.note->nameOffset, length, m_end))
        return endTagMismatch(tag);
    p += length;
    if (*p != '>') {
        if (is(*p, NameChar))
            return endTagMismatch(tag);
        while (p < m_end && is(*p, Blank))
            ++p;
        if (p == m_end || *p != '>')
            return fail(tag, "unclosed end tag " + quoted(nameOf(open)));
    }
    --m_depth;
    finishElement();
    return p + 1;
}

char const* Parser::endTagMismatch(char const* tag)
{
    char const* p = tag + 2;
    while (p < m_end && is(*p, NameChar))
        ++p;
    std::string_view const found(tag + 2, static_cast<std::size_t>(p - tag - 2));
    return fail(tag, "end tag " + quoted(found) + " where " + quoted(nameOf(m_open[m_depth - 1])) + " should end");
}

StringSource Parser::name(Level& level, Finished const& finished) const
{
    if (finished.decodedName != none)
        return { &level.decoded[finished.decodedName], nullptr, 0, nullptr };
    return { nullptr, m_begin + finished.nameOffset, finished.nameLength, m_inputEnd };
}

StringSource Parser::text(Level& level, Finished const& finished) const
{
    if (finished.decodedText != none)
        return { &level.decoded[finished.decodedText], nullptr, 0, nullptr };
    return { nullptr, m_begin + finished.textOffset, finished.textLength, m_inputEnd };
}

ChildrenSource Parser::children(Level& level, Finished const& finished)
{
    return { finished.built != none ? &level.built[finished.built] : nullptr };
}

// Completes the note on the element m_open[m_depth] with its trimmed text
// and, if it has children, makes it with them.
void Parser::finishElement()
{
    OpenElement& open = m_open[m_depth];
    Finished& note = *open.note;
    Level& siblings = m_levels[m_depth];
    Level& children = m_levels[m_depth + 1];
    if (open.hasDecodedName) {
        note.decodedName = static_cast<std::uint32_t>(siblings.decoded.size());
        siblings.decoded.push_back(std::move(open.decodedName));
    }
    if (open.hasDecodedText) {
        trim(open.decodedText);
        note.decodedText = static_cast<std::uint32_t>(siblings.decoded.size());
        siblings.decoded.push_back(std::move(open.decodedText));
    }
    if (children.finished.empty())
        return;

    note.built = static_cast<std::uint32_t>(siblings.built.size());
    Element::Children& elements = siblings.built.emplace_back();
    elements.reserve(children.finished.size());
    for (Finished const& child : children.finished)
        appendElement(elements, name(children, child), text(children, child), this->children(children, child));
    children.finished.clear();
    children.decoded.clear();
    children.built.clear();
}

// The element's text as a string of its own, made on the first piece of
// text that cannot simply be pointed at in the input.
std::string& Parser::decodedText(OpenElement& open)
{
    if (!open.hasDecodedText) {
        open.hasDecodedText = true;
        open.decodedText.clear();
        std::uint32_t const begin = open.note->textOffset;
        keepText(open, std::string_view(m_begin + begin, open.note->textLength > 0 ? open.textEnd - begin : 0));
    }
    return open.decodedText;
}

// Adds a decoded piece to the element's text, as far as the text's limit
// lets it grow.
void Parser::keepText(OpenElement& open, std::string_view piece)
{
    if (!open.textFull && !keepPiece(open.decodedText, piece, m_limits.maxTextBytes))
        open.textFull = true;
}

// A plain text past the limit keeps as much as the limit takes, cut between
// characters and trimmed again.
std::uint32_t Parser::cutLength(char const* text, std::size_t length) const
{
    length = fitting(std::string_view(text, length), m_limits.maxTextBytes);
    while (length > 0 && is(text[length - 1], Blank))
        --length;
    return static_cast<std::uint32_t>(length);
}

// Notes the element's first piece of text, which starts with no blank, as
// its whole text, trimmed. Should more follow, decodedText() takes up the
// piece untrimmed.
inline void Parser::noteText(OpenElement& open, char const* begin, char const* end)
{
    open.textEnd = offsetOf(end);
    while (is(end[-1], Blank))
        --end;
    open.note->textOffset = offsetOf(begin);
    open.note->textLength = keptLength(begin, static_cast<std::size_t>(end - begin));
}

// Reads character data up to the next '<'. A plain run, the common case, is
// only noted; anything else is left to readTextRest().
char const* Parser::readText(char const* p, OpenElement& open)
{
    char const* const start = p;
    p = scanText(p, m_end);
    if (*p == '<' && !open.hasText()) {
        noteText(open, start, p);
        return p;
    }
    return readTextRest(start, p, open);
}

// Goes on from `p` with text that began at `start`: notes it as long as
// nothing needs decoding ('>' and well-formed multi-byte sequences do not),
// then decodes references and line ends into a copy.
char const* Parser::readTextRest(char const* start, char const* p, OpenElement& open)
{
    std::size_t bad = 0;
    for (;;) {
        while (p < m_end && !is(*p, TextStop))
            ++p;
        if (p == m_end || *p == '<')
            break;
        if (*p == '>') {
            ++p;
            continue;
        }
        if (static_cast<unsigned char>(*p) >= 0x80) {
            if (std::size_t const n = utf8Length(p, m_end, bad)) {
                p += n;
                continue;
            }
        }
        break;
    }
    if (p == m_end || *p == '<') {
        if (!open.hasText()) {
            noteText(open, start, p);
        } else {
            decodedText(open);
            keepText(open, std::string_view(start, static_cast<std::size_t>(p - start)));
        }
        return p;
    }

    decodedText(open);
    keepText(open, std::string_view(start, static_cast<std::size_t>(p - start)));
    // References decode into a few bytes of their own first.
    std::string reference;
    std::string what;
    char const* run = p;
    while (p < m_end) {
        char const c = *p;
        if (!is(c, TextStop) || c == '>') {
            ++p;
            continue;
        }
        if (c == '<')
            break;
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (std::size_t const n = utf8Length(p, m_end, bad)) {
                p += n;
                continue;
            }
        }
        if (c == '\0')
            return fail(p, "a NUL byte");
        keepText(open, std::string_view(run, static_cast<std::size_t>(p - run)));
        if (c == '&') {
            reference.clear();
            char const* const next = readReference(p, m_end, reference, what);
            if (!next)
                return fail(p, what);
            p = next;
            keepText(open, reference);
        } else if (c == '\r') {
            keepText(open, "\n");
            ++p;
            if (p < m_end && *p == '\n')
                ++p;
        } else {
            keepText(open, replacementCharacter);
            p += bad;
        }
        run = p;
    }
    keepText(open, std::string_view(run, static_cast<std::size_t>(p - run)));
    return p;
}

// At a '<' inside an element that starts no element: a comment, CDATA, a
// processing instruction, or an error.
char const* Parser::readMarkup(char const* p, OpenElement& open)
{
    if (startsWith(p, "<!--"))
        return skipPast(p, 4, "-->", "unclosed comment");
    if (startsWith(p, "<![CDATA[")) {
        char const* const begin = p + 9;
        std::string_view const rest(begin, static_cast<std::size_t>(m_end - begin));
        std::size_t const found = rest.find("]]>");
        if (found == std::string_view::npos)
            return fail(p, "unclosed CDATA section");
        if (!checkNoNul(begin, begin + found))
            return nullptr;
        if (!open.textFull && !appendData(decodedText(open), begin, begin + found, m_limits.maxTextBytes))
            open.textFull = true;
        return begin + found + 3;
    }
    if (p[1] == '?')
        return skipPast(p, 2, "?>", "unclosed processing instruction");
    return fail(p, "'<' that starts no element");
}

}

ParseResult parse(std::string_view bytes, Limits limits)
{
    ChildrenRegion region;
    return Parser(bytes, limits, workspace()).run();
}

char const* reader::scanPath()
{
    return FABLEWICK_CODEC_SSE2 ? "SSE2" : "scalar";
}

}
