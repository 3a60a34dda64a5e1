// SPDX-License-Identifier: MIT
#include "art/OpeningClip.h"

#include "art/ArtCatalog.h"
#include "book/Catalog.h"
#include "runtime/Art.h"

#include <algorithm>

std::array<OpeningClip::KeyPose, 6> const& OpeningClip::keyPoses()
{
    // clang-format off
    static std::array<KeyPose, 6> const table { {
        { 1, 12, 15,   21, 1,        0,         0,         1.129639,  201.950394,  -86.699997,  -0.537561,
          { 0.93358, 0, -0.358368 },             { 0, 1.129639, 0 } },
        { 1, 16, 20,   35, 1,        0,         0,         1.211655,  159.378754, -104.400002,  -0.860364,
          { 0.819152, 0, -0.573576 },            { 0, 1.211655, 0 } },
        { 1, 21, 25,   53, 1,        0,         0,         1.303711,   68.952759, -126.800003,  -1.197961,
          { 0.601815, 0, -0.798636 },            { 0, 1.303711, 0 } },
        { 2, 26, 30, -109, 1,        -0.338974, 0,         1.463593,   -2.783771,  -51.549999,  -2.080115,
          { -0.325568, -0.338974, 0.945518 },    { 0, 1.463593, 0 } },
        { 2, 31, 35,  -90, 1.018677, -0.298065, -0.062775, 1.477463,  -59.750008,  -52.049999,  -0.549976,
          { 0, -0.298065, 1.018677 },            { 0, 1.477463, -0.062775 } },
        { 2, 36, 41,  -34, 0.754914, 0,         -0.071167, 1.219238, -124.670105,  -64.75,     -10.400989,
          { 0.625852, 0, 0.422142 },             { -0.059, 1.219238, -0.039796 } },
    } };
    // clang-format on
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
    auto v = [](std::array<double, 3> const& a) { return QVector3D(float(a[0]), float(a[1]), float(a[2])); };
    return { QVector3D(float(k.tx), float(k.ty), float(k.tz)), v(k.xAxis), v(k.yAxis) };
}

rt::PerspectivePicture::Perspective OpeningClip::perspective()
{
    // The eye stands level with the middle of the book, a little to the
    // right of the plane in which the cover stands edge-on at frames 31 to
    // 35 (x = -59.75), so that the cover shows there as the thin sliver of
    // its edge. 1200 pixels in front of the screen the perspective is strong
    // enough for the cover's free edge to grow as it swings towards the
    // viewer, and weak enough that it does not balloon past the screen.
    return { QPointF(-52, -20), 1200 };
}

QRectF OpeningClip::placementOf(QString const& family)
{
    if (family == QStringLiteral("ClipCoverOutside"))
        return OutsidePlacement;
    if (family == QStringLiteral("ClipCoverInside"))
        return InsidePlacement;
    return {};
}

QPointF OpeningClip::bookPlaceAt(int frame)
{
    if (frame >= LastClosedFrame)
        return BookAt;
    double t = std::clamp((frame - 1) / double(LastClosedFrame - 1), 0.0, 1.0);
    // Ease in and out, so that the book leaves the preview's place gently
    // and settles before its cover starts to turn.
    double s = t * t * (3 - 2 * t);
    return PreviewAt + (BookAt - PreviewAt) * s;
}

std::shared_ptr<OpeningClip> OpeningClip::create(QString const& colourKey, bool forReading)
{
    if (!Catalog::colour(colourKey))
        return nullptr;
    auto c = std::shared_ptr<OpeningClip>(new OpeningClip(colourKey, forReading));
    QString const outside = ArtCatalog::familyName(QStringLiteral("ClipCoverOutside"), colourKey);
    QString const inside = ArtCatalog::familyName(QStringLiteral("ClipCoverInside"), colourKey);

    // The closed book is the base with the cover's outside lying flat on it,
    // right of the spine: together they look like the preview's cover art.
    // The flat cover is no turning part; it goes when part 1 takes over.
    c->m_book = rt::Art::make(ArtCatalog::familyName(QStringLiteral("ClipBookBase"), colourKey));
    c->m_book->setMouseEnabled(false);
    c->addChild(c->m_book);
    c->m_flatCover = rt::Art::make(outside);
    c->m_flatCover->setMouseEnabled(false);
    c->addChild(c->m_flatCover);

    c->m_part1 = rt::PerspectivePicture::create(outside);
    c->m_part2 = rt::PerspectivePicture::create(inside);
    for (auto const& p : { c->m_part1, c->m_part2 })
        if (p) {
            p->setVisible(false);
            p->setMouseEnabled(false);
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
    QPointF at = bookPlaceAt(frame);
    m_book->setPosition(at.x(), at.y());
    // The flat cover's art lies right of the spine; its placement puts the
    // art's corner at the placement's corner, not at the symbol's origin.
    m_flatCover->setPosition(at.x() + SpineWidth - OutsidePlacement.x(), at.y() - OutsidePlacement.y());
    KeyPose const* k = poseAt(frame);
    m_flatCover->setVisible(!k);
    // Key poses are held: a part is posed again only when the pose changes,
    // so a held pose costs no repaint.
    bool changed = k != m_pose;
    m_pose = k;
    for (int n : { 1, 2 }) {
        auto const& p = part(n);
        if (!p)
            continue;
        bool shown = k && k->part == n;
        if (shown && changed)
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
