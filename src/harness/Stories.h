// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

// Page stories of every shape a child types, for the tests and the
// screenshots of the page text: a line or many, a text without a break,
// one long word, other scripts and emoji, right to left.
namespace Stories {

struct Story {
    QString name;
    QString text;
};

std::vector<Story> const& all();
// The one of that name; an empty text for none.
QString text(QString const& name);

}
