// SPDX-License-Identifier: MIT
#include "art/OpeningClip.h"

#include "art/CoverLayout.h"
#include "book/Catalog.h"
#include "runtime/Art.h"

#include <QPainter>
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

OpeningClip::Book const& OpeningClip::bookFor(bool forReading)
{
    // Sizes and places found so that the turning cover stays on the screen
    // in every frame (the test checks it), hinged on the page editor's
    // gutter at 515 to 520. Part 1's box is the cover art right of the spine
    // at `coverScale`, its left edge on the gutter in the first pose. Part
    // 2's right edge lies on the gutter in the last pose, and its box
    // reaches past the page above and below: only what lies on the left
    // page is drawn.
    constexpr double scale = 0.76;
    constexpr double gutterX = 0.5;
    auto const& first = keyPoses()[0];
    auto const& last = keyPoses()[5];
    double const hinge = (gutterX - first.tx) / first.xAxis[0];
    QRectF const outside(hinge, -132, 435 * scale, 510 * scale);
    QRectF const inside((gutterX - last.tx) / last.xAxis[0] - 320, -169, 320, 336);
    // The closed cover lies where part 1 first shows, hinged alike.
    QRectF const shown = rt::PerspectivePicture::projectionOf(poseOf(first), perspective()).mapRect(outside);
    QPointF const closedAt(gutterX - SpineWidth * scale, shown.center().y() - 255 * scale);
    // The page editor's spread lies at (10, 88) on the screen; the left
    // page ends at 508 in its art.
    static Book const edit { QPointF(10, 88) - PlacedAt, 508, true, gutterX, 0, scale, closedAt, outside, inside };
    // The reader's open book lies at (508, 307), its gutter line at 52 in
    // its art, 43 right of the page editor's: the turning poses keep to the
    // page editor's gutter, and the right page moves over as the cover
    // comes down.
    static Book const read { QPointF(508, 307) - PlacedAt, 52, false, gutterX, 52 - 9 - gutterX, scale, closedAt, outside, inside };
    return forReading ? read : edit;
}

namespace {

// How far the clip is through its arrival (frames 1 to 11) and its landing
// (frames 30 to 36), from 0 to 1.
double arrival(int frame)
{
    return std::clamp((frame - 1) / double(OpeningClip::LastClosedFrame - 1), 0.0, 1.0);
}
double landing(int frame)
{
    return std::clamp((frame - 30) / 6.0, 0.0, 1.0);
}
// Eased in and out, so that what moves leaves gently and settles.
double eased(double t)
{
    return t * t * (3 - 2 * t);
}

}

double OpeningClip::pageShiftAt(Book const& b, int frame)
{
    return -b.shiftX * (1 - eased(landing(frame)));
}

double OpeningClip::closedScaleAt(Book const& b, int frame)
{
    return 1 + (b.coverScale - 1) * eased(arrival(frame));
}

QPointF OpeningClip::closedPlaceAt(Book const& b, int frame)
{
    // The book leaves the preview's place gently and settles before its
    // cover starts to turn.
    QPointF const preview = CoverLayout::ArtAt - PlacedAt;
    return preview + (b.closedAt - preview) * eased(arrival(frame));
}

namespace {

// The art of `art` with its origin at `at` and scaled by `scale`, drawn
// only inside `clip` (the clip's coordinates).
std::shared_ptr<rt::Container> artCutTo(QString const& art, QPointF at, double scale, QRectF clip)
{
    auto c = rt::Container::create();
    c->setMouseEnabled(false);
    c->setClipRect(clip);
    auto a = rt::Art::make(art);
    a->setMouseEnabled(false);
    a->setPosition(at.x(), at.y());
    a->setScale(scale);
    c->addChild(a);
    return c;
}

}

std::shared_ptr<OpeningClip> OpeningClip::create(QString const& colourKey, bool forReading)
{
    auto colour = Catalog::colour(colourKey);
    if (!colour)
        return nullptr;
    auto c = std::shared_ptr<OpeningClip>(new OpeningClip(colourKey, forReading));
    Book const& b = bookFor(forReading);
    c->m_coverArt = colour->cover;
    c->m_spreadArt = forReading ? colour->pageArt : QStringLiteral("PageBgImg");
    QRectF const spreadBox = rt::artPlacement(c->m_spreadArt);
    QRectF const cover = rt::artPlacement(c->m_coverArt);

    // The next screen, as it will show: the page editor's background (the
    // reader has none of its own), and the open book in two halves, the
    // right one first, the left one where the cover comes to rest.
    if (b.backdrop) {
        c->m_backdrop = rt::Art::make(QStringLiteral("PageEditorBG"));
        c->m_backdrop->setPosition(-2 - PlacedAt.x(), -PlacedAt.y());
        c->m_backdrop->setMouseEnabled(false);
        c->addChild(c->m_backdrop);
    }
    QRectF const left(spreadBox.left(), spreadBox.top(), b.splitX - spreadBox.left(), spreadBox.height());
    QRectF const right(b.splitX, spreadBox.top(), spreadBox.right() - b.splitX, spreadBox.height());
    c->m_rightPage = artCutTo(c->m_spreadArt, b.spreadAt, 1, right.translated(b.spreadAt));
    c->m_leftPage = artCutTo(c->m_spreadArt, b.spreadAt, 1, left.translated(b.spreadAt));
    c->m_spread = rt::Art::make(c->m_spreadArt);
    c->m_spread->setMouseEnabled(false);
    c->m_spread->setPosition(b.spreadAt.x(), b.spreadAt.y());
    QRectF const spine(cover.left(), cover.top(), SpineWidth, cover.height());
    c->m_spine = artCutTo(c->m_coverArt, b.closedAt, b.coverScale, QRectF(b.closedAt, spine.size() * b.coverScale));
    for (auto const& piece : { rt::DisplayObjectPtr(c->m_rightPage), rt::DisplayObjectPtr(c->m_leftPage), c->m_spread, rt::DisplayObjectPtr(c->m_spine) })
        c->addChild(piece);

    // The closed book: the preview's cover art, with its lines once the
    // caller gives them.
    c->m_closed = rt::Container::create();
    c->m_closed->setMouseEnabled(false);
    auto art = rt::Art::make(c->m_coverArt);
    art->setMouseEnabled(false);
    c->m_closed->addChild(art);
    c->addChild(c->m_closed);

    // Part 1: the cover art right of the spine, with the title and author
    // drawn on it as on the preview.
    auto lines = c->m_lines;
    QRectF const front(cover.left() + SpineWidth, cover.top(), cover.width() - SpineWidth, cover.height());
    c->m_part1 = rt::PerspectivePicture::create(b.outside, [art = c->m_coverArt, b, front, lines](QPainter& p) {
        p.translate(b.outside.topLeft());
        p.scale(b.coverScale, b.coverScale);
        p.translate(-front.topLeft());
        p.save();
        p.setClipRect(front, Qt::IntersectClip);
        rt::paintArt(art, p);
        p.restore();
        for (auto const& line : { lines->title, lines->author }) {
            if (!line)
                continue;
            p.save();
            p.translate(line->position());
            line->paintContent(p, p.transform());
            p.restore();
        }
    });
    // Part 2: the cover's inside, drawn so that in its last pose it shows
    // exactly the left page of the next screen where it lies on it; from
    // there on the open book is whole and the cover's last pose cannot be
    // told from the page beneath.
    QTransform const toPart = rt::PerspectivePicture::projectionOf(poseOf(keyPoses()[5]), perspective()).inverted();
    auto lastPose = c->m_lastPose;
    c->m_part2 = rt::PerspectivePicture::create(b.inside, [art = c->m_spreadArt, b, left, toPart, lastPose](QPainter& p) {
        // In the last pose the cover lies on the left page as that very
        // page: the spread beneath shows it to the pixel already, and drawing
        // it again would only darken the edges where the art's layers meet
        // the cover's outline.
        if (*lastPose)
            return;
        p.setClipRect(b.inside, Qt::IntersectClip);
        p.setTransform(QTransform::fromTranslate(b.spreadAt.x(), b.spreadAt.y()) * toPart, true);
        p.setClipRect(left, Qt::IntersectClip);
        rt::paintArt(art, p);
    });
    for (auto const& part : { c->m_part1, c->m_part2 }) {
        part->setVisible(false);
        part->setMouseEnabled(false);
        c->addChild(part);
    }
    c->frameChanged(1);
    return c;
}

void OpeningClip::showCover(QString const& title, QString const& author)
{
    auto const& lines = m_lines;
    for (auto const& old : { lines->title, lines->author })
        if (old)
            m_closed->removeChild(old);
    // In the cover art's coordinates, as the preview places them about the
    // art's corner.
    lines->title = CoverLayout::titleLine(title);
    lines->author = CoverLayout::authorLine(author);
    for (auto const& line : { lines->title, lines->author }) {
        line->setPosition(line->x() - CoverLayout::ArtAt.x(), line->y() - CoverLayout::ArtAt.y());
        line->setMouseEnabled(false);
        m_closed->addChild(line);
    }
    if (m_part1)
        m_part1->invalidate();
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
    Book const& b = bookFor(m_reading);
    // Frames 1 to 11: the closed book glides and shrinks from the preview
    // to where it opens while the next screen fades in behind it.
    bool const closed = frame <= LastClosedFrame;
    double const arriving = arrival(frame);
    QPointF at = closedPlaceAt(b, frame);
    m_closed->setPosition(at.x(), at.y());
    m_closed->setScale(closedScaleAt(b, frame));
    m_closed->setVisible(closed);
    if (m_backdrop)
        m_backdrop->setAlpha(arriving);
    m_rightPage->setAlpha(arriving);
    m_rightPage->setPosition(pageShiftAt(b, frame), 0);
    // The spine keeps to the right page's edge as the page slides over.
    m_spine->setPosition(pageShiftAt(b, frame) + b.shiftX, 0);
    // Frames 31 to 35, while the cover stands on its edge: the left page
    // comes in under it and the spine goes; from frame 36 on the book is
    // the next screen's, whole.
    double const landed = landing(frame);
    bool const whole = frame >= 36;
    m_rightPage->setVisible(!whole);
    m_leftPage->setVisible(!whole && landed > 0);
    m_leftPage->setAlpha(landed);
    m_spread->setVisible(whole);
    m_spine->setVisible(!closed && !whole);
    m_spine->setAlpha(1 - landed);

    KeyPose const* k = poseAt(frame);
    // Key poses are held: a part is posed again only when the pose changes,
    // so a held pose costs no repaint.
    bool changed = k != m_pose;
    m_pose = k;
    *m_lastPose = k == &keyPoses()[5];
    for (int n : { 1, 2 }) {
        auto const& p = part(n);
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
