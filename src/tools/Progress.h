// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// "writing page 12 of 100" on stderr, over itself, while a long book is
// written; nothing for a short book, or when stderr is not a terminal (a
// script or a log wants only the verdicts there).
class Progress {
public:
    Progress(QString what, int total);
    ~Progress();
    Progress(Progress const&) = delete;
    Progress& operator=(Progress const&) = delete;

    void step(int done);

    // Below this many screens a book is written before anyone would wait.
    static constexpr int MinTotal = 12;

private:
    QString m_what;
    int m_total;
    bool m_on;
    bool m_shown { false };
};
