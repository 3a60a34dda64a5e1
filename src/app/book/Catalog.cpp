// SPDX-License-Identifier: MIT
#include "book/Catalog.h"

#include <QCoreApplication>

namespace Catalog {

namespace {

// The names as the translations know them; the tables below keep them as
// the book file stores them.
[[maybe_unused]] char const* const shownNames[] = {
    QT_TRANSLATE_NOOP("Catalog", "Airplane"), QT_TRANSLATE_NOOP("Catalog", "Beach"), QT_TRANSLATE_NOOP("Catalog", "Bear"),
    QT_TRANSLATE_NOOP("Catalog", "Bike"), QT_TRANSLATE_NOOP("Catalog", "Boy"), QT_TRANSLATE_NOOP("Catalog", "Building"),
    QT_TRANSLATE_NOOP("Catalog", "Car"), QT_TRANSLATE_NOOP("Catalog", "Cat"), QT_TRANSLATE_NOOP("Catalog", "Circle"),
    QT_TRANSLATE_NOOP("Catalog", "Computer"), QT_TRANSLATE_NOOP("Catalog", "Curve"), QT_TRANSLATE_NOOP("Catalog", "Dog"),
    QT_TRANSLATE_NOOP("Catalog", "Dragon"), QT_TRANSLATE_NOOP("Catalog", "Fish"), QT_TRANSLATE_NOOP("Catalog", "Girl"),
    QT_TRANSLATE_NOOP("Catalog", "Laser"), QT_TRANSLATE_NOOP("Catalog", "Line"), QT_TRANSLATE_NOOP("Catalog", "Lion"),
    QT_TRANSLATE_NOOP("Catalog", "Mountain"), QT_TRANSLATE_NOOP("Catalog", "Music"), QT_TRANSLATE_NOOP("Catalog", "Police"),
    QT_TRANSLATE_NOOP("Catalog", "Polystar"), QT_TRANSLATE_NOOP("Catalog", "Rocket"), QT_TRANSLATE_NOOP("Catalog", "Santa"),
    QT_TRANSLATE_NOOP("Catalog", "Skateboard"), QT_TRANSLATE_NOOP("Catalog", "Sky"), QT_TRANSLATE_NOOP("Catalog", "Soccer"),
    QT_TRANSLATE_NOOP("Catalog", "Square"), QT_TRANSLATE_NOOP("Catalog", "Sun"), QT_TRANSLATE_NOOP("Catalog", "Supergirl"),
    QT_TRANSLATE_NOOP("Catalog", "Superman"), QT_TRANSLATE_NOOP("Catalog", "Sword"), QT_TRANSLATE_NOOP("Catalog", "Tree"),
    QT_TRANSLATE_NOOP("Catalog", "Triangle"), QT_TRANSLATE_NOOP("Catalog", "Unicorn"), QT_TRANSLATE_NOOP("Catalog", "Videogame"),
    QT_TRANSLATE_NOOP("Catalog", "Technology"), QT_TRANSLATE_NOOP("Catalog", "Animals"), QT_TRANSLATE_NOOP("Catalog", "People"),
    QT_TRANSLATE_NOOP("Catalog", "Toys"), QT_TRANSLATE_NOOP("Catalog", "Scenery"), QT_TRANSLATE_NOOP("Catalog", "Other"),
    QT_TRANSLATE_NOOP("Catalog", "Blue"), QT_TRANSLATE_NOOP("Catalog", "Green"), QT_TRANSLATE_NOOP("Catalog", "Pink"),
    QT_TRANSLATE_NOOP("Catalog", "Red"), QT_TRANSLATE_NOOP("Catalog", "Yellow"), QT_TRANSLATE_NOOP("Catalog", "Rainbow"),
};

// The stored name is itself the key of the translation, under the same "Catalog" context as the
// table above. A name with no translation comes back unchanged, so a new name must be added to
// that table for translators to see it.
QString shown(QString const& name)
{
    return QCoreApplication::translate("Catalog", name.toUtf8().constData());
}

}

QString shownPicture(QString const& picture)
{
    return shown(picture);
}

QString shownCategory(QString const& category)
{
    return shown(category);
}

QString shownColour(QString const& key)
{
    // Colour keys are stored in lower case but the translations know them capitalised: "blue"
    // becomes "Blue" before the lookup. An empty key stays empty.
    return shown(key.left(1).toUpper() + key.mid(1));
}

QStringList const& pictureNames()
{
    // Built on the first call and kept until exit, so the returned reference may be held. The
    // names are what the book file stores: renaming one would make isPicture() refuse it in books
    // already saved.
    static QStringList const names {
        "Airplane", "Beach", "Bear", "Bike", "Boy", "Building", "Car", "Cat", "Circle",
        "Computer", "Curve", "Dog", "Dragon", "Fish", "Girl", "Laser", "Line", "Lion",
        "Mountain", "Music", "Police", "Polystar", "Rocket", "Santa", "Skateboard", "Sky",
        "Soccer", "Square", "Sun", "Supergirl", "Superman", "Sword", "Tree", "Triangle",
        "Unicorn", "Videogame"
    };
    return names;
}

bool isPicture(QString const& name)
{
    // The match is exact: "Dog" is a picture, "dog" is not.
    return pictureNames().contains(name, Qt::CaseSensitive);
}

// For display only. The result must not go back into isPicture() or itemName(), which work on the
// stored names; a name without a special label is returned as given, known or not.
QString pictureLabel(QString const& picture)
{
    // The stored names are one word each: one is two words, and one names
    // a shape after the tool that drew it.
    if (picture == QStringLiteral("Videogame"))
        return QStringLiteral("Video game");
    if (picture == QStringLiteral("Polystar"))
        return QStringLiteral("Star");
    return picture;
}

QString itemName(QString const& picture)
{
    return picture + QStringLiteral("Icon");
}

QString buttonName(QString const& picture)
{
    return picture + QStringLiteral("Btn");
}

QString pictureOfItem(QString const& name)
{
    QString p = name;
    // Takes out "Icon" wherever it occurs, not just at the end, and does not check what remains.
    // As no picture's name contains "Icon", "DogIcon" gives "Dog"; a name without it passes
    // through unchanged. Use isItemName() first where the name may be foreign.
    p.remove(QStringLiteral("Icon"), Qt::CaseSensitive);
    return p;
}

bool isItemName(QString const& name)
{
    // The suffix is tested first, so there are at least the four characters of "Icon" to chop.
    // "DogIcon" leaves "Dog" and passes; "Icon" alone leaves an empty name, which is no picture.
    return name.endsWith(QStringLiteral("Icon")) && isPicture(name.chopped(4));
}

QList<Category> const& categories()
{
    // Each of the 36 names in pictureNames() stands in exactly one category, six to each. A new
    // picture has to be entered in both lists, and here under the same spelling.
    static QList<Category> const table {
        { "Technology", { "Music", "Car", "Airplane", "Videogame", "Rocket", "Computer" } },
        { "Animals", { "Dog", "Cat", "Lion", "Dragon", "Fish", "Unicorn" } },
        { "People", { "Police", "Boy", "Girl", "Superman", "Supergirl", "Santa" } },
        { "Toys", { "Bear", "Skateboard", "Soccer", "Bike", "Laser", "Sword" } },
        { "Scenery", { "Tree", "Mountain", "Building", "Sun", "Beach", "Sky" } },
        { "Other", { "Circle", "Triangle", "Square", "Polystar", "Line", "Curve" } },
    };
    return table;
}

// Compares with the stored English name, not the one shownCategory() gives, and returns a copy; an
// unknown name gives nullopt.
std::optional<Category> category(QString const& name)
{
    for (auto const& c : categories())
        if (c.name == name)
            return c;
    return std::nullopt;
}

QList<ColourArt> const& colours()
{
    // The art names are written out because they follow no single rule: blue's have no colour
    // prefix ("bookopen"), where green's do ("greenbookopen"). Values are assigned by position, so
    // their order must match the members of ColourArt.
    static QList<ColourArt> const table {
        { "blue", "BlueBox", "Bluebookcover", "bookopen", "readbookopen", "Openbookread" },
        { "green", "GreenBox", "Greenbookcover", "greenbookopen", "greenreadbookopen", "greenOpenbookread" },
        { "pink", "PinkBox", "Pinkbookcover", "pinkbookopen", "pinkreadbookopen", "pinkOpenbookread" },
        { "red", "RedBox", "Redbookcover", "redbookopen", "redreadbookopen", "redOpenbookread" },
        { "yellow", "YellowBox", "Yellowbookcover", "yellowbookopen", "yellowreadbookopen", "yellowOpenbookread" },
        { "rainbow", "RainbowBox", "Rainbowbookcover", "rainbowbookopen", "rainbowreadbookopen", "rainbowOpenbookread" },
    };
    return table;
}

// Keys match exactly, in lower case: "Blue" finds nothing. Callers have to handle nullopt for a
// colour outside the table.
std::optional<ColourArt> colour(QString const& key)
{
    for (auto const& c : colours())
        if (c.key == key)
            return c;
    return std::nullopt;
}

}
