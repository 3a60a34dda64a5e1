// SPDX-License-Identifier: MIT
#include "runtime/Art.h"

#include "runtime/ArtWarmer.h"
#include "runtime/ColourGlyphs.h"
#include "runtime/Container.h"
#include "runtime/Stage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Bumped by Art::clearCaches(); a raster of an older generation is stale.
std::uint64_t rasterGeneration = 0;
int liveRasters = 0;
qint64 liveRasterBytes = 0;
std::uint64_t renderedRasters = 0;
// How many Art::KeepRasters are held.
int keepingRasters = 0;

// Art larger than this on the device is drawn from its SVG at each paint
// instead: one raster of it would cost more memory than it saves time.
constexpr qint64 MaxRasterPixels = qint64(4096) * 4096;
constexpr int MaxRasterSide = 8192;

// Art up to this size (its placement's larger side) gets a quick raster on
// its first view: the pictures, not the backdrops.
constexpr double MaxProxiedSide = 256;
// The proxy's scale: a picture's largest in the editor is about 3, so a
// first view is made by a downscale or a small upscale.
constexpr double ProxyScale = 2;
// The rough proxy's, for a first view past the frame's time: a sixteenth of
// the pixels, blurred when blown up, but every picture is there.
constexpr double RoughScale = 0.5;

// Whether two transforms have the same linear part, to rounding.
bool sameLinear(QTransform const& a, QTransform const& b)
{
    return std::abs(a.m11() - b.m11()) < 1e-6 && std::abs(a.m12() - b.m12()) < 1e-6
        && std::abs(a.m21() - b.m21()) < 1e-6 && std::abs(a.m22() - b.m22()) < 1e-6;
}

}

// One rendering of an art at one linear transform, in device pixels.
struct ArtRaster {
    explicit ArtRaster(QImage img)
        : image(std::move(img))
    {
        ++liveRasters;
        liveRasterBytes += image.sizeInBytes();
    }
    ~ArtRaster()
    {
        --liveRasters;
        liveRasterBytes -= image.sizeInBytes();
    }
    ArtRaster(ArtRaster const&) = delete;
    ArtRaster& operator=(ArtRaster const&) = delete;

    QImage const image;
    // Where the image's top-left corner lies relative to the transformed origin.
    QPoint offset;
    // Too large to keep as an image: drawn from the SVG instead.
    bool tooLarge { false };
    std::uint64_t generation { rasterGeneration };
};

namespace {

// The backdrops kept though no screen shows them: the screen's own and the
// one it came from, not every backdrop the app has shown. Each is a whole
// screen of pixels (2.4 MB at 1024x600); a screen an opening clip leads to
// has its backdrop rendered ahead during the clip.
constexpr std::size_t KeptBackdrops = 2;
std::vector<std::shared_ptr<ArtRaster const>>& keptBackdrops()
{
    static std::vector<std::shared_ptr<ArtRaster const>> kept;
    return kept;
}

void keepBackdrop(std::shared_ptr<ArtRaster const> const& r)
{
    auto& kept = keptBackdrops();
    std::erase(kept, r);
    kept.insert(kept.begin(), r);
    if (kept.size() > KeptBackdrops)
        kept.pop_back();
}

// Qt's PDF output paints the transparency of a gradient as opaque, so art
// with a translucent gradient stop cannot go into a PDF as vectors.
bool hasTranslucentGradient(QByteArray const& svg)
{
    static QRegularExpression const stopOpacity(QStringLiteral("stop-opacity\\s*[=:]\\s*[\"']?\\s*([0-9]*\\.?[0-9]+)"));
    QString const text = QString::fromUtf8(svg);
    for (auto it = stopOpacity.globalMatch(text); it.hasNext();)
        if (it.next().captured(1).toDouble() < 1)
            return true;
    return text.contains(QStringLiteral("stop-color=\"rgba"), Qt::CaseInsensitive);
}

// How much finer than the page such art is rendered for print: 288 pixels
// to the inch on a page of 96.
constexpr double PrintOversample = 3;

// A raster carried in the data file: a header of whole numbers, then the
// image's lines as they lie in memory. The scale and the placement it was
// rendered at are in the header, so that neither a data file older than
// the scales here nor another art drawn from the same SVG takes it.
struct CarriedHeader {
    char magic[4];
    qint32 scaleMilli;
    qint32 placementMilli[4];
    qint32 format;
    qint32 width;
    qint32 height;
    qint32 offsetX;
    qint32 offsetY;
    qint32 bytesPerLine;
};
constexpr char CarriedMagic[4] = { 'F', 'W', 'R', '1' };

qint32 milli(double scale)
{
    return static_cast<qint32>(std::lround(scale * 1000));
}

void placementInMilli(QRectF const& placement, qint32 (&out)[4])
{
    out[0] = milli(placement.x());
    out[1] = milli(placement.y());
    out[2] = milli(placement.width());
    out[3] = milli(placement.height());
}

QByteArray carriedForm(QImage const& image, QPoint offset, double scale, QRectF const& placement)
{
    CarriedHeader h {};
    std::memcpy(h.magic, CarriedMagic, sizeof h.magic);
    h.scaleMilli = milli(scale);
    placementInMilli(placement, h.placementMilli);
    h.format = image.isNull() ? QImage::Format_Invalid : image.format();
    h.width = image.width();
    h.height = image.height();
    h.offsetX = offset.x();
    h.offsetY = offset.y();
    h.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
    QByteArray out(reinterpret_cast<char const*>(&h), sizeof h);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<char const*>(image.constScanLine(y)), image.bytesPerLine());
    return out;
}

}

// The parsed art of one symbol, shared by every symbol of that name.
class SvgArt {
public:
    // `carried`: where the data file may hold this art's first-view
    // rasters rendered ahead, without their extension; empty if nowhere.
    SvgArt(QByteArray const& svg, QRectF placement, QString carried = {})
        : m_renderer(svg)
        , m_printsAsVectors(!hasTranslucentGradient(svg))
        , m_carried(std::move(carried))
    {
        m_placement = placement.isEmpty() ? m_renderer.viewBoxF() : placement;
    }

    bool printsAsVectors() const { return m_printsAsVectors; }

    // The art for a PDF page under `linear`, finer than the page by
    // PrintOversample. Kept until another transform is asked for, so that
    // every page of a document draws the one image and the file holds it once.
    std::shared_ptr<ArtRaster const> printRaster(QTransform const& linear)
    {
        QTransform fine = linear * QTransform::fromScale(PrintOversample, PrintOversample);
        if (!m_print || m_printKey != fine) {
            m_print = rasterize(fine);
            m_printKey = fine;
        }
        return m_print;
    }

    bool isValid() const { return m_renderer.isValid(); }
    QRectF placement() const { return m_placement; }

    void render(QPainter& p) { m_renderer.render(&p, m_placement); }

    // Renders the art under `linear` (a transform without translation).
    std::shared_ptr<ArtRaster const> rasterize(QTransform const& linear)
    {
        QPoint offset;
        bool tooLarge = false;
        auto r = std::make_shared<ArtRaster>(image(linear, offset, tooLarge));
        r->offset = offset;
        r->tooLarge = tooLarge;
        if (!r->image.isNull())
            ++renderedRasters;
        return r;
    }

    // The upright raster that first views are made from, or null for art
    // too large to have one.
    std::shared_ptr<ArtRaster const> proxy()
    {
        if (!proxied())
            return nullptr;
        if (!hasProxy()) {
            m_proxy = carriedRaster(QStringLiteral(".proxy"), ProxyScale);
            if (!m_proxy)
                m_proxy = rasterize(QTransform::fromScale(ProxyScale, ProxyScale));
        }
        return m_proxy;
    }
    bool proxied() const { return std::max(m_placement.width(), m_placement.height()) <= MaxProxiedSide; }
    bool hasProxy() const { return m_proxy && m_proxy->generation == rasterGeneration; }
    bool hasRoughProxy() const { return m_rough && m_rough->generation == rasterGeneration; }
    // A coarse proxy, quick to make, for a first view that the frame has no
    // time left to make the proxy for.
    std::shared_ptr<ArtRaster const> roughProxy()
    {
        if (!proxied())
            return nullptr;
        if (!m_rough || m_rough->generation != rasterGeneration) {
            m_rough = carriedRaster(QStringLiteral(".rough"), RoughScale);
            if (!m_rough)
                m_rough = rasterize(QTransform::fromScale(RoughScale, RoughScale));
        }
        return m_rough;
    }

    // The rasters that the data file carries for this art, rendered as the
    // app renders them: a picture's proxy and rough one, as proxy() and
    // roughProxy() make them, or a backdrop at scale 1, as shared() does.
    QList<QPair<QString, QByteArray>> firstViewForms()
    {
        QList<QPair<QString, QByteArray>> forms;
        auto add = [&](QString const& suffix, double scale) {
            auto const r = rasterize(QTransform::fromScale(scale, scale));
            forms.append({ suffix, carriedForm(r->image, r->offset, scale, m_placement) });
        };
        if (isBackdrop()) {
            add(QStringLiteral(".whole"), 1);
        } else if (proxied()) {
            add(QStringLiteral(".proxy"), ProxyScale);
            add(QStringLiteral(".rough"), RoughScale);
        }
        return forms;
    }

    // Once no first view waits on them: a first view to come makes them again.
    void releaseProxies()
    {
        m_proxy.reset();
        m_rough.reset();
    }

    // Whether a raster for this linear transform is made.
    bool hasShared(QTransform const& linear) const
    {
        auto it = m_shared.find(keyOf(linear));
        if (it == m_shared.end())
            return false;
        auto r = it->second.lock();
        return r && r->generation == rasterGeneration;
    }

    // Rasters are shared by all symbols of this art at one linear
    // transform, for as long as any of them holds it: a book's pictures
    // take their scales and turns in steps, so a page often shows one art
    // turned alike more than once.
    std::shared_ptr<ArtRaster const> shared(QTransform const& linear)
    {
        auto& slot = m_shared[keyOf(linear)];
        auto r = slot.lock();
        if (!r || r->generation != rasterGeneration) {
            // A backdrop at the tablet's own scale is carried in the data
            // file: it costs the most to render, and a screen's first frame
            // or the work ahead of it would stall on it.
            if (isBackdrop() && sameLinear(linear, QTransform()))
                r = carriedRaster(QStringLiteral(".whole"), 1);
            if (!r)
                r = rasterize(linear);
            slot = r;
        }
        // A backdrop comes and goes with its screen and costs the most to
        // render: it is kept at the scale last drawn, for as long as it is
        // among the few backdrops drawn last.
        if (isBackdrop())
            keepBackdrop(r);
        // Forget transforms that nobody draws at any more, now and then.
        if (m_shared.size() > 2 * m_sharedAfterPrune + 8) {
            std::erase_if(m_shared, [](auto const& e) { return e.second.expired(); });
            m_sharedAfterPrune = m_shared.size();
        }
        return r;
    }

    bool isBackdrop() const { return m_placement.width() >= 800 && m_placement.height() >= 400; }

    bool hit(QPointF local)
    {
        if (!m_placement.contains(local))
            return false;
        if (!m_maskReady) {
            m_maskReady = true;
            double big = std::max(m_placement.width(), m_placement.height());
            m_maskScale = big > 512 ? 512 / big : 1.0;
            bool tooLarge = false;
            // Its alpha alone: a quarter of the art's pixels.
            m_mask = image(QTransform::fromScale(m_maskScale, m_maskScale), m_maskOffset, tooLarge).convertToFormat(QImage::Format_Alpha8);
        }
        QPoint px = (local * m_maskScale).toPoint() - m_maskOffset;
        if (!m_mask.rect().contains(px))
            return false;
        return qAlpha(m_mask.pixel(px)) > 8;
    }

    void clear()
    {
        m_shared.clear();
        m_sharedAfterPrune = 0;
        m_mask = {};
        m_maskReady = false;
        m_print.reset();
        m_proxy.reset();
        m_rough.reset();
    }

private:
    // The raster at `scale` that the data file carries for this art; null
    // where it carries none (or one of another scale). The image is drawn
    // from the bytes read out of the file where they lie aligned, so that
    // a backdrop is never held twice, and copied from them where not.
    std::shared_ptr<ArtRaster const> carriedRaster(QString const& suffix, double scale)
    {
        if (m_carried.isEmpty())
            return nullptr;
        QResource const resource(m_carried + suffix);
        if (!resource.isValid())
            return nullptr;
        QByteArray const bytes = resource.uncompressedData();
        CarriedHeader h;
        if (bytes.size() < qsizetype(sizeof h))
            return nullptr;
        std::memcpy(&h, bytes.constData(), sizeof h);
        qint32 placement[4];
        placementInMilli(m_placement, placement);
        if (std::memcmp(h.magic, CarriedMagic, sizeof h.magic) != 0 || h.scaleMilli != milli(scale)
            || std::memcmp(h.placementMilli, placement, sizeof placement) != 0 || h.width < 0 || h.height < 0)
            return nullptr;
        QImage img;
        if (h.format != QImage::Format_Invalid && h.width > 0 && h.height > 0) {
            auto const format = static_cast<QImage::Format>(h.format);
            if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats || h.bytesPerLine < h.width * 4
                || bytes.size() != qsizetype(sizeof h) + qsizetype(h.bytesPerLine) * h.height)
                return nullptr;
            auto const* pixels = reinterpret_cast<uchar const*>(bytes.constData()) + sizeof h;
            if (reinterpret_cast<quintptr>(pixels) % alignof(QRgb) == 0 && h.bytesPerLine % 4 == 0) {
                auto* held = new QByteArray(bytes);
                img = QImage(pixels, h.width, h.height, h.bytesPerLine, format, [](void* b) { delete static_cast<QByteArray*>(b); }, held);
            } else {
                img = QImage(h.width, h.height, format);
                if (img.isNull() || img.bytesPerLine() != h.bytesPerLine)
                    return nullptr;
                for (int y = 0; y < h.height; ++y)
                    std::memcpy(img.scanLine(y), pixels + qsizetype(y) * h.bytesPerLine, h.bytesPerLine);
            }
        }
        auto r = std::make_shared<ArtRaster>(std::move(img));
        r->offset = QPoint(h.offsetX, h.offsetY);
        return r;
    }

    QImage image(QTransform const& linear, QPoint& offset, bool& tooLarge)
    {
        QRect box = linear.mapRect(m_placement).toAlignedRect();
        offset = box.topLeft();
        tooLarge = box.width() > MaxRasterSide || box.height() > MaxRasterSide
            || qint64(box.width()) * box.height() > MaxRasterPixels;
        if (box.isEmpty() || tooLarge)
            return {};
        QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(linear * QTransform::fromTranslate(-box.x(), -box.y()));
        m_renderer.render(&p, m_placement);
        p.end();
        // Opaque art (the backdrops) is copied rather than blended when its
        // image says that it has no alpha.
        QRect drawn;
        if (isOpaque(img, drawn)) {
            img.reinterpretAsFormat(QImage::Format_RGB32);
            return img;
        }
        if (drawn.isEmpty())
            return {};
        // A rotated picture leaves the corners of its box bare: keep what was
        // drawn, which is smaller to hold and quicker to blend.
        if (qint64(drawn.width()) * drawn.height() * 10 < qint64(img.width()) * img.height() * 9) {
            offset += drawn.topLeft();
            return img.copy(drawn);
        }
        return img;
    }

    // Whether every pixel is opaque; otherwise `drawn` is the box around the
    // pixels that are not wholly transparent.
    static bool isOpaque(QImage const& img, QRect& drawn)
    {
        int const width = img.width();
        int const height = img.height();
        bool opaque = true;
        int left = width, right = -1, top = -1, bottom = -1;
        for (int y = 0; y < height; ++y) {
            auto const* line = reinterpret_cast<QRgb const*>(img.constScanLine(y));
            // While every line so far is opaque, a line is first looked at
            // whole for a pixel that is not.
            if (opaque) {
                int x = 0;
                while (x < width && qAlpha(line[x]) == 255)
                    ++x;
                if (x == width) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    left = 0;
                    right = width - 1;
                    continue;
                }
                opaque = false;
            }
            int first = 0;
            while (first < width && qAlpha(line[first]) == 0)
                ++first;
            if (first == width)
                continue;
            int last = width - 1;
            while (qAlpha(line[last]) == 0)
                --last;
            if (top < 0)
                top = y;
            bottom = y;
            left = std::min(left, first);
            right = std::max(right, last);
        }
        drawn = top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
        return opaque;
    }

    QSvgRenderer m_renderer;
    bool m_printsAsVectors { true };
    QString m_carried;
    std::shared_ptr<ArtRaster const> m_print;
    QTransform m_printKey;
    std::shared_ptr<ArtRaster const> m_proxy;
    std::shared_ptr<ArtRaster const> m_rough;
    QRectF m_placement;
    using Key = std::array<long long, 4>;
    static Key keyOf(QTransform const& linear)
    {
        return { std::llround(linear.m11() * 1e4), std::llround(linear.m12() * 1e4), std::llround(linear.m21() * 1e4),
            std::llround(linear.m22() * 1e4) };
    }
    std::map<Key, std::weak_ptr<ArtRaster const>> m_shared;
    std::size_t m_sharedAfterPrune { 0 };
    QImage m_mask;
    bool m_maskReady { false };
    QPoint m_maskOffset;
    double m_maskScale { 1 };
};

namespace {

struct Library {
    QHash<QString, ArtDefinition> definitions;
    QHash<QString, Art::Factory> factories;
    QHash<QString, std::shared_ptr<SvgArt>> kept;
};

Library& library()
{
    static Library lib;
    return lib;
}

ArtDefinition definitionOf(QString const& name)
{
    auto& lib = library();
    auto it = lib.definitions.find(name);
    if (it != lib.definitions.end())
        return *it;
    return { QStringLiteral(":/art/%1.svg").arg(name), {}, {} };
}

// Every pair at once, in one pass: a colour put in is never matched again,
// so a family whose new main colour is another key's old one stays right.
QString recoloured(QString const& text, QList<QPair<QString, QString>> const& colours)
{
    QString out;
    out.reserve(text.size());
    QStringView rest(text);
    while (!rest.isEmpty()) {
        bool replaced = false;
        for (auto const& [from, to] : colours) {
            if (!from.isEmpty() && rest.startsWith(from, Qt::CaseInsensitive)) {
                out += to;
                rest = rest.mid(from.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += rest.front();
            rest = rest.mid(1);
        }
    }
    return out;
}

}

std::shared_ptr<SvgArt> svgArt(QString const& name)
{
    auto& lib = library();
    if (auto it = lib.kept.find(name); it != lib.kept.end())
        return *it;
    ArtDefinition def = definitionOf(name);
    QFile f(def.resource);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray svg = f.readAll();
    if (!def.colours.isEmpty())
        svg = recoloured(QString::fromUtf8(svg), def.colours).toUtf8();
    // Rasters rendered ahead are of the SVG as it stands, not recoloured.
    auto art = std::make_shared<SvgArt>(svg, def.placement, def.colours.isEmpty() ? def.resource : QString());
    if (!art->isValid())
        return nullptr;
    // Parsed art is small next to its rasters; keep it for the app's life so
    // that making a symbol again never parses it again.
    lib.kept.insert(name, art);
    return art;
}

void Art::define(QString const& name, ArtDefinition definition)
{
    library().definitions.insert(name, std::move(definition));
    library().kept.remove(name);
}

void Art::registerFactory(QString const& name, Factory factory)
{
    library().factories.insert(name, std::move(factory));
}

DisplayObjectPtr Art::make(QString const& name)
{
    auto& lib = library();
    if (auto it = lib.factories.find(name); it != lib.factories.end()) {
        if (auto o = (*it)()) {
            if (o->name().isEmpty())
                o->setName(name);
            return o;
        }
    } else if (auto s = ArtSymbol::create(name)) {
        return s;
    }
    // Missing art must not change the shape of the tree that callers count
    // on: stand in an empty object of that name.
    auto placeholder = Container::create();
    placeholder->setName(name);
    return placeholder;
}

bool Art::exists(QString const& name)
{
    return library().factories.contains(name) || svgArt(name) != nullptr;
}

void Art::clearCaches()
{
    ++rasterGeneration;
    keptBackdrops().clear();
    for (auto& a : library().kept)
        a->clear();
}

void Art::releaseFirstViews()
{
    for (auto& a : library().kept)
        a->releaseProxies();
}

int Art::rasterCount()
{
    return liveRasters;
}

qint64 Art::rasterBytes()
{
    return liveRasterBytes;
}

std::uint64_t Art::rasterRenders()
{
    return renderedRasters;
}

void Art::releaseOffStage(DisplayObject const& tree)
{
    std::vector<DisplayObject const*> todo { &tree };
    while (!todo.empty()) {
        auto const* o = todo.back();
        todo.pop_back();
        if (auto const* art = dynamic_cast<ArtSymbol const*>(o)) {
            if (!art->isOnStage())
                art->releaseRaster();
        } else if (auto const* c = dynamic_cast<Container const*>(o); c && !c->childrenPending()) {
            for (auto const& child : c->children())
                todo.push_back(child.get());
        }
    }
}

std::shared_ptr<ArtSymbol> ArtSymbol::create(QString const& name)
{
    auto art = svgArt(name);
    if (!art)
        return nullptr;
    auto s = std::shared_ptr<ArtSymbol>(new ArtSymbol(std::move(art)));
    s->setName(name);
    return s;
}

ArtSymbol::ArtSymbol(std::shared_ptr<SvgArt> art)
    : m_art(std::move(art))
{
}

ArtSymbol::~ArtSymbol() = default;

QRectF ArtSymbol::contentBounds() const
{
    return m_art->placement();
}

bool ArtSymbol::hitTestContent(QPointF local) const
{
    return m_art->hit(local);
}

bool ArtSymbol::hasOwnRaster(QTransform const& linear) const
{
    return m_raster && m_raster->generation == rasterGeneration && sameLinear(m_rasterKey, linear);
}

Art::KeepRasters::KeepRasters()
{
    ++keepingRasters;
}

Art::KeepRasters::~KeepRasters()
{
    --keepingRasters;
}

void ArtSymbol::leftStage()
{
    if (keepingRasters == 0)
        releaseRaster();
}

void ArtSymbol::releaseRaster() const
{
    m_raster.reset();
    m_rasterKey = QTransform();
    // A refine still queued finds nothing to do.
    m_quick = false;
}

bool ArtSymbol::ensureRaster(QTransform const& linear) const
{
    if (hasOwnRaster(linear))
        return false;
    m_quick = false;
    // Let go first, so that a raster nobody else draws is freed before its
    // successor is rendered.
    m_raster.reset();
    m_raster = m_art->shared(linear);
    m_rasterKey = linear;
    return true;
}

bool ArtSymbol::drawFromProxy(QPainter& p, QTransform const& pixels, double ratio, QTransform const& linear, ArtWarmer& warmer) const
{
    auto queue = [this, &linear, &warmer] {
        // An own raster of an earlier transform is no use any more.
        m_raster.reset();
        m_pendingKey = linear;
        m_quick = true;
        if (!m_refineQueued) {
            m_refineQueued = true;
            warmer.queueRefine(weak_from_this());
        }
    };
    // Past the frame's time for first views, a picture whose art has no
    // proxy yet is drawn from a rough one rather than hold the frame up or
    // be left out: blurred for a tick or two, but there.
    // Work ahead leaves a rough one: a frame that comes before the rasters
    // shows it rather than make the proxy then.
    bool const making = m_art->proxied() && !m_art->hasProxy();
    bool const rough = making && (m_art->hasRoughProxy() || !warmer.mayMakeFirstView());
    QElapsedTimer clock;
    clock.start();
    auto proxy = rough ? m_art->roughProxy() : m_art->proxy();
    if (making)
        warmer.spentOnFirstView(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    double const proxyScale = rough ? RoughScale : ProxyScale;
    if (!proxy || proxy->image.isNull() || proxy->tooLarge)
        return false;
    // From the proxy's pixels to the device's: its offset, its scale
    // undone, then the symbol's transform; the painter applies the ratio
    // after ours, so it is taken out again.
    QTransform toPixels = QTransform::fromTranslate(proxy->offset.x(), proxy->offset.y())
        * QTransform::fromScale(1 / proxyScale, 1 / proxyScale) * pixels;
    if (ratio != 1)
        toPixels *= QTransform::fromScale(1 / ratio, 1 / ratio);
    QTransform const before = p.transform();
    bool const smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    bool const antialiased = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Nearest pixels, from twice the size: the ticks to come bring the
    // smooth raster before the eye has settled on it. A rough proxy is
    // blown up, smoothly, so that it shows blurred rather than blocky.
    p.setRenderHint(QPainter::SmoothPixmapTransform, rough);
    p.setTransform(toPixels);
    p.drawImage(QPointF(0, 0), proxy->image);
    p.setTransform(before);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    queue();
    return true;
}

bool ArtSymbol::prepareProxy() const
{
    if (!m_art->proxied() || m_art->hasProxy() || m_art->hasRoughProxy())
        return false;
    m_art->roughProxy();
    return true;
}

bool ArtSymbol::prepare(QTransform const& parentToDevice) const
{
    QTransform t = transform() * parentToDevice;
    if (!t.isAffine())
        return false;
    return ensureRaster(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0));
}

void ArtSymbol::paintContent(QPainter& p, QTransform const& toDevice) const
{
    // A PDF, a picture or an SVG file is printed or scaled after we paint
    // it: it takes the art itself, as vectors, never a raster of it.
    if (!toDevice.isAffine() || (paintsVectors(p) && m_art->printsAsVectors())) {
        m_art->render(p);
        return;
    }
    if (paintsVectors(p)) {
        auto raster = m_art->printRaster(QTransform(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0));
        if (raster->tooLarge || raster->image.isNull()) {
            m_art->render(p);
            return;
        }
        p.save();
        p.setTransform(QTransform::fromScale(1 / PrintOversample, 1 / PrintOversample) * QTransform::fromTranslate(toDevice.dx(), toDevice.dy()));
        p.drawImage(raster->offset, raster->image);
        p.restore();
        return;
    }
    // Rasters are made in the device's own pixels: on a dense screen the
    // painter scales by the window's device pixel ratio after our transform,
    // and a raster made at the logical size would be blown up by it.
    double const ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    QTransform const pixels = ratio == 1 ? toDevice : toDevice * QTransform::fromScale(ratio, ratio);
    QTransform const linear(pixels.m11(), pixels.m12(), pixels.m21(), pixels.m22(), 0, 0);
    // A first view: drawn from the proxy now, the art's own raster in a tick
    // to come. Off a stage, no tick comes: the paint is final.
    if (!hasOwnRaster(linear) && !m_art->hasShared(linear)) {
        Stage* const s = stage();
        if (s && s->artWarmer().defersRendering() && drawFromProxy(p, pixels, ratio, linear, s->artWarmer()))
            return;
    }
    ensureRaster(linear);
    if (m_raster->tooLarge) {
        m_art->render(p);
        return;
    }
    if (m_raster->image.isNull())
        return;
    // A plain blit at a whole device pixel: drawing with a transform costs
    // many times more than copying what was rendered once.
    // Smoothing would only send an untransformed image down the general
    // path of the raster engine, spans handed to a thread pool, for nothing.
    QPoint at(qRound(pixels.dx()) + m_raster->offset.x(), qRound(pixels.dy()) + m_raster->offset.y());
    bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth)
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Undoing the ratio leaves the painter's device transform the identity,
    // which the raster engine takes as a plain blit.
    p.setTransform(ratio == 1 ? QTransform() : QTransform::fromScale(1 / ratio, 1 / ratio));
    p.drawImage(at, m_raster->image);
    p.setTransform(toDevice);
    if (smooth)
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QList<QPair<QString, QByteArray>> firstViewRasters(QByteArray const& svg, QRectF placement)
{
    SvgArt art(svg, placement);
    if (!art.isValid())
        return {};
    return art.firstViewForms();
}

void paintArt(QString const& name, QPainter& p)
{
    if (auto a = svgArt(name))
        a->render(p);
}

QRectF artPlacement(QString const& name)
{
    auto a = svgArt(name);
    return a ? a->placement() : QRectF();
}

QByteArray artSource(QString const& name)
{
    ArtDefinition def = definitionOf(name);
    QFile f(def.resource);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = f.readAll();
    if (!def.colours.isEmpty())
        svg = recoloured(QString::fromUtf8(svg), def.colours).toUtf8();
    return svg;
}

}
