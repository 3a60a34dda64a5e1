// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace rt {

// The language the words on the screen are in: chosen once at start-up,
// from --lang or from the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// English where no shipped one fits. The translations are carried in the
// binary (":/i18n/fablewick_CODE.qm"); English is the source text itself.
namespace Language {

// The shipped languages besides English, as their catalogues are named.
QStringList shipped();
// The shipped code that `wanted` names ("de_DE.UTF-8", "pt-BR", "zh_CN"),
// "en" for English, or an empty string where it names no shipped one.
QString match(QString const& wanted);
// The language that --lang (when not empty) or else the environment asks
// for: the first that fits, else "en".
QString choose(QString const& requested);
// Makes `code` the language of every QCoreApplication::translate() from now
// on, in this and any later application object; "en" takes translations
// away. False, and English, for a code without a catalogue.
bool use(QString const& code);
// Installs the chosen translators into the application object that now
// exists (one made after use() was called needs them again).
void installInto();
// QCoreApplication::translate(), also before the application object is
// made (a command line's usage and mistakes) and after it has gone.
QString translate(char const* context, char const* source);
// The language in use, as its catalogue names it ("en", "de", "zh_CN"),
// and as a BCP 47 tag ("en", "de", "zh-CN") for documents.
QString current();
QString tag();

}

}
