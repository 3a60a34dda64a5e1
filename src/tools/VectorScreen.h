// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

namespace rt {
class Stage;
}

// What the stage shows, as vector pieces in stacking order, for the book
// exports that keep art as SVG and text as text: each art symbol by its art
// name, and each run of text as the app's own layout set it (its line
// breaks, its place, its width). Buttons and the like that draw neither are
// left out.
namespace VectorScreen {

struct ArtPiece {
    QString art;         // the art's name, for Art's artSource()
    QRectF placement;    // where its viewBox lands, in its own coordinates
    QTransform toStage;
};

struct TextPiece {
    QString text;        // one run of one line
    QPointF baseline;    // the run's start on its baseline, in `toStage`'s coordinates
    double width { 0 };  // as the app laid it out
    // The run goes right to left, as the app's bidirectional layout set it:
    // `text` is in logical order, `baseline` still its left end.
    bool rightToLeft { false };
    QString family;      // the face the app drew it in
    int weight { 400 };
    bool italic { false };
    double pixelSize { 12 };
    double letterSpacing { 0 };
    QColor colour;
    QTransform toStage;
};

struct Clip {
    QRectF rect;
    QTransform toStage;
};

struct Piece {
    std::optional<ArtPiece> art;
    std::optional<TextPiece> text;
    double opacity { 1 };
    int clip { -1 }; // index into Screen::clips, or none
};

struct Screen {
    std::vector<Piece> pieces;
    std::vector<Clip> clips;
};

Screen capture(rt::Stage const& stage);

}
