// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/TextFormat.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace rt {

// The fonts that the app carries and the device's fonts, by the names the
// app uses for them.
class Fonts {
public:
    // Loads a font file from the resources and makes it known as `alias`
    // (for example "Comic Sans MS" for Comic Neue). Returns false if the
    // file cannot be loaded.
    static bool registerEmbedded(QString const& resource, QString const& alias);
    // The same, but the file is loaded only when it is first needed: when
    // its alias is asked for, or, for a letter fallback, when a text first
    // has a letter that its own face lacks. A face that no screen shows
    // then costs nothing.
    static void registerOnNeed(QString const& resource, QString const& alias);
    // A name that falls back to another alias wherever it is asked for.
    static void addSubstitution(QString const& name, QString const& alias);
    // The face used when a device font or an alias is missing.
    static void setFallback(QString const& alias);
    // Carried faces (aliases) that every font tries, in this order, for the
    // letters its own face lacks: other scripts, emoji. What none of them
    // has is left to the device's fallback (CJK).
    static void setLetterFallbacks(QStringList const& aliases);

    // The real family of a carried font; the fallback's for an unknown alias.
    static QString embeddedFamily(QString const& alias);
    // The device family of that name (letter case ignored), or the carried
    // fallback when the device has none.
    static QString deviceFamily(QString const& name);
    static QString family(QString const& name, FontSource source);

    // A QFont for a text format, sized in pixels: its face first, then the
    // letter fallbacks.
    static QFont font(TextFormat const& format, FontSource source);
    // Loads the letter fallbacks still waiting if `text` has a letter that
    // the face of `format` lacks. Returns whether it loaded any: a font made
    // before then leaves them out and must be made again.
    static bool coverLetters(QStringView text, TextFormat const& format, FontSource source);
};

}
