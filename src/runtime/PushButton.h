// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

namespace rt {

// A button with up, over and down looks and a hit area. It shows its up look
// at rest, its over look while the pointer is over the hit area and its down
// look while pressed there; a release over the hit area after a press on it
// is a click (the `clicked` signal of DisplayObject). It takes no press in
// its first Stage::PressGuardMs on the stage.
class PushButton : public Container {
public:
    static std::shared_ptr<PushButton> create(DisplayObjectPtr up, DisplayObjectPtr overLook, DisplayObjectPtr downLook, DisplayObjectPtr hitArea);

    enum class Look { Up, Over, Down };
    Look look() const { return m_look; }
    DisplayObjectPtr lookObject(Look) const;
    DisplayObjectPtr hitArea() const { return m_hit; }

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF local) const override;
    void pointerInput(PointerPhase, QPointF local, Qt::KeyboardModifiers) override;

protected:
    PushButton() = default;
    AccessibleRole defaultAccessibleRole() const override { return AccessibleRole::Button; }
    // The words on its up look, each once (a shadowed label draws its
    // words twice).
    QString defaultAccessibleName() const override;
    void setLooks(DisplayObjectPtr up, DisplayObjectPtr overLook, DisplayObjectPtr downLook, DisplayObjectPtr hitArea);

private:
    void show(Look);
    DisplayObjectPtr m_up, m_over, m_down, m_hit;
    Look m_look { Look::Up };
    bool m_pressedHere { false };
};

}
