// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

namespace Language {

namespace {

// Checks language tags by their shape, puts them in their usual case, and finds the system's
// language. tag() walks the parts once, in the fixed order of language, script, region, variants,
// extensions and private use; a part that fits no remaining place refuses the whole tag with an
// empty string. No list of real languages is consulted. system() passes locale names through
// fromLocale(), which ends in tag() as well.
bool letters(QString const& s)
{
    for (QChar c : s)
        if (c.unicode() >= 128 || !c.isLetter())
            return false;
    return !s.isEmpty();
}

bool digits(QString const& s)
{
    // QChar's own test also takes the digits of other scripts, hence the bound to ASCII.
    for (QChar c : s)
        if (c.unicode() >= 128 || !c.isDigit())
            return false;
    return !s.isEmpty();
}

bool alphanumeric(QString const& s)
{
    for (QChar c : s)
        if (c.unicode() >= 128 || !c.isLetterOrNumber())
            return false;
    return !s.isEmpty();
}

// A POSIX locale name ("de_DE.UTF-8@euro") as a tag's parts: the language,
// the territory, and the one modifier that names a script.
QString fromLocale(QString name)
{
    QString modifier;
    if (int at = name.indexOf(u'@'); at >= 0) {
        modifier = name.mid(at + 1).toLower();
        name.truncate(at);
    }
    if (int dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    // The encoding is gone by now, so "C.UTF-8" is caught here too.
    if (name.isEmpty() || name == QStringLiteral("C") || name == QStringLiteral("POSIX"))
        return {};
    QString script;
    if (modifier == QStringLiteral("latin"))
        script = QStringLiteral("Latn");
    else if (modifier == QStringLiteral("cyrillic"))
        script = QStringLiteral("Cyrl");
    QStringList parts = name.split(u'_');
    // The script belongs right after the language: "sr_RS.UTF-8@latin" becomes "sr-Latn-RS".
    if (!script.isEmpty())
        parts.insert(1, script);
    return tag(parts.join(u'-'));
}

}

QString tag(QString const& code)
{
    // Empty parts are kept, so that "en--US" is refused: its empty second part fits no place
    // below.
    QStringList parts = code.trimmed().split(QRegularExpression(QStringLiteral("[-_]")));
    if (parts.isEmpty() || code.trimmed().isEmpty())
        return {};
    int i = 0;
    // The language: two or three letters (with up to three extended
    // language subtags), or five to eight; or private use alone.
    QString& language = parts[0];
    // A leading "x" leaves i at 0, and the private use loop at the end does the rest. It needs at
    // least one subtag.
    if (language.compare(QStringLiteral("x"), Qt::CaseInsensitive) == 0) {
        if (parts.size() < 2)
            return {};
    } else {
        if (!letters(language) || language.size() == 1 || language.size() == 4 || language.size() > 8)
            return {};
        language = language.toLower();
        ++i;
        // In "zh-yue-HK", "yue" is taken here and "HK" is left for the region.
        if (language.size() <= 3)
            for (int ext = 0; ext < 3 && i < parts.size() && parts[i].size() == 3 && letters(parts[i]); ++ext, ++i)
                parts[i] = parts[i].toLower();
        if (i < parts.size() && parts[i].size() == 4 && letters(parts[i])) {
            parts[i] = parts[i].left(1).toUpper() + parts[i].mid(1).toLower();
            ++i;
        }
        // Two letters or three digits: "pt_br" ends as "pt-BR", and "es-419" stays as it is.
        if (i < parts.size() && ((parts[i].size() == 2 && letters(parts[i])) || (parts[i].size() == 3 && digits(parts[i])))) {
            parts[i] = parts[i].toUpper();
            ++i;
        }
        // Variants.
        while (i < parts.size() && alphanumeric(parts[i])
            && ((parts[i].size() >= 5 && parts[i].size() <= 8) || (parts[i].size() == 4 && parts[i][0].isDigit()))) {
            // A variant of four characters has to begin with a digit, as in "de-1901".
            parts[i] = parts[i].toLower();
            ++i;
        }
        // Extensions: a singleton and at least one subtag of two to eight.
        while (i < parts.size() && parts[i].size() == 1 && alphanumeric(parts[i]) && parts[i].compare(QStringLiteral("x"), Qt::CaseInsensitive) != 0) {
            parts[i] = parts[i].toLower();
            int const start = ++i;
            while (i < parts.size() && parts[i].size() >= 2 && parts[i].size() <= 8 && alphanumeric(parts[i])) {
                parts[i] = parts[i].toLower();
                ++i;
            }
            // Nothing followed the singleton: "en-u" is refused, "en-u-ca" is not.
            if (i == start)
                return {};
        }
        if (i == parts.size())
            return parts.join(u'-');
        // What is left can only be private use with something after it; "en-US-DE" ends here, its
        // second region having no place.
        if (parts[i].compare(QStringLiteral("x"), Qt::CaseInsensitive) != 0 || i + 1 == parts.size())
            return {};
    }
    // Private use: "x" and subtags of one to eight.
    parts[i] = parts[i].toLower();
    for (++i; i < parts.size(); ++i) {
        if (parts[i].size() > 8 || !alphanumeric(parts[i]))
            return {};
        parts[i] = parts[i].toLower();
    }
    return parts.join(u'-');
}

QString system()
{
    // In gettext's order: LANGUAGE's list first, then the first of the
    // locale's variables that is set.
    for (QString const& entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        if (QString t = fromLocale(entry); !t.isEmpty())
            return t;
    for (char const* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        if (QString const v = qEnvironmentVariable(name); !v.isEmpty()) {
            QString const t = fromLocale(v);
            // The first variable set decides, even when it names no language: LC_ALL=C gives "en"
            // whatever LANG says. An entry of LANGUAGE that gives no tag is merely passed over.
            return t.isEmpty() ? QStringLiteral("en") : t;
        }
    }
    return QStringLiteral("en");
}

}
