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
    // Both faces are cut to Latin. The letters they lack come from faces
    // with letters as wide as they are (a CJK face's are all one width):
    // Greek from a Greek cut of a humanist sans, Cyrillic and more Latin from
    // a face made for beginning readers, the Chinese of the translation from
    // a Kai cut; typed emoji from a colour face. The
    // Greek comes first: the reader's face has a few Greek letters of its
    // own, which would otherwise mix two faces in one word.
    QString const greek = QStringLiteral("Greek"), letters = QStringLiteral("Andika"), chinese = QStringLiteral("Chinese"),
                  emoji = QStringLiteral("emoji");
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/greek.ttf"), greek);
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/greek-bold.ttf"), greek);
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/andika.ttf"), letters);
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/andika-bold.ttf"), letters);
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/cjk.ttf"), chinese);
    rt::Fonts::registerEmbedded(QStringLiteral(":/fonts/emoji.ttf"), emoji);
    rt::Fonts::setLetterFallbacks({ greek, letters, chinese, emoji });

    ArtCatalog::registerAll();
    LabelledButton::registerAll();
    Panels::registerAll();
    OpeningClip::registerAll();
}

}
