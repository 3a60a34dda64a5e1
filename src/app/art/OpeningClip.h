// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Clip.h"
#include "runtime/PerspectivePicture.h"

#include <array>

// The book-opening clip: 41 frames in which the front cover of a book in
// one colour swings open about its spine. Part 1, the cover's outside, shows
// in frames 12 to 25, part 2, its inside, in frames 26 to 41, each held in
// three key poses with no in-between. Twelve clips share it: an edit and a
// read clip for each colour key, differing in their art alone.
class OpeningClip : public rt::Clip {
public:
    static constexpr int Frames = 41;

    struct KeyPose {
        int part;      // 1 or 2
        int firstFrame;
        int lastFrame;
        double phi;    // degrees
        double a, b, c, d;
        double tx, ty, tz;
    };
    static std::array<KeyPose, 6> const& keyPoses();
    // The pose shown at a frame, or null before frame 12.
    static KeyPose const* poseAt(int frame);
    // The images of the part's unit axes and its origin, in the clip's
    // coordinates (z away from the viewer).
    static rt::PerspectivePicture::Pose poseOf(KeyPose const& k);
    static rt::PerspectivePicture::Perspective perspective();

    static std::shared_ptr<OpeningClip> create(QString const& colourKey, bool forReading);
    static void registerAll();

    QString const& colourKey() const { return m_key; }
    bool isForReading() const { return m_reading; }
    // The turning part shown now (1 or 2), or 0.
    int partShown() const;
    std::shared_ptr<rt::PerspectivePicture> const& part(int n) const { return n == 1 ? m_part1 : m_part2; }

protected:
    void frameChanged(int frame) override;

private:
    OpeningClip(QString key, bool reading);
    QString m_key;
    bool m_reading;
    std::shared_ptr<rt::PerspectivePicture> m_part1, m_part2;
    KeyPose const* m_pose { nullptr };
};
