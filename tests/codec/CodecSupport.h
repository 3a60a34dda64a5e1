// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A tree element in one expression.
inline xml::Element el(std::string name, std::string text = {}, xml::Element::Children children = {})
{
    return xml::Element { std::move(name), std::move(text), std::move(children) };
}

// A fixture's bytes, exactly as on disk.
inline std::string readFixture(char const* name)
{
    std::ifstream in(std::string(FABLEWICK_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
