// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlWriter.h"

#include <cstddef>

// The "pages" element of the page list, written as the list is walked.
namespace PagesWrite {

// Every page with more than its background, named by its number, and in it
// every child from index 1 up in stacking order under its iconName.
void write(xml::Writer& w);
// Room for its text, written `depth` levels down: room for all at once
// spares the copies of a growing buffer.
std::size_t sizeHint(std::size_t depth);

}
