// SPDX-License-Identifier: MIT
// A step of the build: renders the rasters that first views are drawn
// from, for the data file to carry beside their SVGs, so that the first
// frame of a page of pictures never seen, or of a screen, loads them
// rather than renders them: each catalogue picture's proxy and rough one,
// and each screen's backdrop whole at the tablet's scale.
//
//   fablewick-first-views OUT_DIR pictures|backdrops NAME SVG [NAME SVG...]
//
// writes OUT_DIR/NAME.svg.proxy and OUT_DIR/NAME.svg.rough for each
// picture, OUT_DIR/NAME.svg.whole for each backdrop.
#include "art/ArtCatalog.h"
#include "runtime/Art.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    // Rendered into images: no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList const args = app.arguments();
    bool const pictures = args.value(2) == QStringLiteral("pictures");
    if (args.size() < 5 || args.size() % 2 != 1 || (!pictures && args.value(2) != QStringLiteral("backdrops"))) {
        std::fprintf(stderr, "usage: fablewick-first-views OUT_DIR pictures|backdrops NAME SVG [NAME SVG...]\n");
        return 2;
    }
    QString const out = args[1];
    double const size = ArtCatalog::PictureSize;
    // A backdrop is placed as its SVG's viewBox says.
    QRectF const placement = pictures ? QRectF(-size / 2, -size / 2, size, size) : QRectF();
    for (int i = 3; i + 1 < args.size(); i += 2) {
        QFile svg(args[i + 1]);
        if (!svg.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fablewick-first-views: cannot read %s\n", qPrintable(args[i + 1]));
            return 1;
        }
        auto const rasters = rt::firstViewRasters(svg.readAll(), placement);
        if (rasters.isEmpty()) {
            std::fprintf(stderr, "fablewick-first-views: %s is no %s\n", qPrintable(args[i + 1]), pictures ? "picture" : "backdrop");
            return 1;
        }
        for (auto const& [ending, bytes] : rasters) {
            QSaveFile file(QStringLiteral("%1/%2.svg%3").arg(out, args[i], ending));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
                std::fprintf(stderr, "fablewick-first-views: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
