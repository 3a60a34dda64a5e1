// SPDX-License-Identifier: MIT
#include "VectorScreen.h"

#include "runtime/Art.h"
#include "runtime/Container.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <climits>

namespace VectorScreen {

namespace {

// A paint engine that draws nothing and keeps the runs of text that reach
// it, each with the painter's transform, pen and opacity: the app's own
// text objects paint into it, so their lines come out exactly as the app
// lays them out, without reading their insides.
class TextCatcher final : public QPaintEngine {
public:
    TextCatcher()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // QPainter becomes active on a device only if the engine's begin() reports success, so this
    // must return true although there is nothing to set up.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(QPaintEngineState const&) override { }
    void drawPixmap(QRectF const&, QPixmap const&, QRectF const&) override { }
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(QPointF const& p, QTextItem const& ti) override
    {
        QString const text = ti.text();
        // A run of nothing but white space is dropped; in other runs the spaces at the ends stay,
        // since the trimmed copy serves only the test.
        if (text.trimmed().isEmpty())
            return;
        TextPiece t;
        t.text = text;
        t.baseline = p;
        t.width = ti.width();
        t.rightToLeft = ti.renderFlags().testFlag(QTextItem::RightToLeft);
        QFont const f = ti.font();
        t.family = f.family();
        t.weight = f.weight();
        t.italic = f.italic();
        // QFont gives a pixel size of -1 when the font was set in points; at the 96 dpi that
        // TextDevice reports, 12 points become 12 * 96 / 72 = 16 pixels.
        t.pixelSize = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
        // Spacing given as a percentage is not a length in pixels, so it is kept as 0.
        t.letterSpacing = f.letterSpacingType() == QFont::AbsoluteSpacing ? f.letterSpacing() : 0;
        t.colour = painter()->pen().color();
        t.toStage = painter()->combinedTransform();
        caught.push_back({ std::move(t), painter()->opacity() });
    }

    struct Caught {
        TextPiece text;
        double opacity;
    };
    std::vector<Caught> caught;
};

class TextDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    TextCatcher& catcher() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return rt::Stage::Width;
        case PdmHeight:
            return rt::Stage::Height;
        case PdmWidthMM:
            // At 96 dpi, 960 pixels are ten inches, or 254 mm; multiplying first keeps the integer
            // division from losing more than the last fraction.
            return rt::Stage::Width * 254 / 960;
        case PdmHeightMM:
            return rt::Stage::Height * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable TextCatcher m_engine;
};

struct Walk {
    Screen screen;
    TextDevice device;

    // `clip` is an index into screen.clips, -1 for none. It is passed by value, so a clip set for
    // one container reaches its descendants and not its siblings.
    void visit(rt::DisplayObject const& o, QTransform const& parentToStage, double parentAlpha, int clip)
    {
        // As the stage paints: nothing of what is hidden or transparent.
        if (!o.isVisible() || o.alpha() <= 0)
            return;
        // Qt applies the left factor first: a child at x = 10 in a parent that doubles and then
        // moves by 100 lands at 120; the other order would give 110.
        QTransform const toStage = o.transform() * parentToStage;
        double const alpha = parentAlpha * o.alpha();
        if (dynamic_cast<rt::ArtSymbol const*>(&o)) {
            QRectF const placement = rt::artPlacement(o.name());
            if (!placement.isEmpty())
                screen.pieces.push_back({ ArtPiece { o.name(), placement, toStage }, std::nullopt, alpha, clip });
        } else if (!o.contentBounds().isEmpty()) {
            int ownClip = clip;
            // A text field shows only what lies in its box.
            if (dynamic_cast<rt::TextField const*>(&o)) {
                screen.clips.push_back({ o.contentBounds(), toStage });
                ownClip = static_cast<int>(screen.clips.size()) - 1;
            }
            // The one catcher serves the whole walk, so runs left from the object before would be
            // added again here.
            device.catcher().caught.clear();
            {
                // The inner scope ends the painter before its runs are read and before a child
                // opens another on the same device.
                QPainter p(&device);
                p.setTransform(toStage);
                p.setOpacity(alpha);
                o.paintContent(p, toStage);
            }
            // The opacity caught already includes `alpha`, set on the painter above, so it is not
            // multiplied in again.
            for (auto& c : device.catcher().caught)
                screen.pieces.push_back({ std::nullopt, std::move(c.text), c.opacity, ownClip });
        }
        auto const* c = dynamic_cast<rt::Container const*>(&o);
        if (!c)
            return;
        // Set after the container's own content was taken, so this clip bounds its children alone.
        if (auto const& rect = c->clipRect()) {
            screen.clips.push_back({ *rect, toStage });
            clip = static_cast<int>(screen.clips.size()) - 1;
        }
        for (auto const& child : c->children())
            visit(*child, toStage, alpha, clip);
    }
};

}

Screen capture(rt::Stage const& stage)
{
    Walk w;
    // The walk starts at the root's children with an identity transform, so the root's own
    // transform, opacity and clip do not enter the pieces.
    for (auto const& child : stage.root()->children())
        w.visit(*child, QTransform(), 1.0, -1);
    // A member of a local is not moved implicitly on return; without std::move the vectors would
    // be copied.
    return std::move(w.screen);
}

}
