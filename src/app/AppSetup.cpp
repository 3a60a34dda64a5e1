// SPDX-License-Identifier: MIT
#include "AppSetup.h"

#include "art/ArtCatalog.h"
#include "art/LabelledButton.h"
#include "art/OpeningClip.h"
#include "art/Panels.h"
#include "runtime/Fonts.h"

#include <QFile>

namespace AppSetup {

void init()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    QString const comic = QStringLiteral("Comic Sans MS");
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Regular.otf"), comic);
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/ComicNeue-Bold.otf"), comic);
    rt::Fonts::setFallback(comic);
    rt::Fonts::addSubstitution(QStringLiteral("Storybook Regular"), comic);
    for (auto file : { ":/fonts/dandelion.ttf", ":/fonts/dandelion.otf" })
        if (QFile::exists(QString::fromLatin1(file)))
            rt::Fonts::registerEmbedded(QString::fromLatin1(file), QStringLiteral("dandelion"));

    ArtCatalog::registerAll();
    LabelledButton::registerAll();
    Panels::registerAll();
    OpeningClip::registerAll();
}

}
