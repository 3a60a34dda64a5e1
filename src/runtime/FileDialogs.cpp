// SPDX-License-Identifier: MIT
#include "runtime/FileDialogs.h"

#include "runtime/QtFileDialogs.h"

namespace rt {

namespace {

std::shared_ptr<FileDialogs>& current()
{
    static std::shared_ptr<FileDialogs> dialogs;
    return dialogs;
}

}

FileDialogs& FileDialogs::instance()
{
    auto& d = current();
    if (!d)
        d = std::make_shared<QtFileDialogs>();
    return *d;
}

void FileDialogs::setInstance(std::shared_ptr<FileDialogs> dialogs)
{
    current() = std::move(dialogs);
}

QString FileDialogs::safeFileName(QString const& proposed)
{
    QString out;
    out.reserve(proposed.size());
    for (QChar c : proposed) {
        bool bad = c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
        out.append(bad ? QChar(u'_') : c);
    }
    return out;
}

}
