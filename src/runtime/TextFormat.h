// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <Qt>

namespace rt {

// Where a text's font comes from: the fonts the app carries (looked up by
// the alias they were registered under), or the device's own fonts (looked
// up by family, falling back to the carried face when the device lacks it).
enum class FontSource { Embedded, Device };

struct TextFormat {
    QString font { QStringLiteral("Comic Sans MS") };
    double size { 12 }; // pixels
    bool bold { false };
    Qt::Alignment align { Qt::AlignLeft };
    QColor colour { Qt::black };
    double letterSpacing { 0 }; // pixels added after each character
    double lineHeight { 0 };    // pixels from one baseline to the next; 0: the font's own
    // Lines this share of the font's own line spacing apart (0.8: closer),
    // each line's top where the spacing puts it; 0: the font's own. Only
    // without a lineHeight.
    double lineSpacing { 0 };
};

// A paragraph in the format's alignment and line height, with no margins or
// indents: what a text field and a label lay out their text in.
QTextBlockFormat paragraphFormat(TextFormat const& format);

}
