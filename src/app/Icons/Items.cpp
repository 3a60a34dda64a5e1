// SPDX-License-Identifier: MIT
#include "Icons/Items.h"

#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "book/Catalog.h"
#include "runtime/Art.h"

#include <string>
#include <unordered_map>

namespace Items {

// Maps between item names and display objects, with Catalog as the list of known pictures. An
// editable item comes from makeItem and a picture that only shows from makeReadOnlyPicture, while
// itemKindOf only classifies an element name, so a caller can judge it before anything is built.
// iconNameOf goes the other way, from an object to its name. Unknown names and foreign objects
// give null, None or an empty string.
rt::DisplayObjectPtr makeItem(QString const& iconName)
{
    if (iconName == QStringLiteral("Text"))
        return Text::create();
    if (Catalog::isItemName(iconName))
        return PictureIcon::create(Catalog::pictureOfItem(iconName));
    return nullptr;
}

rt::DisplayObjectPtr makeReadOnlyPicture(QString const& picture)
{
    if (!Catalog::isPicture(picture))
        return nullptr;
    auto p = rt::Art::make(picture);
    // Read-only pictures show, and take no input.
    p->setMouseEnabled(false);
    p->setAccessibleRole(rt::AccessibleRole::Graphic);
    p->setAccessibleName(Catalog::shownPicture(picture));
    return p;
}

ItemKind itemKindOf(std::string_view elementName, bool forEditing)
{
    if (elementName == "Text")
        return { ItemKind::TextItem, {} };
    // The names a saved book is made of, looked up without a conversion;
    // no picture name holds "Icon", so cutting it from "DogIcon" gives "Dog"
    // in both modes.
    static std::unordered_map<std::string, QString> const itemNames = [] {
        // Built on the first call and kept: each key is a full item name, each value the bare
        // picture, so "DogIcon" finds "Dog".
        std::unordered_map<std::string, QString> m;
        for (auto const& p : Catalog::pictureNames())
            m.emplace(Catalog::itemName(p).toStdString(), p);
        return m;
    }();
    if (auto it = itemNames.find(std::string(elementName)); it != itemNames.end())
        return { ItemKind::Picture, it->second };
    // Editing accepts exact item names only. Reading goes on to the looser rule, under which a
    // bare "Dog" also counts as the picture "Dog".
    if (forEditing)
        return {};
    QString const picture = Catalog::pictureOfItem(QString::fromUtf8(elementName.data(), static_cast<qsizetype>(elementName.size())));
    if (Catalog::isPicture(picture))
        return { ItemKind::Picture, picture };
    return {};
}

QString iconNameOf(rt::DisplayObject const& item)
{
    if (auto* t = dynamic_cast<Text const*>(&item))
        return t->iconName();
    if (auto* p = dynamic_cast<PictureIcon const*>(&item))
        return p->iconName();
    return {};
}

}
