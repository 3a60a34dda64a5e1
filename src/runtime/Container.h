// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace rt {

// A display object with an ordered list of children, index 0 at the bottom.
// A child added here leaves its old parent first; a child already here moves
// to the top. Children that leave the stage with a removal are told so
// synchronously, inside the removal.
//
// A kind of container may make its children on first demand (see
// setChildrenPending): then nothing is made until something asks for its
// children, changes them, measures it or puts it on a stage.
class Container : public DisplayObject {
public:
    static std::shared_ptr<Container> create() { return std::shared_ptr<Container>(new Container); }
    ~Container() override;

    int numChildren() const
    {
        makeChildren();
        return static_cast<int>(m_children.size());
    }
    DisplayObjectPtr childAt(int index) const;
    int indexOf(DisplayObject const* child) const;
    int indexOf(DisplayObjectPtr const& child) const { return indexOf(child.get()); }
    // Whether `object` is this container or lies anywhere below it.
    bool contains(DisplayObject const* object) const;
    bool contains(DisplayObjectPtr const& object) const { return contains(object.get()); }

    // Adds on top. Returns false (and changes nothing) when that would make
    // a cycle or when `child` is the root of a stage.
    bool addChild(DisplayObjectPtr child);
    // Inserts at `index` (clamped into 0…numChildren()).
    bool addChildAt(DisplayObjectPtr child, int index);
    bool removeChild(DisplayObjectPtr const& child);
    DisplayObjectPtr removeChildAt(int index);
    void setChildIndex(DisplayObjectPtr const& child, int index);

    std::vector<DisplayObjectPtr> const& children() const
    {
        makeChildren();
        return m_children;
    }

    // Whether children are still to be made (see setChildrenPending).
    bool childrenPending() const { return m_childrenPending; }

    QRectF localBounds() const override;

    // Children are drawn only inside this rectangle of the container's own
    // coordinates; none (the default) draws them whole. Drawing alone: hits
    // and bounds ignore it.
    void setClipRect(std::optional<QRectF> rect);
    std::optional<QRectF> const& clipRect() const { return m_clip; }

    // Whether the pointer can reach this container's children.
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool e) { m_mouseChildren = e; }

    // A screen that holds the keys while it is on top (a dialog of the
    // app's own): Tab goes round the tab stops inside it alone, and keys
    // that nothing focused takes go to it.
    bool isFocusScope() const { return m_focusScope; }
    void setFocusScope(bool scope) { m_focusScope = scope; }
    // Tab goes round the children by their place on the screen (rows from
    // the top, left to right within a row) instead of their stacking
    // order, which a screen may keep for reasons of its own.
    bool tabsInReadingOrder() const { return m_readingOrder; }
    void setTabsInReadingOrder(bool on) { m_readingOrder = on; }

    // Whether a screen reader reads the children in the order that the
    // container holds them (numbered hints), rather than by where they lie.
    bool readsInOrder() const { return m_readsInOrder; }
    void setReadsInOrder(bool inOrder) { m_readsInOrder = inOrder; }

protected:
    Container() = default;

    // For kinds of container that are many and mostly never looked at, like
    // the pages of a long book: makePendingChildren() adds the children,
    // once, the first time they are asked for, after the ones there already.
    // On the stage, it runs at once. What was pending before is made first.
    void setChildrenPending();
    virtual void makePendingChildren() { }
    void makeChildren() const
    {
        if (m_childrenPending) [[unlikely]]
            runPending();
    }

private:
    std::optional<QRectF> m_clip;
    friend class Stage;
    bool refuses(DisplayObject const& child) const;
    void runPending() const;
    // Makes what is pending in the object and everything below it.
    static void makeAllChildren(DisplayObject& object);
    // The object and everything below it, parents before their children,
    // whose last word from the stage was `told` (joined, or left).
    static void collectTold(DisplayObject& object, bool told, std::vector<DisplayObjectPtr>& out);
    static void notifyRemovedFromStage(DisplayObject& object, Stage const& stage);
    static void notifyAddedToStage(DisplayObject& object);

    std::vector<DisplayObjectPtr> m_children;
    // Making children is not a change that anyone can see, so the const
    // accessors may do it.
    mutable bool m_childrenPending { false };
    bool m_mouseChildren { true };
    bool m_readsInOrder { false };
    bool m_focusScope { false };
    bool m_readingOrder { false };
};

using ContainerPtr = std::shared_ptr<Container>;

}
