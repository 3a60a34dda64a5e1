// SPDX-License-Identifier: MIT
#pragma once

#include "save/Outcomes.h"

#include <QString>
#include <optional>

// The words of what the book file has to tell: a save that went to no
// file, a read that stopped past one of the book's limits, a file that
// gave no book. Each limit is
// worded once, here, for the screen and for the command-line tool alike.
namespace BookMessages {

struct Message {
    QString headline;
    QString reason;
};

// The limit a stop went past, in a few words ("more than 500 pages");
// empty for none.
QString limitText(ReadStop::Limit limit);
// What a read that stopped says, `opened` when the book opened with what
// came before the stop. A stop at an item the book does not know stays
// silent, as it always has.
std::optional<Message> stopped(ReadStop const& stop, bool opened);
Message saveFailed(SaveFailure const& failure);
Message refused(ReadRefusal const& refusal);

}
