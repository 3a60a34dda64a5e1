// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

// The keyboard's layouts as tables: which keys lie in which row, what each
// types and how wide it is, in key widths. Letters are given in lower case;
// Shift and Caps give their upper case.
namespace KeyLayouts {

enum class Script { Latin, Cyrillic, Greek };
enum class Page { Letters, Symbols, Accents };
enum class Kind { Char, Shift, Backspace, Enter, Space, Symbols, Letters, Accents, Globe, Hide };

struct Key {
    Kind kind;
    QString text; // what a Char key types, in lower case
    double units { 1 };
};
using Row = std::vector<Key>;

// The four rows of a page of a script.
std::vector<Row> rows(Script script, Page page);
// The accented letters that a long press on `base` offers; empty for none.
QString accentsOf(QString const& base);
// The script after `script`, round the three.
Script next(Script script);
// The script of a language named as the environment names it ("ru_RU.UTF-8",
// "el", "pt_BR:en"): Cyrillic for Russian, Ukrainian, Belarusian, Bulgarian
// and Macedonian, Greek for Greek, Latin for the rest.
Script scriptOf(QString const& language);
// The script of the system's language: LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// the first one set.
Script systemScript();
// What the globe key says it leads to: "АБВ", "ΑΒΓ", "ABC".
QString nameOf(Script script);

}
