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

}
