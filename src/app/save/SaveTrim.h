// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"
#include "runtime/FileWrite.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Every page save adds the whole book again, so a document grows with each
// save and would one day be more than the reader takes: a book that can be
// saved but never opened. The reader uses only the newest "pages" element,
// so the oldest ones go first, and only as many as it takes to fit.
//
// The older pages elements are never written twice: a save writes the
// cover and its new pages element, and carries the older ones over from the
// file the last save wrote, where their bytes already stand, as long as
// that file is still the one written. A save costs its new pages, not the
// file.
namespace SaveTrim {

// Where each of the root's children stands in a file a page save wrote.
struct Layout {
    // The byte where each child begins, then the byte where the last ends.
    std::vector<qint64> starts;
    // How many elements each child holds, itself included.
    std::vector<std::size_t> elements;
};

// A page save's file: `head` (the root's start tag, the cover fields and
// the new pages element), then the older pages elements kept, carried as
// `length` bytes at `offset` of the last file written, `from`, when that
// length is not 0 and otherwise in `head`, then `tail`.
struct SaveText {
    std::string head;
    QString from;
    rt::FileStamp stamp;
    qint64 offset { 0 };
    qint64 length { 0 };
    std::string tail;
    // Of the file these make.
    Layout layout;
};

// Writes `doc` with a new pages element of the page list at `at` among the
// root's children; each part is written once, straight into the file's
// bytes. Returns the text to write, with the document's children cut to
// those it holds, or nothing, the document as it was, when even the newest
// alone is too big.
//
// The new pages element goes into the document as its text, not as a tree:
// a later save writes that text as it is, which is what the tree would
// write, and nothing reads a saved pages element back but such a save. The
// child at `at` stands for it, and asRead() makes the trees.
std::optional<std::string> withNewPages(xml::Element& doc, std::size_t at);
// The same, carrying over what the last file written still holds of the
// document's older pages elements.
std::optional<SaveText> withNewPagesCarried(xml::Element& doc, std::size_t at);
// The whole text of a save of `doc` whose head is `head`: that, the text
// of the older pages elements after the new one at `at`, and the tail.
std::string wholeText(xml::Element const& doc, std::size_t at, std::string const& head, std::string const& tail);
// `doc` with the pages elements that saves keep as text read back into
// trees: the document as the file it was written to reads.
xml::Element asRead(xml::Element const& doc);

// A page save of `layout` is now the file at `path`, whose stamp is
// `stamp`; the book document holds what it holds.
void written(QString const& path, rt::FileStamp const& stamp, Layout layout, std::size_t children);
// The book document is another one: nothing written is carried into it.
void forget();

}
