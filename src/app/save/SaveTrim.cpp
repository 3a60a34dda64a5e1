// SPDX-License-Identifier: MIT
#include "save/SaveTrim.h"

#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
#include "save/BookFormat.h"
#include "save/PagesWrite.h"

#include <algorithm>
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
            written[i] = xml::write(kids[i], 1);
            sizes[i] = written[i].size();
            counts[i] = elementCount(kids[i]);
            others += sizes[i];
        }
    }
    std::string const head = "<" + doc.name + ">\n";
    std::string const tail = "</" + doc.name + ">\n";
    // Text alone: the tree the document keeps is read back from it while
    // the file is written.
    xml::Writer w(1, head.size() + others + tail.size() + PagesWrite::sizeHint(1));
    w.raw(head);
    for (std::size_t i = 0; i < at; ++i)
        w.raw(written[i]);
    std::size_t const before = w.size();
    PagesWrite::write(w);
    std::size_t const pagesBytes = w.size() - before;
    std::size_t const pagesElements = w.elements();
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), xml::Element { BookFormat::pagesName, {}, {} });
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
    // The text is the writer's own, which its reader reads back as the
    // element it wrote; the head does not move while this runs.
    // Where no thread can be had, on this one when asked for.
    out.tree = std::async(std::launch::async | std::launch::deferred, [pages = &kids[at], text = std::string_view(out.head).substr(before, pagesBytes)] {
        auto read = xml::parse(text);
        if (read)
            *pages = std::move(*read.root);
    });
    return out;
}

}

std::optional<std::string> withNewPages(xml::Element& doc, std::size_t at)
{
    auto save = build(doc, at, false);
    if (!save)
        return std::nullopt;
    if (save->tree.valid())
        save->tree.get();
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
        text += xml::write(doc.children[i], 1);
    return text + tail;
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
