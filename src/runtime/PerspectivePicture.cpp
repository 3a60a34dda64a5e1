// SPDX-License-Identifier: MIT
#include "runtime/PerspectivePicture.h"

#include "runtime/Art.h"

#include <QPainter>
#include <array>

namespace rt {

std::shared_ptr<PerspectivePicture> PerspectivePicture::create(QString const& artName)
{
    QRectF box = artPlacement(artName);
    if (box.isEmpty())
        return nullptr;
    return std::shared_ptr<PerspectivePicture>(new PerspectivePicture(artName, box, {}));
}

std::shared_ptr<PerspectivePicture> PerspectivePicture::create(QRectF const& box, Painter paint)
{
    if (box.isEmpty() || !paint)
        return nullptr;
    return std::shared_ptr<PerspectivePicture>(new PerspectivePicture(QString(), box, std::move(paint)));
}

PerspectivePicture::PerspectivePicture(QString artName, QRectF box, Painter paint)
    : m_art(std::move(artName))
    , m_box(box)
    , m_paint(std::move(paint))
{
    setName(m_art);
}

QTransform PerspectivePicture::projectionOf(Pose const& pose, Perspective const& pers)
{
    // A point P = O + x·X + y·Y is seen from the eye E = (vx, vy, -d) on the
    // screen plane z = 0 at V + (P.xy - V)·d / (d + P.z). Written with
    // homogeneous coordinates this is one projective map of (x, y, 1).
    double d = pers.distance;
    double vx = pers.vanishingPoint.x(), vy = pers.vanishingPoint.y();
    auto row = [&](QVector3D const& a, double w) {
        // Screen numerators: (a.x - vx·w)·d + vx·(d·w + a.z) over (d·w + a.z).
        double wz = d * w + a.z();
        return std::array<double, 3> { (a.x() - vx * w) * d + vx * wz, (a.y() - vy * w) * d + vy * wz, wz };
    };
    auto rx = row(pose.xAxis, 0);
    auto ry = row(pose.yAxis, 0);
    auto ro = row(pose.origin, 1);
    // Normalise so that the origin's weight is 1.
    double s = ro[2] != 0 ? 1.0 / ro[2] : 1.0;
    return QTransform(rx[0] * s, rx[1] * s, rx[2] * s,
        ry[0] * s, ry[1] * s, ry[2] * s,
        ro[0] * s, ro[1] * s, ro[2] * s);
}

void PerspectivePicture::setPose(Pose const& pose, Perspective const& perspective)
{
    invalidate();
    m_pose = pose;
    m_projection = projectionOf(pose, perspective);
    m_posed = true;
    invalidate();
}

QRectF PerspectivePicture::contentBounds() const
{
    if (!m_posed)
        return {};
    // The box of the projected picture, in this object's own coordinates
    // (which are the parent's, but for this object's own transform).
    return m_projection.mapRect(m_box);
}

void PerspectivePicture::paintContent(QPainter& p, QTransform const& toDevice) const
{
    if (!m_posed)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(m_projection * toDevice);
    if (m_paint)
        m_paint(p);
    else
        paintArt(m_art, p);
    p.restore();
}

}
