// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

// A button of the picture bar that looks like its picture; a click adds a
// new picture item of it to the current page at (200, 200), scaled 0.75.
// One class for all 36 pictures; each names itself "DogBtn".
class PictureBtn : public rt::Container {
public:
    // Null for a name outside the catalogue.
    static std::shared_ptr<PictureBtn> create(QString const& picture);
    QString const& picture() const { return m_picture; }

    // The whole square of the picture takes the tap, not only where its art
    // is drawn: a child aims at the picture, not at its lines.
    QRectF contentBounds() const override;

private:
    explicit PictureBtn(QString picture);
    void addtoPage();
    QString m_picture;
};
