// SPDX-License-Identifier: MIT
#include "Progress.h"

#include <cstdio>
#include <unistd.h>

Progress::Progress(QString what, int total)
    : m_what(std::move(what))
    , m_total(total)
    , m_on(total >= MinTotal && ::isatty(STDERR_FILENO))
{
}

Progress::~Progress()
{
    // The line is taken away again: the terminal is left as it was.
    if (m_shown)
        std::fputs("\r\033[K", stderr);
}

void Progress::step(int done)
{
    if (!m_on)
        return;
    std::fprintf(stderr, "\r%s %d of %d", m_what.toUtf8().constData(), done, m_total);
    std::fflush(stderr);
    m_shown = true;
}
