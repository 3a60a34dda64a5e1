// SPDX-License-Identifier: MIT
#include "Export.h"

#include <cstdio>

int runExport(QStringList const&)
{
    std::fprintf(stderr, "export is not available yet\n");
    return 2;
}
