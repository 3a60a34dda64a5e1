// SPDX-License-Identifier: MIT
#include "runtime/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace rt::Language {

namespace {

// Picks the interface language and holds the translators for it. A request or the locale
// environment is matched to a shipped code, use() loads that code's translators, and translate()
// looks words up in them. English is the state with no translators loaded. A language may be
// chosen before the application object exists; installInto() must then be called once it does, and
// until then translate() asks our translator directly.
QString g_current = QStringLiteral("en");
// Ours, and Qt's own for its dialogs where the system has them.
std::unique_ptr<QTranslator> g_ours;
std::unique_ptr<QTranslator> g_qt;

}

QStringList shipped()
{
    return { QStringLiteral("de"), QStringLiteral("el"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
        QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("zh_CN") };
}

// Empty means that nothing shipped fits, which lets choose() try the next preference. Outside
// Chinese the region is dropped: "pt_BR" gives "pt", while "zh_TW" gives nothing.
QString match(QString const& wanted)
{
    // "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
    QString w = wanted.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    w.replace(u'-', u'_');
    if (w.isEmpty())
        return {};
    QString const language = w.section(u'_', 0, 0).toLower();
    QString const region = w.section(u'_', 1).toUpper();
    if (w == QStringLiteral("C") || w == QStringLiteral("POSIX") || language == QStringLiteral("en"))
        return QStringLiteral("en");
    if (language == QStringLiteral("zh")) {
        // The Simplified letters are those of the mainland and Singapore;
        // a reader of the Traditional ones is better served by what comes next.
        if (region.isEmpty() || region == QStringLiteral("CN") || region == QStringLiteral("SG") || region == QStringLiteral("HANS")
            || region.startsWith(QStringLiteral("HANS_")))
            return QStringLiteral("zh_CN");
        return {};
    }
    return shipped().contains(language) ? language : QString();
}

QString choose(QString const& requested)
{
    if (!requested.isEmpty()) {
        // An explicit request never falls through to the environment; an unknown one means
        // English.
        QString const m = match(requested);
        return m.isEmpty() ? QStringLiteral("en") : m;
    }
    // LANGUAGE is a list of preferences, "fr:de"; the others name one locale.
    QStringList wanted = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    // Only the first variable that is set counts, after the LANGUAGE entries. LANGUAGE "ja:fr"
    // with LANG "de_DE.UTF-8" gives "fr", since "ja" matches nothing.
    for (char const* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (QString const v = qEnvironmentVariable(name); !v.isEmpty()) {
            wanted.append(v);
            break;
        }
    for (QString const& w : wanted)
        if (QString const m = match(w); !m.isEmpty())
            return m;
    return QStringLiteral("en");
}

void installInto()
{
    if (!QCoreApplication::instance())
        return;
    // Qt asks the translator installed last first, so ours goes in after Qt's and wins where both
    // know a text.
    for (auto* t : { g_qt.get(), g_ours.get() })
        if (t)
            QCoreApplication::installTranslator(t);
}

// The old language is dropped before `code` is checked, so a failure leaves English, not the
// earlier choice. The code must be spelled as in shipped(): "de_DE" is refused.
bool use(QString const& code)
{
    for (auto* t : { g_ours.get(), g_qt.get() })
        if (t && QCoreApplication::instance())
            QCoreApplication::removeTranslator(t);
    g_ours.reset();
    g_qt.reset();
    g_current = QStringLiteral("en");
    if (code == QStringLiteral("en"))
        return true;
    auto ours = std::make_unique<QTranslator>();
    if (!shipped().contains(code) || !ours->load(QStringLiteral(":/i18n/fablewick_%1.qm").arg(code)))
        return false;
    g_ours = std::move(ours);
    auto qt = std::make_unique<QTranslator>();
    // Qt's own translation is optional: without it the call still succeeds.
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        g_qt = std::move(qt);
    g_current = code;
    installInto();
    return true;
}

QString translate(char const* context, char const* source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    if (g_ours)
        if (QString t = g_ours->translate(context, source); !t.isEmpty())
            return t;
    return QString::fromUtf8(source);
}

QString current()
{
    return g_current;
}

QString tag()
{
    // A copy, because replace() edits in place and g_current must keep its underscore.
    QString t = g_current;
    return t.replace(u'_', u'-');
}

}
