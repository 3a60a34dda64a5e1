// SPDX-License-Identifier: MIT
#include "save/CurrentXML.h"

std::optional<xml::Element> CurrentXML::currXML;
