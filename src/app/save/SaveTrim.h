// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

#include <cstddef>
#include <optional>
#include <string>

// Every page save adds the whole book again, so a document grows with each
// save and would one day be more than the reader takes: a book that can be
// saved but never opened. The reader uses only the newest "pages" element,
// so the oldest ones go first, and only as many as it takes to fit.
namespace SaveTrim {

// Writes `doc` with a new pages element of the page list at `at` among the
// root's children, built in the same walk that writes it, rather than read
// back from the text; each part is written once, straight into the file's
// bytes. Returns the text to write, with the document's children cut to
// those it holds, or nothing, the document as it was, when even the newest
// alone is too big.
std::optional<std::string> withNewPages(xml::Element& doc, std::size_t at);

}
