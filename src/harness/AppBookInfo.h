// SPDX-License-Identifier: MIT
#pragma once

#include "tools/info/BookInfo.h"

// The report of the book that the app's own read left in its book state
// (the cover fields, the page list, the last stop), `opens` when the book's
// screen took the menu's place: what `fablewick-book info` reports, made
// from the app itself, to hold the tool's own reader to.
BookInfo::Report appBookInfo(QString const& mode, bool opens);
