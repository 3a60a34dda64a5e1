// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

#include <optional>

// The book document: the XML form of the book being edited, which every
// save writes out whole. Empty at launch.
class CurrentXML {
public:
    static std::optional<xml::Element> currXML;
};
