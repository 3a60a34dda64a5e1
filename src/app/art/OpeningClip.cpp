// SPDX-License-Identifier: MIT
#include "art/OpeningClip.h"

#include "art/ArtCatalog.h"
#include "book/Catalog.h"
#include "runtime/Art.h"

#include <cmath>
#include <numbers>

std::array<OpeningClip::KeyPose, 6> const& OpeningClip::keyPoses()
{
    static std::array<KeyPose, 6> const table { {
        { 1, 12, 15, 21, 1, 0, 0, 1.129639, 201.950394, -86.699997, -0.537561 },
        { 1, 16, 20, 35, 1, 0, 0, 1.211655, 159.378754, -104.400002, -0.860364 },
        { 1, 21, 25, 53, 1, 0, 0, 1.303711, 68.952759, -126.800003, -1.197961 },
        { 2, 26, 30, -109, 1, -0.338974, 0, 1.463593, -2.783771, -51.549999, -2.080115 },
        { 2, 31, 35, -90, 1.018677, -0.298065, -0.062775, 1.477463, -59.750008, -52.049999, -0.549976 },
        { 2, 36, 41, -34, 0.754914, 0, -0.071167, 1.219238, -124.670105, -64.75, -10.400989 },
    } };
    return table;
}

OpeningClip::KeyPose const* OpeningClip::poseAt(int frame)
{
    for (auto const& k : keyPoses())
        if (frame >= k.firstFrame && frame <= k.lastFrame)
            return &k;
    return nullptr;
}

rt::PerspectivePicture::Pose OpeningClip::poseOf(KeyPose const& k)
{
    double phi = k.phi * std::numbers::pi / 180.0;
    double cs = std::cos(phi), sn = std::sin(phi);
    return {
        QVector3D(float(k.tx), float(k.ty), float(k.tz)),
        QVector3D(float(k.a * cs), float(k.b), float(-k.a * sn)),
        QVector3D(float(k.c * cs), float(k.d), float(-k.c * sn)),
    };
}

rt::PerspectivePicture::Perspective OpeningClip::perspective()
{
    // The eye stands in front of the clip's origin, near the middle of the
    // screen, far enough back that the turn reads as a cover swinging open
    // without the near edge ballooning.
    return { QPointF(0, 0), 1100 };
}

std::shared_ptr<OpeningClip> OpeningClip::create(QString const& colourKey, bool forReading)
{
    if (!Catalog::colour(colourKey))
        return nullptr;
    auto c = std::shared_ptr<OpeningClip>(new OpeningClip(colourKey, forReading));
    auto base = rt::Art::make(ArtCatalog::familyName(QStringLiteral("ClipBookBase"), colourKey));
    base->setPosition(-245, -255);
    c->addChild(base);
    c->m_part1 = rt::PerspectivePicture::create(ArtCatalog::familyName(QStringLiteral("ClipCoverOutside"), colourKey));
    c->m_part2 = rt::PerspectivePicture::create(ArtCatalog::familyName(QStringLiteral("ClipCoverInside"), colourKey));
    for (auto const& p : { c->m_part1, c->m_part2 })
        if (p) {
            p->setVisible(false);
            c->addChild(p);
        }
    c->frameChanged(1);
    return c;
}

OpeningClip::OpeningClip(QString key, bool reading)
    : rt::Clip(Frames)
    , m_key(std::move(key))
    , m_reading(reading)
{
}

int OpeningClip::partShown() const
{
    if (m_part1 && m_part1->isVisible())
        return 1;
    if (m_part2 && m_part2->isVisible())
        return 2;
    return 0;
}

void OpeningClip::frameChanged(int frame)
{
    // Key poses are held in steps: the parts change only when the pose does.
    KeyPose const* k = poseAt(frame);
    if (k == m_pose && frame != 1)
        return;
    m_pose = k;
    for (int n : { 1, 2 }) {
        auto const& p = part(n);
        if (!p)
            continue;
        bool shown = k && k->part == n;
        if (shown)
            p->setPose(poseOf(*k), perspective());
        p->setVisible(shown);
    }
}

void OpeningClip::registerAll()
{
    for (auto const& c : Catalog::colours()) {
        QString key = c.key;
        rt::Art::registerFactory(c.editClip, [key] { return create(key, false); });
        rt::Art::registerFactory(c.readClip, [key] { return create(key, true); });
    }
}
