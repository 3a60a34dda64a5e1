// SPDX-License-Identifier: MIT
// Which of its scans this build of the reader runs, for the tools that
// compare one build of the codec with another.
#pragma once

namespace xml::reader {

// "SSE2", or "scalar" for the byte-by-byte loops alone.
char const* scanPath();

}
