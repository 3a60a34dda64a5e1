// SPDX-License-Identifier: MIT
#include "runtime/FileDialogs.h"

#include "runtime/QtFileDialogs.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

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

FileDialogs::Installed::Installed(std::shared_ptr<FileDialogs> dialogs)
    : m_before(std::exchange(current(), std::move(dialogs)))
{
}

FileDialogs::Installed::~Installed()
{
    current() = std::move(m_before);
}

namespace {

int utf8Size(QStringView s)
{
    return static_cast<int>(s.toUtf8().size());
}

// The extension of a proposed name: its last dot and the few letters or
// digits after it, or nothing.
qsizetype extensionAt(QString const& name)
{
    qsizetype const dot = name.lastIndexOf(u'.');
    qsizetype const length = name.size() - dot - 1;
    if (dot < 0 || length < 1 || length > 8)
        return name.size();
    for (qsizetype i = dot + 1; i < name.size(); ++i)
        if (name[i].unicode() > 0x7f || !name[i].isLetterOrNumber())
            return name.size();
    return dot;
}

// What each character of a name becomes: itself, "_" or nothing.
QString mapped(QStringView stem)
{
    QString out;
    out.reserve(stem.size());
    for (char32_t c : stem.toUcs4()) {
        auto const category = QChar::category(c);
        if (category == QChar::Other_Format)
            continue;
        bool const bad = category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || (c < 0x80 && QStringView(u"/\\:*?\"<>|").contains(QChar(c)));
        if (bad)
            out.append(u'_');
        else
            out.append(QChar::fromUcs4(c));
    }
    return out;
}

bool blank(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u'.' || c.isSpace(); });
}

// Without the spaces and dots at its end, which some file systems drop and
// others show as a name that seems to have no ending.
QString trimmedEnd(QString s)
{
    while (!s.isEmpty() && (s.back() == u'.' || s.back().isSpace()))
        s.chop(1);
    return s;
}

// The device names that Windows reserves, also with an extension after them.
qsizetype reservedLength(QStringView stem)
{
    QStringView first = stem.left(stem.indexOf(u'.') < 0 ? stem.size() : stem.indexOf(u'.'));
    while (first.endsWith(u' '))
        first.chop(1);
    static QStringList const names = [] {
        QStringList n { "CON", "PRN", "AUX", "NUL" };
        for (QString const& port : { QStringLiteral("COM"), QStringLiteral("LPT") }) {
            for (int i = 0; i <= 9; ++i)
                n << port + QString::number(i);
            for (QChar superscript : { u'\u00b9', u'\u00b2', u'\u00b3' })
                n << port + superscript;
        }
        return n;
    }();
    for (QString const& n : names)
        if (first.compare(n, Qt::CaseInsensitive) == 0)
            return first.size();
    return -1;
}

// The longest start of `s` of at most `bytes` bytes of UTF-8 that ends
// between two whole characters (a letter and its accents, an emoji and its
// joined parts stay together).
QString cutTo(QString const& s, int bytes)
{
    if (utf8Size(s) <= bytes)
        return s;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    qsizetype keep = 0;
    int size = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        size += utf8Size(QStringView(s).mid(keep, at - keep));
        if (size > bytes)
            break;
        keep = at;
    }
    return s.left(keep);
}

}

QString FileDialogs::safeFileName(QString const& proposed, QString const& fallback)
{
    qsizetype const dot = extensionAt(proposed);
    QString const extension = proposed.mid(dot);
    QString stem = trimmedEnd(mapped(QStringView(proposed).left(dot)));
    if (blank(stem))
        stem = fallback;
    if (stem.startsWith(u'.'))
        stem[0] = u'_';
    if (qsizetype n = reservedLength(stem); n >= 0)
        stem.insert(n, u'_');
    int const room = MaxFileNameBytes - utf8Size(extension);
    stem = trimmedEnd(cutTo(stem, room));
    if (blank(stem))
        stem = fallback;
    return stem + extension;
}

}
