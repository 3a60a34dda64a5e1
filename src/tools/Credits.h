// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The last page of a shared book: what the book is, who made the app, and
// the credits and licences of its pictures and fonts as the About screen
// gives them, spelt out as their licences ask (CC-BY 4.0 wants the
// creator, the licence and a link to it).
namespace Credits {

struct Section {
    QString heading;
    QStringList paragraphs; // plain text; links are written out in full
};

// For the book now in the book state.
QString title();
QList<Section> sections();

}
