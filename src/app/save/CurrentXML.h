// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

#include <optional>

// The book document: the XML form of the book being edited, which every
// save writes out whole (the older pages elements carried over from the
// last file written, where it still holds them). Empty at launch.
class CurrentXML {
public:
    static std::optional<xml::Element> currXML;
};
