// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

#include <string>

// A picture on a page in the editor: the picture's art at the item's origin,
// dragged within the page's band on a press and brought to the top of its
// page when let go, which makes it the one the right bar acts on. One class
// for all 36 pictures; each names itself by its picture ("DogIcon").
class PictureIcon : public rt::Container {
public:
    // Null for a name outside the catalogue.
    static std::shared_ptr<PictureIcon> create(QString const& picture);

    QString const& picture() const { return m_picture; }
    QString iconName() const { return m_picture + QStringLiteral("Icon"); }
    // The iconName in UTF-8, as a book file names the item; made once.
    std::string const& elementName() const;

    // The rectangle that bounds the item's position while it is dragged,
    // for its current width and height, in its page's coordinates.
    QRectF dragBounds() const;

    // The scales that two fingers can give a picture, as the right bar's
    // Plus and Minus can at most.
    bool isDragging() const;

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF local) const override;
    // How far from its drawn shape a press still takes a picture, in
    // pixels as shown.
    static constexpr double Reach = 8;

private:
    explicit PictureIcon(QString picture);
    void startdrag();
    void stopdrag();
    void bringToTop();
    void pinch(rt::GestureEvent const& e);

    QString m_picture;
    mutable std::string m_elementName;
    rt::Connection m_releaseWatch;
    double m_pinchScale { 1 };
    double m_pinchRotation { 0 };
};

using PictureIconPtr = std::shared_ptr<PictureIcon>;
