// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <memory>

namespace rt {

class DisplayObject;

// A pointer event as it bubbles from the deepest hit object to its ancestors.
struct PointerEvent {
    QPointF stagePos;                      // in stage (1024×600) coordinates
    std::shared_ptr<DisplayObject> target; // the deepest object hit
    int pointerId { 0 };
};

// Two fingers on the screen, as they pinch and twist: how far apart they are
// and how they are turned, both against where they first landed.
struct GestureEvent {
    enum class Phase { Begin, Update, End };
    Phase phase { Phase::Begin };
    QPointF centre;   // between the fingers, in stage coordinates
    double scale { 1 };    // the fingers' distance over their first distance
    double rotation { 0 }; // degrees, clockwise, since the fingers landed
    std::shared_ptr<DisplayObject> target; // what the first finger pressed
};

}
