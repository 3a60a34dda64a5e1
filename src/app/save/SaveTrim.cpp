// SPDX-License-Identifier: MIT
#include "save/SaveTrim.h"

#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
#include "save/BookFormat.h"
#include "save/PagesWrite.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace SaveTrim {

namespace {

std::size_t elementCount(xml::Element const& e)
{
    std::size_t n = 1;
    for (auto const& c : e.children)
        n += elementCount(c);
    return n;
}

// The file the last page save wrote, and the book document's children as
// they then stood.
struct Written {
    QString path;
    rt::FileStamp stamp;
    Layout layout;
    std::size_t children { 0 };
};
std::optional<Written> s_written;

// The pages elements that saves wrote, kept as their text. The document's
// child for each is an empty pages element whose text is a mark no file
// can give an element: it starts with a control character that a book's
// text never holds, then a number drawn at start.
struct Unread {
    std::string text;
    std::size_t elements { 0 };
};
std::unordered_map<std::string, Unread> s_unread;

std::string const& markPrefix()
{
    static std::string const prefix = "\x01" + std::to_string(QRandomGenerator::global()->generate64()) + ":";
    return prefix;
}

Unread const* unreadOf(xml::Element const& e)
{
    if (e.text.empty() || e.text.front() != '\x01' || s_unread.empty())
        return nullptr;
    auto it = s_unread.find(e.text);
    return it == s_unread.end() ? nullptr : &it->second;
}

// A child of the root as a save writes it, one level down.
std::string textOf(xml::Element const& e)
{
    if (Unread const* u = unreadOf(e))
        return u->text;
    return xml::write(e, 1);
}

std::size_t countOf(xml::Element const& e)
{
    if (Unread const* u = unreadOf(e))
        return u->elements;
    return elementCount(e);
}

// Only the texts the document still stands for are kept.
void keepOnlyIn(xml::Element const& doc)
{
    if (s_unread.empty())
        return;
    std::unordered_map<std::string, Unread> kept;
    for (auto const& c : doc.children)
        if (auto it = s_unread.find(c.text); it != s_unread.end())
            kept.insert(s_unread.extract(it));
    s_unread = std::move(kept);
}

// The marked children of `doc` made the trees their texts read as: the
// writer's own text, which its reader reads as the element it wrote.
void readBack(xml::Element& doc)
{
    for (auto& c : doc.children) {
        Unread const* u = unreadOf(c);
        if (!u)
            continue;
        auto read = xml::parse(u->text);
        if (read)
            c = std::move(*read.root);
    }
}

// The last file written, if it holds `doc`'s children from `at` on.
Written const* carriable(xml::Element const& doc, std::size_t at)
{
    if (!s_written || !doc.text.empty() || s_written->children != doc.children.size() || at >= doc.children.size())
        return nullptr;
    if (s_written->layout.starts.size() != doc.children.size() + 1 || s_written->layout.elements.size() != doc.children.size())
        return nullptr;
    return &*s_written;
}

// Builds the file of a page save; with `carry`, the older pages elements
// come from the last file written where it holds them.
std::optional<SaveText> build(xml::Element& doc, std::size_t at, bool carry)
{
    xml::Limits const limits;
    auto& kids = doc.children;
    at = std::min(at, kids.size());
    // A root with a text of its own never comes from the app; it is
    // written whole.
    if (!doc.text.empty()) {
        readBack(doc);
        xml::Element pages;
        xml::Writer w(0, PagesWrite::sizeHint(0), &pages);
        PagesWrite::write(w);
        w.take();
        kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(pages));
        std::string text = xml::write(doc);
        if (text.size() <= limits.maxBytes && elementCount(doc) <= limits.maxElements)
            return SaveText { std::move(text), {}, {}, 0, 0, {}, {} };
        kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    Written const* const last = carry ? carriable(doc, at) : nullptr;
    // The other children as the file holds them, each a child of the root:
    // those before the new one written, those after it measured in the
    // last file where it holds them.
    std::vector<std::string> written(kids.size());
    std::vector<std::size_t> sizes(kids.size());
    std::vector<std::size_t> counts(kids.size());
    std::size_t others = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (last && i >= at) {
            sizes[i] = static_cast<std::size_t>(last->layout.starts[i + 1] - last->layout.starts[i]);
            counts[i] = last->layout.elements[i];
        } else {
            written[i] = textOf(kids[i]);
            sizes[i] = written[i].size();
            counts[i] = countOf(kids[i]);
            others += sizes[i];
        }
    }
    std::string const head = "<" + doc.name + ">\n";
    std::string const tail = "</" + doc.name + ">\n";
    // Text alone: the document keeps the new pages element as its text.
    xml::Writer w(1, head.size() + others + tail.size() + PagesWrite::sizeHint(1));
    w.raw(head);
    for (std::size_t i = 0; i < at; ++i)
        w.raw(written[i]);
    std::size_t const before = w.size();
    PagesWrite::write(w);
    std::size_t const pagesBytes = w.size() - before;
    std::size_t const pagesElements = w.elements();
    // Marked as the text it is; a save that only measures what it would
    // write keeps nothing.
    std::string mark;
    if (carry) {
        static std::uint64_t made = 0;
        mark = markPrefix() + std::to_string(++made);
    }
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), xml::Element { BookFormat::pagesName, mark, {} });
    written.insert(written.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    sizes.insert(sizes.begin() + static_cast<std::ptrdiff_t>(at), pagesBytes);
    counts.insert(counts.begin() + static_cast<std::ptrdiff_t>(at), pagesElements);

    std::size_t bytes = head.size() + tail.size();
    std::size_t elements = 1;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        bytes += sizes[i];
        elements += counts[i];
    }
    auto fits = [&] { return bytes <= limits.maxBytes && elements <= limits.maxElements; };
    // Measure from the oldest up, and drop nothing unless the newest
    // alone fits: a refused save leaves the document as it was.
    std::size_t keep = kids.size();
    while (keep > 4 && keep > at + 1 && !fits()) {
        --keep;
        bytes -= sizes[keep];
        elements -= counts[keep];
    }
    if (!fits()) {
        kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    kids.resize(keep);
    // The book document's: a save that only measures is of a copy.
    if (carry)
        keepOnlyIn(doc);

    SaveText out;
    out.layout.starts.reserve(keep + 1);
    qint64 at0 = static_cast<qint64>(head.size());
    for (std::size_t i = 0; i < keep; ++i) {
        out.layout.starts.push_back(at0);
        at0 += static_cast<qint64>(sizes[i]);
    }
    out.layout.starts.push_back(at0);
    out.layout.elements.assign(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(keep));
    if (last) {
        // The kept older ones, at + 1 up to keep here, stood one place
        // higher in the last file, one after the other.
        if (keep > at + 1) {
            out.from = last->path;
            out.stamp = last->stamp;
            out.offset = last->layout.starts[at];
            out.length = last->layout.starts[keep - 1] - out.offset;
        }
    } else {
        for (std::size_t i = at + 1; i < keep; ++i)
            w.raw(written[i]);
    }
    out.head = w.take();
    out.tail = tail;
    if (!mark.empty())
        s_unread[mark] = Unread { out.head.substr(before, pagesBytes), pagesElements };
    return out;
}

}

std::optional<std::string> withNewPages(xml::Element& doc, std::size_t at)
{
    auto save = build(doc, at, false);
    if (!save)
        return std::nullopt;
    return save->head + save->tail;
}

std::optional<SaveText> withNewPagesCarried(xml::Element& doc, std::size_t at)
{
    return build(doc, at, true);
}

std::string wholeText(xml::Element const& doc, std::size_t at, std::string const& head, std::string const& tail)
{
    std::string text = head;
    for (std::size_t i = at + 1; i < doc.children.size(); ++i)
        text += textOf(doc.children[i]);
    return text + tail;
}

xml::Element asRead(xml::Element const& doc)
{
    xml::Element read = doc;
    readBack(read);
    return read;
}

void written(QString const& path, rt::FileStamp const& stamp, Layout layout, std::size_t children)
{
    if (stamp.isNull() || layout.starts.size() != children + 1) {
        s_written.reset();
        return;
    }
    s_written = Written { path, stamp, std::move(layout), children };
}

void forget()
{
    s_written.reset();
}

}
