// SPDX-License-Identifier: MIT
#pragma once

#include <QUuid>

// A name for the book now in the book state that depends on its content
// alone (its cover fields and every page's items, as the reader reads
// them): the same book, saved again or compacted, keeps it; a changed book
// gets another. For the identifiers of shared books.
namespace BookIdentity {

QUuid uuid();

}
