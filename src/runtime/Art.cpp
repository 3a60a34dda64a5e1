// SPDX-License-Identifier: MIT
#include "runtime/Art.h"

#include "runtime/Container.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <tuple>

namespace rt {

// The parsed art of one symbol, shared by every symbol of that name.
class SvgArt {
public:
    SvgArt(QString name, QByteArray svg, QRectF placement)
        : m_name(std::move(name))
        , m_renderer(svg)
    {
        m_placement = placement.isEmpty() ? m_renderer.viewBoxF() : placement;
    }

    bool isValid() const { return m_renderer.isValid(); }
    QRectF placement() const { return m_placement; }

    void render(QPainter& p) { m_renderer.render(&p, m_placement); }

    // Renders the art under the linear part of `t` into an image; `offset`
    // is where its top-left corner lies relative to the transformed origin.
    QImage rasterize(QTransform const& linear, QPoint& offset)
    {
        QRect box = linear.mapRect(m_placement).toAlignedRect();
        offset = box.topLeft();
        if (box.isEmpty() || box.width() > 8192 || box.height() > 8192)
            return {};
        QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(linear * QTransform::fromTranslate(-box.x(), -box.y()));
        m_renderer.render(&p, m_placement);
        return img;
    }

    // Untransformed-but-for-scale rasters are shared by all symbols of this art.
    QImage const& shared(double sx, double sy, QPoint& offset)
    {
        auto key = std::make_pair(std::lround(sx * 1e4), std::lround(sy * 1e4));
        auto it = m_shared.find(key);
        if (it == m_shared.end()) {
            Entry e;
            e.image = rasterize(QTransform::fromScale(sx, sy), e.offset);
            if (m_shared.size() > 16)
                m_shared.clear();
            it = m_shared.emplace(key, std::move(e)).first;
        }
        offset = it->second.offset;
        return it->second.image;
    }

    bool hit(QPointF local)
    {
        if (!m_placement.contains(local))
            return false;
        if (m_mask.isNull()) {
            double big = std::max(m_placement.width(), m_placement.height());
            m_maskScale = big > 512 ? 512 / big : 1.0;
            QPoint off;
            m_mask = rasterize(QTransform::fromScale(m_maskScale, m_maskScale), off);
            m_maskOffset = off;
        }
        QPoint px = (local * m_maskScale).toPoint() - m_maskOffset;
        if (!m_mask.rect().contains(px))
            return false;
        return qAlpha(m_mask.pixel(px)) > 8;
    }

    void clear()
    {
        m_shared.clear();
        m_mask = {};
    }

private:
    struct Entry {
        QImage image;
        QPoint offset;
    };
    QString m_name;
    QSvgRenderer m_renderer;
    QRectF m_placement;
    std::map<std::pair<long, long>, Entry> m_shared;
    QImage m_mask;
    QPoint m_maskOffset;
    double m_maskScale { 1 };
};

namespace {

struct Library {
    QHash<QString, ArtDefinition> definitions;
    QHash<QString, Art::Factory> factories;
    QHash<QString, std::weak_ptr<SvgArt>> loaded;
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
    if (!def.colours.isEmpty()) {
        QString text = QString::fromUtf8(svg);
        for (auto const& [from, to] : def.colours)
            text.replace(from, to, Qt::CaseInsensitive);
        svg = text.toUtf8();
    }
    auto art = std::make_shared<SvgArt>(name, svg, def.placement);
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
        auto o = (*it)();
        if (o && o->name().isEmpty())
            o->setName(name);
        return o;
    }
    if (auto s = ArtSymbol::create(name))
        return s;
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
    for (auto& a : library().kept)
        a->clear();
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

namespace {

// A PDF, a picture or an SVG file is printed or scaled after we paint it:
// it takes the art itself, as vectors, never a raster of it.
bool wantsVectors(QPainter const& p)
{
    QPaintEngine const* engine = p.paintEngine();
    if (!engine)
        return false;
    auto const type = engine->type();
    return type == QPaintEngine::Pdf || type == QPaintEngine::Picture || type == QPaintEngine::SVG;
}

}

void ArtSymbol::paintContent(QPainter& p, QTransform const& toDevice) const
{
    if (toDevice.isAffine() == false || wantsVectors(p)) {
        m_art->render(p);
        return;
    }
    QTransform linear(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0);
    QPointF origin(toDevice.dx(), toDevice.dy());
    QPoint offset;
    QImage const* image = nullptr;
    if (linear.m12() == 0 && linear.m21() == 0 && linear.m11() > 0 && linear.m22() > 0) {
        image = &m_art->shared(linear.m11(), linear.m22(), offset);
    } else {
        auto near = [](QTransform const& a, QTransform const& b) {
            return std::abs(a.m11() - b.m11()) < 1e-6 && std::abs(a.m12() - b.m12()) < 1e-6
                && std::abs(a.m21() - b.m21()) < 1e-6 && std::abs(a.m22() - b.m22()) < 1e-6;
        };
        if (m_cache.image.isNull() || !near(m_cache.key, linear)) {
            m_cache.key = linear;
            m_cache.image = m_art->rasterize(linear, m_cache.offset);
        }
        image = &m_cache.image;
        offset = m_cache.offset;
    }
    if (image->isNull())
        return;
    p.save();
    p.resetTransform();
    p.drawImage(QPointF(std::round(origin.x()) + offset.x(), std::round(origin.y()) + offset.y()), *image);
    p.restore();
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

}
