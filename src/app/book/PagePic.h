// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"
#include "runtime/Container.h"

#include <cstddef>
#include <functional>
#include <memory>

// A page of the book: child 0 its background, child 1 its text item, and
// from 2 up its pictures, bottom to top (the topmost is the last selected).
// Made holding its background alone; its maker places it at (10, 88).
class PagePic : public rt::Container {
public:
    static std::shared_ptr<PagePic> create();

    // Where a page read from a book file makes its items from, the first
    // time they are wanted: the first `count` children of its element, for
    // the editor or for the reader.
    struct ItemSource {
        std::shared_ptr<xml::Element const> element;
        std::size_t count { 0 };
        bool forEditing { false };
    };
    // `maker` makes the items from `source`, which the page keeps until
    // they are made, so that what would be made can be known without
    // making it. The items are made the first time anything asks for the
    // page's children, changes them, measures the page or shows it; a long
    // book has most of its pages never shown. Items still to be made from
    // an earlier source are made first.
    void setItemSource(ItemSource source, std::function<void(rt::Container&)> maker);
    // The source while the items are still to be made; nullptr otherwise.
    ItemSource const* pendingItemSource() const { return childrenPending() && m_source.element ? &m_source : nullptr; }

    // Gives back the items made from the source, to be made from it again
    // when next wanted: a page read, not edited, that has gone out of sight
    // need not hold hundreds of pictures. Only a page off the stage whose
    // children are still just what was made folds; returns whether it did.
    bool foldItems();

private:
    PagePic() = default;
    void makePendingChildren() override;

    ItemSource m_source;
    std::function<void(rt::Container&)> m_maker;
    // What made the items of a page for reading, kept to make them again
    // after a fold, and the children before and after it made them.
    std::function<void(rt::Container&)> m_remaker;
    int m_firstMade { 0 };
    int m_madeEnd { 0 };
};

using PagePicPtr = std::shared_ptr<PagePic>;
