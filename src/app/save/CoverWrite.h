// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

// The cover document: a root "book" holding the title, the author and the
// colour key of the cover fields as they stand, and no pages yet.
namespace CoverWrite {

xml::Element document();

}
