// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace rt {

// How one art symbol is drawn from an SVG.
struct ArtDefinition {
    // The SVG in the resources, for example ":/art/cover.svg".
    QString resource;
    // Where the SVG's viewBox lands in the symbol's own coordinates. Empty:
    // the viewBox itself, so the SVG's user space (0, 0) is the origin.
    QRectF placement;
    // Colour family: each first text in the SVG source is replaced by the
    // second (hex colours, compared without regard to case). The pairs are
    // applied together, so a colour put in is never replaced again.
    QList<QPair<QString, QString>> colours;
};

// The art library: makes art symbols by class name. A name is made by its
// registered factory if it has one (composite symbols such as labelled
// buttons and clips), otherwise as an ArtSymbol from its definition, or from
// ":/art/<name>.svg" when it has none.
class Art {
public:
    using Factory = std::function<DisplayObjectPtr()>;

    static void define(QString const& name, ArtDefinition definition);
    static void registerFactory(QString const& name, Factory factory);
    // Never null: a name without art gives an empty object of that name.
    static DisplayObjectPtr make(QString const& name);
    static bool exists(QString const& name);
    // Drops every cached raster (for tests and memory measurements): the
    // shared ones and the hit masks at once, each symbol's own at its next
    // paint.
    static void clearCaches();
    // Gives back every art's first-view proxies, once the screen is at rest
    // and every symbol on it has its own raster; a first view to come makes
    // its proxy again.
    static void releaseFirstViews();
    // How many rasters of art exist right now, shared or a symbol's own,
    // the bytes their pixels take, and how many have been rendered since
    // the start.
    static int rasterCount();
    static qint64 rasterBytes();
    static std::uint64_t rasterRenders();
    // Gives back the rasters held by the symbols of `tree` that are off the
    // stage: art rendered ahead for a screen that will not come after all.
    // Children still to be made are not made for it.
    static void releaseOffStage(DisplayObject const& tree);
    // While one is held, symbols that leave the stage keep their rasters:
    // for a screen that puts away what it may soon show again (the page
    // just turned from) and gives it back itself, with releaseOffStage().
    class KeepRasters {
    public:
        KeepRasters();
        ~KeepRasters();
        KeepRasters(KeepRasters const&) = delete;
        KeepRasters& operator=(KeepRasters const&) = delete;
    };
};

class ArtWarmer;
class SvgArt;
struct ArtRaster;

// A symbol drawn from SVG art. Hit by its shape: a point counts where the
// art is not transparent. Painted from a raster rendered from the SVG at the
// symbol's device transform and drawn with a plain blit; it is rendered
// again only when that transform (but for its translation) changes. Symbols
// of one art under one linear transform (scale and turn) share their raster.
//
// A first view: a picture-sized symbol that has no raster for its transform
// yet is drawn at once from its art's proxy (one upright raster per art) by
// a quick transform of the image, and its own raster is put off to the
// stage's ArtWarmer, which renders it in the ticks to come. Past the frame's
// time for making proxies, it is drawn from a rough one, smaller still:
// a first view may be blurred, but never leaves a picture out.
class ArtSymbol : public DisplayObject {
public:
    static std::shared_ptr<ArtSymbol> create(QString const& name);
    ~ArtSymbol() override;

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF local) const override;
    void paintContent(QPainter&, QTransform const& toDevice) const override;

    // The art's own size (its placement rectangle).
    QSizeF artSize() const { return contentBounds().size(); }

    // Renders now the raster that a paint under `parentToDevice` (the
    // transform from the parent's coordinates to the device, of which only
    // the linear part matters) would need, so that the first paint of a
    // symbol about to be shown is a plain blit. Returns whether it had to
    // render anything.
    bool prepare(QTransform const& parentToDevice) const;
    // Makes now an upright proxy that a first view of this art can be drawn
    // from, so that a frame shown before prepare() is done still shows the
    // symbol: the rough one, a sixteenth of the proxy's pixels, since the
    // rasters follow within ticks; one per art, whatever the symbols.
    // Returns whether it had to render it.
    bool prepareProxy() const;

protected:
    // Off the stage, nothing is drawn: the raster goes, to be rendered
    // again (or shared again) if the symbol comes back.
    void leftStage() override;

private:
    void releaseRaster() const;
    bool ensureRaster(QTransform const& linear) const;
    // Whether the raster held is the one for `linear`.
    bool hasOwnRaster(QTransform const& linear) const;
    // Draws the symbol at once from its art's upright proxy through `p`
    // under `pixels` (its transform to the device's pixels), and queues its
    // own raster for `linear` with `warmer` to be rendered in a tick to
    // come; false when the art has no proxy.
    bool drawFromProxy(QPainter& p, QTransform const& pixels, double ratio, QTransform const& linear, ArtWarmer& warmer) const;
    friend class ArtWarmer;
    friend class Art;
    // Shown from the proxy and waiting for its own raster, for m_pendingKey.
    mutable bool m_quick { false };
    mutable bool m_refineQueued { false };
    mutable QTransform m_pendingKey;
    explicit ArtSymbol(std::shared_ptr<SvgArt> art);
    std::shared_ptr<SvgArt> m_art;
    // The raster last painted, and the linear part of the device transform
    // it was rendered for.
    mutable std::shared_ptr<ArtRaster const> m_raster;
    mutable QTransform m_rasterKey;
};

// Loads (once) and returns the shared art of a name; null if unknown.
std::shared_ptr<SvgArt> svgArt(QString const& name);

// The rasters that the first views of an art are drawn from, rendered as
// the app renders them, each with the ending of its name beside the SVG's
// in the data file: a picture's proxy and rough one, or a backdrop whole
// at scale 1 (the tablet's own). The build carries them there, so that a
// first view or a screen's first frame loads them instead of rendering
// its art. Empty for art that has none or no art at all.
QList<QPair<QString, QByteArray>> firstViewRasters(QByteArray const& svg, QRectF placement);

// Draws the art of `name` into `p` with the painter's current transform,
// filling its placement rectangle. For projective drawing (clips).
void paintArt(QString const& name, QPainter& p);
QRectF artPlacement(QString const& name);
// The SVG text that the art of `name` is drawn from, its colours put in;
// empty if unknown. For writing the art out as vectors (the book exports).
QByteArray artSource(QString const& name);

}
