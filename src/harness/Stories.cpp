// SPDX-License-Identifier: MIT
#include "harness/Stories.h"

namespace Stories {

namespace {

QString lines(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("Line %1").arg(i);
    return out.join(u'\n');
}

QString repeated(QString const& piece, qsizetype length)
{
    QString out;
    // Only whole copies are added, measured in UTF-16 units: the 41-unit sock sentence fits five
    // times into 210, which makes 205, and make() pads the last five with "!". The piece must not
    // be empty, or the loop would never end.
    while (out.size() + piece.size() <= length)
        out += piece;
    return out;
}

std::vector<Story> make()
{
    return {
        { QStringLiteral("one-line"), QStringLiteral("Once upon a time there was a dragon.") },
        { QStringLiteral("10-lines"), lines(10) },
        { QStringLiteral("14-lines"), lines(14) },
        { QStringLiteral("30-lines"), lines(30) },
        { QStringLiteral("210-chars"), repeated(QStringLiteral("The little dragon found a warm red sock. "), 210).leftJustified(210, u'!') },
        { QStringLiteral("long-word"), repeated(QStringLiteral("Abracadabra"), 198) },
        { QStringLiteral("cjk"), repeated(QStringLiteral("从前有一只小龙，它找到了一只红袜子。"), 180) },
        { QStringLiteral("emoji"), repeated(QStringLiteral("\U0001F409\U0001F9E6\U0001F600\U0001F44D\U0001F3FD "), 66).trimmed() },
        { QStringLiteral("rtl"), repeated(QStringLiteral("\u05E4\u05E2\u05DD \u05D0\u05D7\u05EA \u05D4\u05D9\u05D4 \u05D3\u05E8\u05E7\u05D5\u05DF \u05E7\u05D8\u05DF.\n"
                                                             "\u0643\u0627\u0646 \u064A\u0627 \u0645\u0627 \u0643\u0627\u0646 \u062A\u0646\u064A\u0646 \u0635\u063A\u064A\u0631.\n"),
                                         200).trimmed() },
    };
}

}

std::vector<Story> const& all()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static std::vector<Story> const stories = make();
    return stories;
}

QString text(QString const& name)
{
    // Names must match exactly, case included; the first match is returned as a copy.
    for (auto const& s : all())
        if (s.name == name)
            return s.text;
    return {};
}

}
