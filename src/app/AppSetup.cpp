// SPDX-License-Identifier: MIT
#include "AppSetup.h"

#include "art/ArtCatalog.h"
#include "art/LabelledButton.h"
#include "art/OpeningClip.h"
#include "art/Panels.h"
#include "runtime/Fonts.h"
#include "runtime/Language.h"
#include "runtime/WorkerThreads.h"

#include <QFile>

namespace AppSetup {

namespace {

QString const greek = QStringLiteral("Greek"), letters = QStringLiteral("Andika"), chinese = QStringLiteral("Chinese"),
              emoji = QStringLiteral("emoji");

// The Kai face stands in for Chinese letters only when the app speaks
// Chinese: in another language a Chinese word typed by a child comes from
// the device's face, as it always has.
void chooseLetterFallbacks()
{
    QStringList fallbacks { greek, letters };
    if (rt::Language::current() == QStringLiteral("zh_CN"))
        fallbacks << chinese;
    fallbacks << emoji;
    rt::Fonts::setLetterFallbacks(fallbacks);
}

}

void init()
{
    static bool done = false;
    if (done) {
        chooseLetterFallbacks();
        return;
    }
    done = true;
    // Painting is on this thread; on one CPU it fills in place.
    rt::fillInPlaceOnOneCpu();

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
    // own, which would otherwise mix two faces in one word. These wait for
    // a text that needs them: loading a face anew drops the fonts that texts
    // were laid out in, which the page face, needed in every book's first
    // frame, must not cost.
    rt::Fonts::registerOnNeed(QStringLiteral(":/fonts/greek.ttf"), greek);
    rt::Fonts::registerOnNeed(QStringLiteral(":/fonts/greek-bold.ttf"), greek);
    rt::Fonts::registerOnNeed(QStringLiteral(":/fonts/andika.ttf"), letters);
    rt::Fonts::registerOnNeed(QStringLiteral(":/fonts/andika-bold.ttf"), letters);
    rt::Fonts::registerOnNeed(QStringLiteral(":/fonts/cjk.ttf"), chinese);
    rt::Fonts::registerOnNeed(QStringLiteral(":/fonts/emoji.ttf"), emoji);
    chooseLetterFallbacks();

    ArtCatalog::registerAll();
    LabelledButton::registerAll();
    Panels::registerAll();
    OpeningClip::registerAll();
}

}
