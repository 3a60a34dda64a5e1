// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Clip.h"
#include "runtime/PerspectivePicture.h"

#include <QPointF>
#include <QRectF>
#include <array>

// The book-opening clip: 41 frames in which the front cover of a book in one
// colour swings open about its spine, towards the viewer and to the left.
// Frames 1 to 11 show the closed book gliding from where the cover preview
// showed it to where it opens; part 1, the cover's outside, turns in frames
// 12 to 25 and part 2, its inside, in frames 26 to 41, each held in three
// key poses with no in-between. Twelve clips share this motion, an edit and
// a read clip for each colour key; they differ in their art alone.
//
// The clip neither stops nor reports its end: its caller watches
// currentFrame() against totalFrames() on every tick.
class OpeningClip : public rt::Clip {
public:
    static constexpr int Frames = 41;

    // Where both callers put the clip's origin, on a screen at the origin.
    static constexpr QPointF PlacedAt { 517, 328 };

    // A key pose as authored: in the part's plane the linear map
    // u = a·x + c·y, v = b·x + d·y, then a turn by phi about the vertical axis
    // through the part's origin (positive brings the +x side towards the
    // viewer), then the origin moved to (tx, ty, tz). `xAxis` and `yAxis`
    // are the images of the part's unit axes as the clip stores them, to six
    // decimals; they are what is drawn, so that every clip moves exactly
    // alike to the last digit.
    struct KeyPose {
        int part; // 1 or 2
        int firstFrame;
        int lastFrame;
        double phi; // degrees
        double a, b, c, d;
        double tx, ty, tz;
        std::array<double, 3> xAxis;
        std::array<double, 3> yAxis;
    };
    static std::array<KeyPose, 6> const& keyPoses();
    // The key pose held at a frame, or null for frames 1 to 11 (and any
    // number outside 1…41).
    static KeyPose const* poseAt(int frame);
    // The pose in the clip's coordinates (z away from the viewer).
    static rt::PerspectivePicture::Pose poseOf(KeyPose const& k);
    // How the clip is seen: the eye's foot on the screen plane and its
    // distance in front of it.
    static rt::PerspectivePicture::Perspective perspective();

    // Where each turning part's picture lies about the part's origin: the
    // art's own 435 × 510 box, placed so that the part's hinge edge stays
    // on the spine of the book underneath through the turn.
    static constexpr QRectF OutsidePlacement { -211, -176, 435, 510 };
    static constexpr QRectF InsidePlacement { -305, -192, 435, 510 };
    // The placement of a clip piece's family ("ClipCoverOutside"); empty,
    // the art's own box, for the others.
    static QRectF placementOf(QString const& family);
    // The book under the cover (spine and first page) while the cover turns,
    // and where the cover preview showed the closed book, both as the
    // top-left corner of the art in the clip's coordinates. The spine's
    // right edge, where the cover is hinged, lies on the clip's origin, and
    // so on the page editor's gutter.
    static constexpr QPointF BookAt { -55, -266 };
    static constexpr QPointF PreviewAt { 53 - PlacedAt.x(), 44 - PlacedAt.y() };
    static constexpr double SpineWidth = 55;
    static constexpr int LastClosedFrame = 11;
    // Where the closed book's art lies at a frame: gliding from PreviewAt at
    // frame 1 to BookAt at frame 11, and resting there afterwards.
    static QPointF bookPlaceAt(int frame);

    // Null for a key outside the six.
    static std::shared_ptr<OpeningClip> create(QString const& colourKey, bool forReading);
    // Registers the twelve clips under their names in the art library.
    static void registerAll();

    QString const& colourKey() const { return m_key; }
    bool isForReading() const { return m_reading; }
    // The turning part shown now (1 or 2), or 0.
    int partShown() const;
    std::shared_ptr<rt::PerspectivePicture> const& part(int n) const { return n == 1 ? m_part1 : m_part2; }
    rt::DisplayObjectPtr const& book() const { return m_book; }
    rt::DisplayObjectPtr const& flatCover() const { return m_flatCover; }

protected:
    void frameChanged(int frame) override;

private:
    OpeningClip(QString key, bool reading);
    QString m_key;
    bool m_reading;
    rt::DisplayObjectPtr m_book;
    rt::DisplayObjectPtr m_flatCover;
    std::shared_ptr<rt::PerspectivePicture> m_part1, m_part2;
    KeyPose const* m_pose { nullptr };
};
