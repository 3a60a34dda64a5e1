// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The closed tables of the book: the 36 pictures with their naming rule, the
// six categories of the picture bar, and the six colour keys with their art.
namespace Catalog {

// The 36 picture names, in alphabetical order.
QStringList const& pictureNames();
bool isPicture(QString const& name);
// A picture's name in words, as people say it ("Videogame" -> "Video
// game"): the name itself where the two agree.
QString pictureLabel(QString const& picture);

// "Dog" -> "DogIcon" (the picture item's class and iconName), "DogBtn".
QString itemName(QString const& picture);
QString buttonName(QString const& picture);
// The picture of an item name: every "Icon" cut out ("DogIcon" -> "Dog").
QString pictureOfItem(QString const& itemName);
// Whether `name` is one of the 36 item names.
bool isItemName(QString const& name);

struct Category {
    QString name;         // "Animals"
    QStringList pictures; // left slot to right slot
};
// The six categories in the right bar's order, top to bottom.
QList<Category> const& categories();
// The category of exactly that name (letter case counts), if any.
std::optional<Category> category(QString const& name);

// What a person is shown or told of a picture, a category or a colour key,
// in the language in use ("Dog" -> "Hund"); the book keeps the name itself.
QString shownPicture(QString const& picture);
QString shownCategory(QString const& category);
QString shownColour(QString const& key);

// The art of one colour key.
struct ColourArt {
    QString key;       // "blue"
    QString box;       // BlueBox
    QString cover;     // Bluebookcover
    QString editClip;  // bookopen
    QString readClip;  // readbookopen
    QString pageArt;   // Openbookread
};
// The six keys in the cover form's order, left to right.
QList<ColourArt> const& colours();
// The art of exactly that key ("Blue" is no key).
std::optional<ColourArt> colour(QString const& key);

}
