// SPDX-License-Identifier: MIT
#include "codec/XmlWriter.h"

#include "codec/NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

namespace xml {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmedView(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The longest text one source byte can turn into: "&amp;" or "&#13;".
constexpr std::size_t maxEscapedBytes = 5;

// Writes one element's worth at a time through a raw pointer after a single
// capacity check, since appending piece by piece to a std::string costs a
// check and a length update for every piece.
class Output {
public:
    explicit Output(std::size_t initial) { m_buffer.resize(initial); }

    // Room for `n` more bytes, at the returned position; give the end back
    // with commit().
    char* reserve(std::size_t n)
    {
        if (m_size + n > m_buffer.size())
            m_buffer.resize(std::max(m_buffer.size() * 2, m_size + n));
        m_reserved = m_size + n;
        return m_buffer.data() + m_size;
    }
    void commit(char const* end)
    {
        m_size = static_cast<std::size_t>(end - m_buffer.data());
        // A write past the room asked for would mostly land in the buffer's
        // slack, where no sanitizer sees it.
        assert(m_size <= m_reserved);
    }

    std::size_t size() const { return m_size; }

    std::string take()
    {
        m_buffer.resize(m_size);
        return std::move(m_buffer);
    }

private:
    std::string m_buffer;
    std::size_t m_size { 0 };
    std::size_t m_reserved { 0 };
};

char* put(char* out, std::string_view s)
{
    std::memcpy(out, s.data(), s.size());
    return out + s.size();
}

char* indent(char* out, std::size_t depth)
{
    std::memset(out, ' ', depth * 2);
    return out + depth * 2;
}

// Like escape(), and a CR also becomes a character reference: the reader
// turns every raw CR into a LF, so only this way does a CR survive a save.
char* putText(char* out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out = put(out, "&amp;");
            break;
        case '<':
            out = put(out, "&lt;");
            break;
        case '>':
            out = put(out, "&gt;");
            break;
        case '\r':
            out = put(out, "&#13;");
            break;
        default:
            *out++ = c;
        }
    }
    return out;
}

// "<name>" after its indent.
char* startTag(char* out, std::size_t depth, std::string_view name)
{
    out = indent(out, depth);
    *out++ = '<';
    out = put(out, name);
    *out++ = '>';
    return out;
}

// "</name>" and the end of its line.
char* endTag(char* out, std::string_view name)
{
    *out++ = '<';
    *out++ = '/';
    out = put(out, name);
    *out++ = '>';
    *out++ = '\n';
    return out;
}

// Writes the element's own lines, the end tag too when it has no children.
// Returns whether its children and end tag are still to come.
bool writeStart(Output& output, Element const& e, std::size_t depth)
{
    std::string_view const text = trimmedView(e.text);
    // Enough for either shape: a leaf, "<name>text</name>\n" after its
    // indent, or a start tag and the text's own line, indented one further.
    std::size_t const room = 4 * depth + 2 * e.name.size() + 8 + maxEscapedBytes * text.size();
    char* out = startTag(output.reserve(room), depth, e.name);
    if (e.children.empty()) {
        out = endTag(putText(out, text), e.name);
        output.commit(out);
        return false;
    }
    *out++ = '\n';
    if (!text.empty()) {
        out = indent(out, depth + 1);
        out = putText(out, text);
        *out++ = '\n';
    }
    output.commit(out);
    return true;
}

void writeEnd(Output& output, std::string_view name, std::size_t depth)
{
    char* out = indent(output.reserve(2 * depth + name.size() + 4), depth);
    output.commit(endTag(out, name));
}

}

std::string write(Element const& root)
{
    return write(root, 0);
}

std::string write(Element const& root, std::size_t base)
{
    Output output(4096);
    // A stack of our own rather than recursion, so that a tree of any depth
    // that a program builds can be written.
    struct Frame {
        Element const* element;
        std::size_t next;
    };
    std::vector<Frame> stack;
    if (writeStart(output, root, base))
        stack.push_back({ &root, 0 });
    while (!stack.empty()) {
        Frame& top = stack.back();
        std::size_t const depth = base + stack.size();
        if (top.next == top.element->children.size()) {
            writeEnd(output, top.element->name, depth - 1);
            stack.pop_back();
            continue;
        }
        Element const& child = top.element->children[top.next++];
        if (writeStart(output, child, depth))
            stack.push_back({ &child, 0 });
    }
    return output.take();
}

struct Writer::State {
    Output output;
    std::size_t depth;
    std::vector<std::string> open;
    std::size_t elements { 0 };
    // Where the tree is built, if it is: the root, then the elements open
    // in it, innermost last.
    Element* tree { nullptr };
    std::vector<Element*> building;

    // The element that the next start or leaf adds, named; nullptr when no
    // tree is built.
    Element* add(std::string_view name)
    {
        if (!tree)
            return nullptr;
        Element* e = tree;
        if (!building.empty()) {
            if (!building.back())
                return nullptr;
            // Only the innermost open element grows: the open ones above it
            // stay where they are.
            e = &building.back()->children.emplace_back();
        }
        else if (elements > 1)
            return nullptr; // a second root has no place in the tree
        e->name.assign(name);
        return e;
    }

    // A book's numbers repeat: a picture's two scales are the same, and
    // the editor makes few of them. Their texts are kept by value, since
    // the shortest text of a fraction is the costly one to find.
    struct Remembered {
        std::uint64_t bits { 0 };
        std::uint8_t size { 0 }; // 0: nothing here
        char text[31];
    };
    std::array<Remembered, 64> numbers {};

    char* putNumber(char* out, double v)
    {
        std::uint64_t const bits = std::bit_cast<std::uint64_t>(v);
        Remembered& r = numbers[(bits ^ (bits >> 29) ^ (bits >> 47)) % numbers.size()];
        if (r.size && r.bits == bits)
            return put(out, std::string_view(r.text, r.size));
        char* const end = formatNumber(v, out);
        auto const size = static_cast<std::size_t>(end - out);
        if (size <= sizeof r.text) {
            std::memcpy(r.text, out, size);
            r.size = static_cast<std::uint8_t>(size);
            r.bits = bits;
        }
        return end;
    }
};

Writer::Writer(std::size_t depth, std::size_t sizeHint)
    : Writer(depth, sizeHint, nullptr)
{
}

Writer::Writer(std::size_t depth, std::size_t sizeHint, Element* tree)
    : m(std::make_unique<State>(State { Output(std::max<std::size_t>(sizeHint, 64)), depth, {} }))
{
    m->tree = tree;
    if (tree)
        *tree = Element {};
}

std::size_t Writer::elements() const
{
    return m->elements;
}

std::size_t Writer::size() const
{
    return m->output.size();
}

std::size_t Writer::depth() const
{
    return m->depth + m->open.size();
}

bool Writer::buildsTree() const
{
    return m->tree != nullptr;
}

void Writer::raw(std::string_view text)
{
    m->output.commit(put(m->output.reserve(text.size()), text));
}

void Writer::raw(std::string_view text, std::size_t elements)
{
    raw(text);
    m->elements += elements;
}

Writer::~Writer() = default;

void Writer::start(std::string_view name, std::size_t children)
{
    std::size_t const depth = m->depth + m->open.size();
    char* out = startTag(m->output.reserve(2 * depth + name.size() + 3), depth, name);
    *out++ = '\n';
    m->output.commit(out);
    m->open.emplace_back(name);
    ++m->elements;
    if (Element* e = m->add(name)) {
        e->children.reserve(children);
        m->building.push_back(e);
    } else if (m->tree)
        m->building.push_back(nullptr);
}

void Writer::leaf(std::string_view name, std::string_view text)
{
    text = trimmedView(text);
    std::size_t const depth = m->depth + m->open.size();
    char* out = startTag(m->output.reserve(2 * depth + 2 * name.size() + 6 + maxEscapedBytes * text.size()), depth, name);
    m->output.commit(endTag(putText(out, text), name));
    ++m->elements;
    if (Element* e = m->add(name))
        e->text.assign(text);
}

void Writer::number(std::string_view name, double v)
{
    std::size_t const depth = m->depth + m->open.size();
    char* out = startTag(m->output.reserve(2 * depth + 2 * name.size() + 6 + maxNumberBytes), depth, name);
    char* const text = m->putNumber(out, v);
    m->output.commit(endTag(text, name));
    ++m->elements;
    if (Element* e = m->add(name))
        e->text.assign(out, static_cast<std::size_t>(text - out));
}

void Writer::end()
{
    if (m->open.empty())
        return;
    writeEnd(m->output, m->open.back(), m->depth + m->open.size() - 1);
    m->open.pop_back();
    if (m->tree)
        m->building.pop_back();
}

std::string Writer::take()
{
    while (!m->open.empty())
        end();
    std::string text = m->output.take();
    m->output = Output(4096);
    // The tree is done: what follows is written only.
    m->elements = 0;
    m->tree = nullptr;
    return text;
}

std::string escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string trimmed(std::string_view text)
{
    return std::string(trimmedView(text));
}

}
