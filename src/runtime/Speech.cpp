// SPDX-License-Identifier: MIT
#include "runtime/Speech.h"

#include <QHash>

namespace rt {

namespace {

// Holds the one Speech that the app reaches through instance(), and guesses a text's language from
// its letters. current() owns the slot, which starts with Silent; setInstance() replaces it, and
// Installed swaps through the same call. localeFor() uses none of this state: it counts letters by
// script through localeScript() and turns the winner into a locale.
class Silent final : public Speech {
public:
    void say(QString const&, QLocale const&) override { }
    void stop() override { }
    bool isSpeaking() const override { return false; }
};

std::shared_ptr<Speech>& current()
{
    static std::shared_ptr<Speech> speech = std::make_shared<Silent>();
    return speech;
}

// The locale's script for a character's, where QLocale has one that the
// character's script is written in.
QLocale::Script localeScript(QChar::Script s)
{
    switch (s) {
    case QChar::Script_Latin:
        return QLocale::LatinScript;
    case QChar::Script_Cyrillic:
        return QLocale::CyrillicScript;
    case QChar::Script_Greek:
        return QLocale::GreekScript;
    case QChar::Script_Arabic:
        return QLocale::ArabicScript;
    case QChar::Script_Hebrew:
        return QLocale::HebrewScript;
    case QChar::Script_Armenian:
        return QLocale::ArmenianScript;
    case QChar::Script_Georgian:
        return QLocale::GeorgianScript;
    case QChar::Script_Devanagari:
        return QLocale::DevanagariScript;
    case QChar::Script_Bengali:
        return QLocale::BengaliScript;
    case QChar::Script_Tamil:
        return QLocale::TamilScript;
    case QChar::Script_Thai:
        return QLocale::ThaiScript;
    case QChar::Script_Hangul:
        return QLocale::HangulScript;
    // Both kana share one count: 2 hiragana and 2 katakana outweigh 3 Han.
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return QLocale::JapaneseScript;
    case QChar::Script_Han:
        return QLocale::HanScript;
    case QChar::Script_Ethiopic:
        return QLocale::EthiopicScript;
    default:
        return QLocale::AnyScript;
    }
}

}

Speech& Speech::instance()
{
    return *current();
}

void Speech::setInstance(std::shared_ptr<Speech> speech)
{
    // The slot is never left empty, since instance() dereferences it unchecked.
    current() = speech ? std::move(speech) : std::make_shared<Silent>();
}

Speech::Installed::Installed(std::shared_ptr<Speech> speech)
    : m_before(current())
{
    setInstance(std::move(speech));
}

Speech::Installed::~Installed()
{
    // Nested installs must end in reverse order, or a later end brings back speech already
    // replaced.
    setInstance(std::move(m_before));
}

QLocale Speech::localeFor(QString const& text, QLocale const& appLocale)
{
    QHash<int, int> counts;
    // Kept apart from the counts, as kana may be outnumbered: 3 Han and 1 hiragana make Han the
    // winner, and this flag then turns it Japanese.
    bool kana = false;
    // Whole code points, so a letter stored as a surrogate pair counts once.
    for (char32_t const c : text.toUcs4()) {
        if (!QChar::isLetter(c))
            continue;
        QChar::Script const s = QChar::script(c);
        kana = kana || s == QChar::Script_Hiragana || s == QChar::Script_Katakana;
        if (QLocale::Script const ls = localeScript(s); ls != QLocale::AnyScript)
            ++counts[ls];
    }
    QLocale::Script most = QLocale::AnyScript;
    int best = 0;
    // The hash has no fixed order, so a tie goes to the lower script value and the same text gives
    // the same answer.
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        if (i.value() > best || (i.value() == best && i.key() < most)) {
            best = i.value();
            most = QLocale::Script(i.key());
        }
    // Japanese mixes kanji with kana: any kana makes it Japanese.
    if (most == QLocale::HanScript && kana)
        most = QLocale::JapaneseScript;
    bool const named = appLocale.language() != QLocale::C && appLocale.language() != QLocale::AnyLanguage;
    if (most == QLocale::AnyScript)
        return named ? appLocale : QLocale(QLocale::English);
    if (named && appLocale.script() == most)
        return appLocale;
    // Reached when the app's language is written in another script or is unnamed: a Russian app
    // reads Latin text as English, while a French one has already returned its own locale.
    if (most == QLocale::LatinScript)
        return QLocale(QLocale::English);
    // The language that the script is most written in, from the locale
    // data's likely subtags.
    return QLocale(QLocale::AnyLanguage, most, QLocale::AnyTerritory);
}

}
