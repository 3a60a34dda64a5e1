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
    m_remaker = nullptr;
    setChildrenPending();
}

void PagePic::makePendingChildren()
{
    // Taken out first: the maker asks for the children as it adds them.
    auto maker = std::exchange(m_maker, nullptr);
    if (!maker)
        return;
    m_firstMade = numChildren();
    maker(*this);
    m_madeEnd = numChildren();
    // Items for editing change, and only the page holds what they became.
    if (!m_source.forEditing)
        m_remaker = std::move(maker);
}

bool PagePic::foldItems()
{
    if (childrenPending() || !m_remaker || isOnStage() || numChildren() != m_madeEnd)
        return false;
    // From the top down: each removal leaves the ones below in place.
    while (numChildren() > m_firstMade)
        removeChildAt(numChildren() - 1);
    m_maker = m_remaker;
    setChildrenPending();
    return true;
}
