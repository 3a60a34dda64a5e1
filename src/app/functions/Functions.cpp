// SPDX-License-Identifier: MIT
#include "functions/Functions.h"

#include "runtime/Art.h"

#include <QElapsedTimer>
#include <vector>

void Functions::removeAllChildren(rt::Container& container)
{
    int count = container.numChildren();
    if (count <= 1)
        return;
    // NOTE: A removal handler may shorten the list meanwhile; an index past
    // its end removes nothing.
    for (int i = count - 1; i >= 1; --i)
        container.removeChildAt(i);
}

void Functions::removeEverything(rt::Container& container)
{
    // A removal handler that keeps adding children would never let this
    // end; no handler of ours does, but bound the work all the same.
    for (int guard = 0; container.numChildren() > 0 && guard < 1'000'000; ++guard)
        container.removeChildAt(0);
}

int Functions::warmArt(rt::DisplayObject const& tree, QTransform const& device, int from, double budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    int at = 0;
    std::vector<rt::DisplayObject const*> todo { &tree };
    while (!todo.empty()) {
        auto const* o = todo.back();
        todo.pop_back();
        if (!o->isVisible())
            continue;
        if (auto const* art = dynamic_cast<rt::ArtSymbol const*>(o)) {
            if (at++ < from)
                continue;
            if (clock.nsecsElapsed() / 1e6 >= budgetMs)
                return at - 1;
            // The transform from the symbol's parent to the device, with the
            // tree's top at the stage's origin.
            QTransform const toTop = o->parent() ? o->parent()->stageTransform() : QTransform();
            art->prepare(toTop * device);
        } else if (auto const* c = dynamic_cast<rt::Container const*>(o)) {
            for (int i = c->numChildren() - 1; i >= 0; --i)
                todo.push_back(c->childAt(i).get());
        }
    }
    return -1;
}
