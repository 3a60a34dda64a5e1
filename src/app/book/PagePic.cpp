// SPDX-License-Identifier: MIT
#include "book/PagePic.h"

#include "runtime/Art.h"

std::shared_ptr<PagePic> PagePic::create()
{
    auto page = std::shared_ptr<PagePic>(new PagePic);
    page->setName(QStringLiteral("PagePic"));
    page->addChild(rt::Art::make(QStringLiteral("PageBgImg")));
    return page;
}

void PagePic::setItemSource(ItemSource source, std::function<void(rt::Container&)> maker)
{
    m_source = std::move(source);
    setChildMaker(std::move(maker));
}
