// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

// fablewick-book's options, one table for its two programs: the one that
// reads `info` through the book format alone and the one with the app
// inside, which does everything else.
struct ToolOptions {
    QCommandLineOption const help { { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Shows the usage.") };
    QCommandLineOption const version { QStringLiteral("version"), QStringLiteral("Shows the version.") };
    QCommandLineOption const mode { QStringLiteral("mode"), QStringLiteral("info: read for editing or for the reader."), QStringLiteral("cover|read") };
    QCommandLineOption const png { QStringLiteral("png"), QStringLiteral("export: PNG files into a folder.") };
    QCommandLineOption const scale { QStringLiteral("scale"), QStringLiteral("export --png: times the screen's size."), QStringLiteral("N") };
    QCommandLineOption const screen { QStringLiteral("screen"), QStringLiteral("export to PDF or PNG: the reader's buttons too.") };
    QCommandLineOption const lang { QStringLiteral("lang"), QStringLiteral("export to EPUB or HTML: the book's language."), QStringLiteral("CODE") };

    void addTo(QCommandLineParser& parser) const
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (auto const& o : { help, version, mode, png, scale, screen, lang })
            parser.addOption(o);
    }
    bool exportOptions(QCommandLineParser const& parser) const { return parser.isSet(png) || parser.isSet(scale) || parser.isSet(screen) || parser.isSet(lang); }
};
