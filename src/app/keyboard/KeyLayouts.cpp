// SPDX-License-Identifier: MIT
#include "keyboard/KeyLayouts.h"

#include <QStringList>
#include <cstdlib>

namespace KeyLayouts {

namespace {

Row chars(QString const& letters)
{
    Row row;
    for (QChar c : letters)
        row.push_back({ Kind::Char, QString(c) });
    return row;
}

Row operator+(Row a, Row const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Key const backspace { Kind::Backspace, {}, 1.5 };
Key const enter { Kind::Enter, {}, 2 };
Key const shift { Kind::Shift, {}, 1.5 };
Key const accents { Kind::Accents, {}, 1.5 };

// The bottom row: the other page, the globe, Space, a comma and a full
// stop, Hide.
Row bottom(Page page)
{
    Key const other = page == Page::Letters ? Key { Kind::Symbols, {}, 1.5 } : Key { Kind::Letters, {}, 1.5 };
    return { other, { Kind::Globe, {}, 1 }, { Kind::Space, {}, 5 }, { Kind::Char, QStringLiteral(",") },
        { Kind::Char, QStringLiteral(".") }, { Kind::Hide, {}, 1.5 } };
}

struct Letters {
    QString first, second, third;
};

Letters lettersOf(Script script)
{
    switch (script) {
    case Script::Cyrillic:
        return { QStringLiteral("йцукенгшщзхъ"), QStringLiteral("фывапролджэ"), QStringLiteral("ячсмитьбюё") };
    case Script::Greek:
        return { QStringLiteral("ςερτυθιοπ"), QStringLiteral("ασδφγηξκλ"), QStringLiteral("ζχψωβνμ") };
    case Script::Latin:
        break;
    }
    return { QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm") };
}

// Every accented letter of a script, for the page that shows them all.
Letters accentPageOf(Script script)
{
    if (script == Script::Greek)
        return { QStringLiteral("άέήίό"), QStringLiteral("ύώϊϋ"), QStringLiteral("ΐΰ") };
    return { QStringLiteral("áàâäãåéèêë"), QStringLiteral("íìîïóòôöõø"), QStringLiteral("úùûüñçßýæ") };
}

}

std::vector<Row> rows(Script script, Page page)
{
    switch (page) {
    case Page::Symbols:
        return { chars(QStringLiteral("1234567890")) + Row { backspace }, chars(QStringLiteral("-/:;()&@\"")) + Row { enter },
            chars(QStringLiteral("!?'*+=%#_")), bottom(page) };
    case Page::Accents: {
        Letters const l = accentPageOf(script);
        return { chars(l.first) + Row { backspace }, chars(l.second) + Row { enter }, Row { shift } + chars(l.third), bottom(page) };
    }
    case Page::Letters:
        break;
    }
    Letters const l = lettersOf(script);
    // Cyrillic has its few marked letters on keys of their own.
    Row third = Row { shift } + chars(l.third);
    if (script != Script::Cyrillic)
        third.push_back(accents);
    return { chars(l.first) + Row { backspace }, chars(l.second) + Row { enter }, third, bottom(page) };
}

QString accentsOf(QString const& base)
{
    static QStringList const table {
        QStringLiteral("aáàâäãåæ"), QStringLiteral("eéèêë"), QStringLiteral("iíìîï"), QStringLiteral("oóòôöõø"),
        QStringLiteral("uúùûü"), QStringLiteral("nñ"), QStringLiteral("cç"), QStringLiteral("sß"), QStringLiteral("yýÿ"),
        QStringLiteral("αά"), QStringLiteral("εέ"), QStringLiteral("ηή"), QStringLiteral("ιίϊΐ"), QStringLiteral("οό"),
        QStringLiteral("υύϋΰ"), QStringLiteral("ωώ"), QStringLiteral("её"), QStringLiteral("ий"), QStringLiteral("ьъ"),
    };
    for (QString const& t : table)
        if (t.front() == base)
            return t.mid(1);
    return {};
}

Script next(Script script)
{
    switch (script) {
    case Script::Latin:
        return Script::Cyrillic;
    case Script::Cyrillic:
        return Script::Greek;
    case Script::Greek:
        break;
    }
    return Script::Latin;
}

Script scriptOf(QString const& language)
{
    QString const first = language.section(u':', 0, 0);
    QString const code = first.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0).toLower();
    static QStringList const cyrillic { QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("be"), QStringLiteral("bg"),
        QStringLiteral("mk") };
    if (cyrillic.contains(code))
        return Script::Cyrillic;
    if (code == QStringLiteral("el"))
        return Script::Greek;
    return Script::Latin;
}

Script systemScript()
{
    for (char const* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        if (char const* value = std::getenv(name); value && *value)
            return scriptOf(QString::fromLocal8Bit(value));
    return Script::Latin;
}

QString nameOf(Script script)
{
    switch (script) {
    case Script::Cyrillic:
        return QStringLiteral("АБВ");
    case Script::Greek:
        return QStringLiteral("ΑΒΓ");
    case Script::Latin:
        break;
    }
    return QStringLiteral("ABC");
}

}
