// SPDX-License-Identifier: MIT
#include "toolbar/BottomBar.h"

#include "book/Catalog.h"
#include "functions/Functions.h"
#include "runtime/Art.h"
#include "toolbar/PictureBtn.h"

// Builds a scaled background and puts the buttons of one category on it, replacing them at each
// change of category. The setup runs background first, since the bar's scale comes from its size,
// and then fills in "Animals".
std::shared_ptr<BottomBar> BottomBar::create()
{
    auto b = std::shared_ptr<BottomBar>(new BottomBar);
    b->setName(QStringLiteral("BottomBar"));
    b->initializeUI();
    return b;
}

void BottomBar::initializeUI()
{
    auto bg = rt::Art::make(QStringLiteral("Bottomscroll"));
    bg->setPosition(WIDTH / 2, 0);
    addChild(bg);
    QRectF own = bg->bounds();
    // Art without a size would mean dividing by zero, so the scale is then left alone. A
    // background 512 wide would give 1024 / 512 = 2, which applies to the buttons too.
    if (own.width() > 0 && own.height() > 0) {
        setScaleX(WIDTH / own.width());
        setScaleY(HEIGHT / own.height());
    }
    changeIcons(QStringLiteral("Animals"));
}

void BottomBar::clearBar()
{
    Functions::removeAllChildren(*this);
}

void BottomBar::changeIcons(QString const& name)
{
    clearBar();
    if (name == QStringLiteral("Technology"))
        cateTechnology();
    else if (name == QStringLiteral("Animals"))
        cateAnimals();
    else if (name == QStringLiteral("People"))
        catePeople();
    else if (name == QStringLiteral("Toys"))
        cateToys();
    else if (name == QStringLiteral("Scenery"))
        cateScenery();
    else if (name == QStringLiteral("Other"))
        cateOther();
}

void BottomBar::addCategory(QString const& name)
{
    auto c = Catalog::category(name);
    if (!c)
        return;
    // Ends at the sixth slot or the category's last picture, whichever comes first; four pictures
    // would leave two slots empty.
    for (int i = 0; i < 6 && i < c->pictures.size(); ++i) {
        auto b = PictureBtn::create(c->pictures[i]);
        b->setPosition(Slots[static_cast<size_t>(i)].x(), Slots[static_cast<size_t>(i)].y());
        addChild(b);
    }
}
