// SPDX-License-Identifier: MIT
#include "save/SaveTrim.h"

#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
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

}

std::optional<std::string> withNewPages(xml::Element& doc, std::size_t at)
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
            return text;
        kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    // The other children as the file holds them, each a child of the root.
    std::vector<std::string> written(kids.size());
    std::vector<std::size_t> counts(kids.size());
    std::size_t others = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        written[i] = xml::write(kids[i], 1);
        counts[i] = elementCount(kids[i]);
        others += written[i].size();
    }
    std::string const head = "<" + doc.name + ">\n";
    std::string const tail = "</" + doc.name + ">\n";
    xml::Element pages;
    // The pages element the document keeps is many small vectors.
    xml::ChildrenRegion region;
    xml::Writer w(1, head.size() + others + tail.size() + PagesWrite::sizeHint(1), &pages);
    w.raw(head);
    for (std::size_t i = 0; i < at; ++i)
        w.raw(written[i]);
    std::size_t const before = w.size();
    PagesWrite::write(w);
    std::size_t const pagesBytes = w.size() - before;
    std::size_t const pagesElements = w.elements();
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(pages));
    written.insert(written.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    counts.insert(counts.begin() + static_cast<std::ptrdiff_t>(at), pagesElements);

    std::size_t bytes = head.size() + tail.size() + pagesBytes;
    std::size_t elements = 1;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        bytes += written[i].size();
        elements += counts[i];
    }
    auto fits = [&] { return bytes <= limits.maxBytes && elements <= limits.maxElements; };
    // Measure from the oldest up, and drop nothing unless the newest
    // alone fits: a refused save leaves the document as it was.
    std::size_t keep = kids.size();
    while (keep > 4 && keep > at + 1 && !fits()) {
        --keep;
        bytes -= written[keep].size();
        elements -= counts[keep];
    }
    if (!fits()) {
        kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    kids.resize(keep);
    for (std::size_t i = at + 1; i < keep; ++i)
        w.raw(written[i]);
    w.raw(tail);
    return w.take();
}

}
