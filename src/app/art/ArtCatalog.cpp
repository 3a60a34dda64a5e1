// SPDX-License-Identifier: MIT
#include "art/ArtCatalog.h"

#include "book/Catalog.h"
#include "runtime/Art.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace ArtCatalog {

namespace {

// The family files are drawn in blue with these four colours.
QStringList const blueKeys { "#2f6fd6", "#1d4ea3", "#8fb8f5", "#dce9fd" };

// Maps a colour key to its four colours, one tab-separated row each. If the file can't be opened
// the map is empty, and a key listed twice keeps its last row.
QHash<QString, QStringList> palettes()
{
    QHash<QString, QStringList> out;
    QFile f(QStringLiteral(":/art/colours.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Empty fields are dropped, so columns may be lined up with several tabs.
        QStringList cols = line.split(u'\t', Qt::SkipEmptyParts);
        // A row counts only with a key and exactly four colours; just the first colour is checked
        // for its '#'.
        if (cols.size() == 5 && cols[1].startsWith(u'#'))
            out.insert(cols[0], cols.mid(1));
    }
    return out;
}

rt::ArtDefinition family(QString const& file, QString const& key, QHash<QString, QStringList> const& pal)
{
    rt::ArtDefinition d;
    // For "BookCover" and "green" this tries :/art/green/BookCover.svg, then falls back to
    // :/art/BookCover.svg.
    QString own = QStringLiteral(":/art/%1/%2.svg").arg(key, file);
    d.resource = QFile::exists(own) ? own : QStringLiteral(":/art/%1.svg").arg(file);
    // Colours pair with blueKeys by position, whichever drawing was chosen; equal pairs are left
    // out, and a key without a row gets none.
    if (auto it = pal.find(key); it != pal.end())
        for (int i = 0; i < 4 && i < it->size(); ++i)
            if (blueKeys[i].compare((*it)[i], Qt::CaseInsensitive) != 0)
                d.colours.append({ blueKeys[i], (*it)[i] });
    return d;
}

}

QString familyName(QString const& fam, QString const& key)
{
    return fam + u'_' + key;
}

void registerAll()
{
    // With PictureSize 96 the box runs from -48 to 48 both ways.
    for (QString const& p : Catalog::pictureNames())
        rt::Art::define(p, { QStringLiteral(":/pictures/%1.svg").arg(p), QRectF(-PictureSize / 2, -PictureSize / 2, PictureSize, PictureSize), {} });

    auto pal = palettes();
    for (auto const& c : Catalog::colours()) {
        rt::Art::define(c.box, family(QStringLiteral("ColourBox"), c.key, pal));
        rt::Art::define(c.cover, family(QStringLiteral("BookCover"), c.key, pal));
        rt::Art::define(c.pageArt, family(QStringLiteral("OpenBook"), c.key, pal));
    }
}

}
