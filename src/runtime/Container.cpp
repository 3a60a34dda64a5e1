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

void Container::setChildrenPending()
{
    m_childrenPending = true;
    // What is on the stage is whole: pending children would otherwise be
    // made in the middle of a paint or a hit test.
    if (isOnStage())
        makeChildren();
}

void Container::runPending() const
{
    // The maker asks for the children too as it adds them; the mark goes
    // first, so it runs once. The object was made non-const by create().
    m_childrenPending = false;
    // NOTE: The maker's additions may drop the last other reference to us.
    auto self = weak_from_this().lock();
    const_cast<Container&>(*this).makePendingChildren();
}

void Container::makeAllChildren(DisplayObject& object)
{
    auto* c = dynamic_cast<Container*>(&object);
    if (!c)
        return;
    c->makeChildren();
    for (std::size_t i = 0; i < c->m_children.size(); ++i) {
        // NOTE: Copied, since a child's maker may change this list.
        DisplayObjectPtr child = c->m_children[i];
        makeAllChildren(*child);
    }
}

DisplayObjectPtr Container::childAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Container::indexOf(DisplayObject const* child) const
{
    makeChildren();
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

bool Container::refuses(DisplayObject const& child) const
{
    // A stage's root stays the root, and a container never goes below itself.
    if (child.m_rootOf)
        return true;
    auto const* asContainer = dynamic_cast<Container const*>(&child);
    return asContainer && asContainer->contains(this);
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
    if (!child || refuses(*child))
        return false;
    makeChildren();

    if (child->parent() == this) {
        setChildIndex(child, index);
        return true;
    }

    // The removal handlers below may drop every other reference to this
    // container; stay alive until the child is in.
    auto self = weak_from_this().lock();
    if (Container* old = child->parent()) {
        // Moving between two parents on the same stage is not leaving it.
        Stage* oldStage = old->stage();
        bool leaves = oldStage && oldStage != stage();
        child->invalidateBounds();
        old->m_children.erase(old->m_children.begin() + old->indexOf(child.get()));
        child->setParent(nullptr);
        if (leaves) {
            oldStage->objectLeaving(*child, *old);
            notifyRemovedFromStage(*child, *oldStage);
            // The handlers may have put the child somewhere else meanwhile,
            // or put this container below it.
            if (child->parent() || refuses(*child))
                return false;
        }
    }

    // Made whole before it joins: off the stage, what the makers add is
    // told with the rest of it, parents first, and nothing is made in the
    // middle of the measuring for the repaint.
    bool const joins = isOnStage();
    if (joins) {
        makeAllChildren(*child);
        // The makers ran app code, which may have put the child elsewhere.
        if (child->parent() || refuses(*child))
            return false;
    }
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, child);
    child->setParent(this);
    child->invalidateBounds();
    if (joins)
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
        s->objectLeaving(*child, *this);
        if (child->m_guardsUncovered)
            holdPresses();
        notifyRemovedFromStage(*child, *s);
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

void Container::setClipRect(std::optional<QRectF> rect)
{
    invalidate();
    m_clip = rect;
    invalidate();
}

QRectF Container::localBounds() const
{
    makeChildren();
    QRectF r = contentBounds();
    for (auto const& c : m_children)
        r = r.united(c->bounds());
    return r;
}

void Container::collectTold(DisplayObject& object, bool told, std::vector<DisplayObjectPtr>& out)
{
    if (object.m_toldOnStage == told)
        out.push_back(object.shared_from_this());
    if (auto* c = dynamic_cast<Container*>(&object))
        for (auto const& child : c->m_children)
            collectTold(*child, told, out);
}

void Container::notifyRemovedFromStage(DisplayObject& object, Stage const& stage)
{
    // Whatever left with the object is taken before any handler runs: the
    // handlers may change the tree. One that a handler takes out of the
    // departing branch has left all the same; one that a handler puts back
    // on the stage has not; one that a handler adds was never on it.
    std::vector<DisplayObjectPtr> left;
    collectTold(object, true, left);
    for (auto const& o : left) {
        if (!o->m_toldOnStage || o->isOnStage())
            continue;
        o->m_toldOnStage = false;
        o->m_leftStage = &stage;
        o->m_leftAtTick = stage.tickCount();
        o->leftStage();
        o->removedFromStage.emit();
    }
}

void Container::notifyAddedToStage(DisplayObject& object)
{
    // What joins has been made whole (see addChildAt), so the walk below
    // has no side effects to trip over.
    std::vector<DisplayObjectPtr> joined;
    collectTold(object, false, joined);
    for (auto const& o : joined) {
        if (o->m_toldOnStage || !o->isOnStage())
            continue;
        o->m_toldOnStage = true;
        // Taken off and put back in one frame (a screen rebuilt round it),
        // it has not arrived.
        Stage const* s = o->stage();
        bool const back = o->m_leftStage == s && o->m_leftAtTick == s->tickCount();
        if (o->m_guardedOnArrival && !back)
            o->holdPresses();
        o->addedToStage.emit();
    }
    // A clip that arrives plays from the next tick on.
    if (!joined.empty())
        if (Stage* s = object.stage())
            s->wake();
}

}
