// SPDX-License-Identifier: MIT
#include "runtime/Container.h"

#include "runtime/Stage.h"

#include <algorithm>

namespace rt {

Container::~Container()
{
    for (auto& c : m_children)
        c->setParent(nullptr);
}

DisplayObjectPtr Container::childAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Container::indexOf(DisplayObject const* child) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

bool Container::contains(DisplayObject const* object) const
{
    for (DisplayObject const* o = object; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

bool Container::addChild(DisplayObjectPtr child)
{
    if (!child)
        return false;
    int top = numChildren();
    if (child->parent() == this)
        top -= 1;
    return addChildAt(std::move(child), top);
}

bool Container::addChildAt(DisplayObjectPtr child, int index)
{
    if (!child)
        return false;
    auto* asContainer = dynamic_cast<Container*>(child.get());
    if (asContainer && asContainer->contains(this))
        return false;

    if (child->parent() == this) {
        setChildIndex(child, index);
        return true;
    }

    bool wasOnStage = child->isOnStage();
    if (Container* old = child->parent()) {
        // Moving between two parents on the same stage is not leaving it.
        Stage* oldStage = old->stage();
        Stage* newStage = stage();
        int i = old->indexOf(child.get());
        child->invalidateBounds();
        old->m_children.erase(old->m_children.begin() + i);
        child->setParent(nullptr);
        if (oldStage && oldStage != newStage) {
            oldStage->objectLeaving(*child);
            notifyRemovedFromStage(*child);
            wasOnStage = false;
        }
        // A handler may have put the child somewhere else meanwhile.
        if (child->parent())
            return false;
    }

    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, child);
    child->setParent(this);
    child->invalidateBounds();
    if (!wasOnStage && child->isOnStage())
        notifyAddedToStage(*child);
    return true;
}

bool Container::removeChild(DisplayObjectPtr const& child)
{
    int i = indexOf(child.get());
    if (i < 0)
        return false;
    removeChildAt(i);
    return true;
}

DisplayObjectPtr Container::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    // NOTE: We hold the child so it survives its removal notifications.
    DisplayObjectPtr child = m_children[static_cast<size_t>(index)];
    child->invalidateBounds();
    Stage* s = stage();
    m_children.erase(m_children.begin() + index);
    child->setParent(nullptr);
    if (s) {
        s->objectLeaving(*child);
        notifyRemovedFromStage(*child);
    }
    return child;
}

void Container::setChildIndex(DisplayObjectPtr const& child, int index)
{
    int from = indexOf(child.get());
    if (from < 0)
        return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index)
        return;
    DisplayObjectPtr keep = m_children[static_cast<size_t>(from)];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, keep);
    keep->invalidateBounds();
}

QRectF Container::localBounds() const
{
    QRectF r = contentBounds();
    for (auto const& c : m_children)
        r = r.united(c->bounds());
    return r;
}

void Container::notifyRemovedFromStage(DisplayObject& object)
{
    // The object first, then what lies below it; every list is read afresh,
    // since handlers may change the tree.
    auto keep = object.shared_from_this();
    object.removedFromStage.emit();
    if (auto* c = dynamic_cast<Container*>(&object)) {
        auto snapshot = c->m_children;
        for (auto& child : snapshot)
            if (child->parent() == c && !child->isOnStage())
                notifyRemovedFromStage(*child);
    }
}

void Container::notifyAddedToStage(DisplayObject& object)
{
    auto keep = object.shared_from_this();
    object.addedToStage.emit();
    if (auto* c = dynamic_cast<Container*>(&object)) {
        auto snapshot = c->m_children;
        for (auto& child : snapshot)
            if (child->parent() == c && child->isOnStage())
                notifyAddedToStage(*child);
    }
}

}
