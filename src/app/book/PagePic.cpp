// SPDX-License-Identifier: MIT
#include "book/PagePic.h"

#include "runtime/Art.h"

#include <utility>

std::shared_ptr<PagePic> PagePic::create()
{
    auto page = std::shared_ptr<PagePic>(new PagePic);
    page->setName(QStringLiteral("PagePic"));
    page->addChild(rt::Art::make(QStringLiteral("PageBgImg")));
    return page;
}

void PagePic::setItemSource(ItemSource source, std::function<void(rt::Container&)> maker)
{
    makeChildren();
    m_source = std::move(source);
    m_maker = std::move(maker);
    setChildrenPending();
}

void PagePic::makePendingChildren()
{
    // Taken out first: the maker asks for the children as it adds them.
    auto maker = std::exchange(m_maker, nullptr);
    if (maker)
        maker(*this);
}
