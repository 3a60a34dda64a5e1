// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Clip.h"
#include "runtime/PerspectivePicture.h"
#include "runtime/TextField.h"

#include <QPointF>
#include <QRectF>
#include <array>

// The book-opening clip: 41 frames in which the front cover of a book in one
// colour swings open about its spine, towards the viewer and to the left.
// Frames 1 to 11 take the closed book from the cover preview, where it lay,
// to where it opens, while the screen behind it becomes the next screen's;
// part 1, the cover's outside, turns in frames 12 to 25 and part 2, its
// inside, in frames 26 to 41, each held in three key poses with no
// in-between. The book opens onto the next screen's own book: the page
// editor's spread for the edit clips, the reader's open book of the colour
// for the read clips, at the very place where that screen shows it. Twelve
// clips share this motion; they differ in their art alone.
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
    static constexpr int LastClosedFrame = 11;

    // How one side's clips are drawn, in the clip's coordinates.
    struct Book {
        QPointF spreadAt;    // where the next screen shows its open book
        double splitX;       // in the spread's art: where the left page ends
        bool backdrop;       // the page editor's background behind it
        double gutterX;      // where the cover is hinged
        double shiftX;       // of the right page while the cover turns
        double coverScale;   // of the preview's cover art, once closed
        QPointF closedAt;    // the closed cover art's corner from frame 11
        QRectF outside;      // part 1's picture about its origin
        QRectF inside;       // part 2's picture about its origin
    };
    static Book const& bookFor(bool forReading);
    // The spine's width in the cover art, left of the hinge.
    static constexpr double SpineWidth = 55;
    // The closed book's scale and place (its cover art's corner) at a
    // frame: from the preview's at frame 1 to `closedAt` at frame 11.
    static double closedScaleAt(Book const& b, int frame);
    // How far the right page lies from the next screen's place at a frame.
    static double pageShiftAt(Book const& b, int frame);
    static QPointF closedPlaceAt(Book const& b, int frame);

    // Null for a key outside the six.
    static std::shared_ptr<OpeningClip> create(QString const& colourKey, bool forReading);
    // Registers the twelve clips under their names in the art library.
    static void registerAll();

    // The title and author name on the cover, laid out as the preview
    // showed them; set by the caller when it makes the clip.
    void showCover(QString const& title, QString const& author);

    QString const& colourKey() const { return m_key; }
    bool isForReading() const { return m_reading; }
    // The turning part shown now (1 or 2), or 0.
    int partShown() const;
    std::shared_ptr<rt::PerspectivePicture> const& part(int n) const { return n == 1 ? m_part1 : m_part2; }
    // The closed book (cover art with its title and author lines).
    std::shared_ptr<rt::Container> const& closedBook() const { return m_closed; }
    std::shared_ptr<rt::Container> const& rightPage() const { return m_rightPage; }
    std::shared_ptr<rt::Container> const& spine() const { return m_spine; }
    rt::DisplayObjectPtr const& backdrop() const { return m_backdrop; }
    std::shared_ptr<rt::TextField> const& titleLine() const { return m_lines->title; }
    std::shared_ptr<rt::TextField> const& authorLine() const { return m_lines->author; }

protected:
    void frameChanged(int frame) override;

private:
    OpeningClip(QString key, bool reading);
    QString m_key;
    bool m_reading;
    QString m_coverArt, m_spreadArt;
    rt::DisplayObjectPtr m_backdrop;
    std::shared_ptr<rt::Container> m_rightPage, m_leftPage, m_spine;
    rt::DisplayObjectPtr m_spread;
    std::shared_ptr<rt::Container> m_closed;
    // The cover's two lines, which the closed book shows and the turning
    // cover draws.
    struct CoverLines {
        std::shared_ptr<rt::TextField> title, author;
    };
    std::shared_ptr<CoverLines> m_lines { std::make_shared<CoverLines>() };
    std::shared_ptr<rt::PerspectivePicture> m_part1, m_part2;
    KeyPose const* m_pose { nullptr };
    std::shared_ptr<bool> m_lastPose { std::make_shared<bool>(false) };
};
