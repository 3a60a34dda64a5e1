// SPDX-License-Identifier: MIT
#include "book/Catalog.h"

namespace Catalog {

QStringList const& pictureNames()
{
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
    return pictureNames().contains(name, Qt::CaseSensitive);
}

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
    p.remove(QStringLiteral("Icon"), Qt::CaseSensitive);
    return p;
}

bool isItemName(QString const& name)
{
    return name.endsWith(QStringLiteral("Icon")) && isPicture(name.chopped(4));
}

QList<Category> const& categories()
{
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

std::optional<Category> category(QString const& name)
{
    for (auto const& c : categories())
        if (c.name == name)
            return c;
    return std::nullopt;
}

QList<ColourArt> const& colours()
{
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

std::optional<ColourArt> colour(QString const& key)
{
    for (auto const& c : colours())
        if (c.key == key)
            return c;
    return std::nullopt;
}

}
