// SPDX-License-Identifier: MIT
#include "runtime/TextFormat.h"

namespace rt {

// Builds a Qt paragraph format from a text format: centring wins over right, and anything else is
// left.
QTextBlockFormat paragraphFormat(TextFormat const& format)
{
    QTextBlockFormat f;
    if (format.align & Qt::AlignHCenter)
        f.setAlignment(Qt::AlignHCenter);
    else if (format.align & Qt::AlignRight)
        f.setAlignment(Qt::AlignRight);
    else
        f.setAlignment(Qt::AlignLeft);
    f.setTopMargin(0);
    f.setBottomMargin(0);
    f.setLeftMargin(0);
    f.setRightMargin(0);
    f.setIndent(0);
    f.setTextIndent(0);
    // A fixed lineHeight in pixels wins; otherwise lineSpacing becomes a percentage, so 0.8 gives
    // 80. With both at 0, Qt's default stays.
    if (format.lineHeight > 0)
        f.setLineHeight(format.lineHeight, QTextBlockFormat::FixedHeight);
    else if (format.lineSpacing > 0)
        f.setLineHeight(format.lineSpacing * 100, QTextBlockFormat::ProportionalHeight);
    return f;
}

}
