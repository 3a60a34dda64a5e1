// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The language an exported book says it is written in, as a BCP 47 tag
// ("en", "pt-BR", "sr-Latn"): the one asked for, or the system's.
namespace Language {

// `code` as a well-formed tag in its usual letter case ("pt_br" ->
// "pt-BR"); empty when it is none.
QString tag(QString const& code);

// The system's language, as gettext finds it: LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES, LANG; "en" where they say C, POSIX or nothing, or
// nothing that makes a tag.
QString system();

}
