// SPDX-License-Identifier: MIT
#include "Icons/Items.h"

#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "book/Catalog.h"
#include "runtime/Art.h"

namespace Items {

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
    return p;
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
