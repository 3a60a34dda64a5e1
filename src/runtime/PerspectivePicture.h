// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"

#include <QTransform>
#include <QVector3D>
#include <functional>

namespace rt {

// A flat picture posed in 3D and seen in perspective: the art of a symbol,
// mapped by a projective transform. Drawn from its SVG at every paint (a few
// large pictures a frame), from either side, so a picture seen from behind
// shows mirrored.
class PerspectivePicture : public DisplayObject {
public:
    static std::shared_ptr<PerspectivePicture> create(QString const& artName);
    // A picture drawn by `paint` in its own coordinates, within `box`.
    using Painter = std::function<void(QPainter&)>;
    static std::shared_ptr<PerspectivePicture> create(QRectF const& box, Painter paint);

    // How the picture's plane lies: its origin and the images of its unit x
    // and y axes, in the parent's coordinates with z away from the viewer.
    struct Pose {
        QVector3D origin;
        QVector3D xAxis;
        QVector3D yAxis;
    };
    // The eye looks at `vanishingPoint` (parent coordinates, z = 0) from
    // `distance` in front of the screen plane.
    struct Perspective {
        QPointF vanishingPoint;
        double distance { 1000 };
    };

    void setPose(Pose const& pose, Perspective const& perspective);
    Pose pose() const { return m_pose; }
    // The projective map from the picture's coordinates to its parent's.
    QTransform projection() const { return m_projection; }
    static QTransform projectionOf(Pose const& pose, Perspective const& perspective);

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF) const override { return false; }
    void paintContent(QPainter&, QTransform const& toDevice) const override;

private:
    PerspectivePicture(QString artName, QRectF box, Painter paint);
    QString m_art;
    QRectF m_box;
    Painter m_paint;
    Pose m_pose;
    QTransform m_projection;
    bool m_posed { false };
};

}
