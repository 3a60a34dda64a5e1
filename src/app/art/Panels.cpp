// SPDX-License-Identifier: MIT
#include "art/Panels.h"

#include <QCoreApplication>

#include "runtime/Art.h"
#include "runtime/Container.h"
#include "runtime/LabelLayer.h"

namespace {

rt::TextFormat format(QString const& font, double size, bool bold, Qt::Alignment align, QColor colour = Qt::black)
{
    rt::TextFormat f;
    f.font = font;
    f.size = size;
    f.bold = bold;
    f.align = align;
    f.colour = colour;
    f.letterSpacing = size * 0.12;
    f.lineHeight = size * 1.2;
    return f;
}

QString const comic = QStringLiteral("Comic Sans MS");

// Each call adds its layer after the children already there, so the order of calls is the stacking
// order: art first, then shadow, then the text that lies on it. The layer is returned so that the
// caller can still turn it, fade it or change its accessible role.
std::shared_ptr<rt::LabelLayer> layer(rt::Container& into, QString const& text, rt::TextFormat const& f, QPointF at, double wrap = 0)
{
    auto l = rt::LabelLayer::create(text, f, wrap);
    l->setPosition(at.x(), at.y());
    into.addChild(l);
    return l;
}

rt::DisplayObjectPtr mainBG()
{
    auto p = rt::Container::create();
    p->addChild(rt::Art::make(QStringLiteral("MainBGArt")));
    QString const story = QStringLiteral("Storybook Regular");
    // The title rises to the right; its shadow lies a few pixels to the left
    // and one lower.
    auto shadow = layer(*p, QStringLiteral("Fablewick"), format(story, 48, false, Qt::AlignLeft, QColor(0x55, 0x55, 0x55)), { 377, 171 });
    // The same angle as the title's below: the two must change together, or the shadow no longer
    // runs parallel to the words.
    shadow->setRotation(-23);
    // A screen reader reads the words once.
    shadow->setAccessibleRole(rt::AccessibleRole::None);
    auto title = layer(*p, QStringLiteral("Fablewick"), format(story, 48, false, Qt::AlignLeft), { 381, 170 });
    title->setRotation(-23);
    // The tagline goes through the translations, while the name above it is a fixed literal in
    // every language.
    auto tagline = layer(*p, QCoreApplication::translate("Panels", "create-read-share"), format(story, 24, false, Qt::AlignLeft), { 430, 208 });
    tagline->setRotation(-22);
    return p;
}

rt::DisplayObjectPtr createInstruct()
{
    auto p = rt::Container::create();
    p->addChild(rt::Art::make(QStringLiteral("InstructBGArt")));
    QColor const white(255, 255, 255);
    // Only a box's corner and width are used, so the heights stay 0 and a hint takes as many lines
    // as its text needs.
    struct Hint {
        QRectF box;
        Qt::Alignment align;
    };
    // Beside the category list; above the picture bar; over the page; along
    // the row of buttons at the top.
    Hint const hints[] = {
        { QRectF(700, 130, 190, 0), Qt::AlignHCenter },
        { QRectF(190, 396, 640, 0), Qt::AlignHCenter },
        { QRectF(34, 118, 470, 0), Qt::AlignLeft },
        { QRectF(40, 8, 840, 0), Qt::AlignHCenter },
    };
    // The list is returned by value; binding it to a const reference keeps it alive to the end of
    // the function.
    auto const& texts = Panels::instructionHints();
    // The hints are numbered, and read by their numbers.
    p->setReadsInOrder(true);
    // Box, text and number are paired by index alone. A further hint needs an entry in `hints`,
    // one at the same place in instructionHints(), and a higher count here.
    for (int i = 0; i < 4; ++i) {
        auto const& h = hints[i];
        // The number hangs 22 to the left of its text's corner: the first hint's text starts at x
        // 700, its number at 678. The third box starts at 34, which leaves its number at 12, so a
        // box much further left would push the number off the panel.
        auto number = layer(*p, QString::number(i + 1), format(comic, 18, true, Qt::AlignHCenter, white), h.box.topLeft() - QPointF(22, 0));
        number->setAlpha(0.7);
        auto text = layer(*p, texts[i], format(comic, 24, false, h.align, white), h.box.topLeft(), h.box.width());
        text->setAlpha(0.7);
    }
    return p;
}

rt::DisplayObjectPtr aboutImg()
{
    auto p = rt::Container::create();
    p->addChild(rt::Art::make(QStringLiteral("AboutBGArt")));
    // Both texts share a column from 40 to 986, centred on 513. The credits start 215 below this
    // text, whose lines are 43.2 high, so four lines fit between them and a fifth would just reach
    // the credits.
    layer(*p, Panels::aboutText(), format(comic, 36, false, Qt::AlignHCenter), { 40, 205 }, 946);
    layer(*p, Panels::creditsLine(), format(comic, 18, false, Qt::AlignHCenter, QColor(0x44, 0x44, 0x44)), { 40, 420 }, 946);
    return p;
}

// A prompt stands over its field, 680 wide: a long one is a size smaller,
// a pixel at a time, until it fits.
rt::DisplayObjectPtr prompt(QString const& text)
{
    auto p = rt::Container::create();
    // The size is chosen for the translated text, so it can differ between languages; the string
    // measured must be the one drawn.
    layer(*p, text, rt::LabelLayer::fitted(text, format(comic, 36, true, Qt::AlignLeft), { { 680, rt::LabelLayer::AnyHeight }, 20 }), { 0, 0 });
    return p;
}

rt::DisplayObjectPtr theEnd()
{
    // The whole panel is drawn at two thirds of its size.
    auto p = rt::Container::create();
    auto inner = rt::Container::create();
    // Everything added to `inner` is placed in the unscaled coordinates: the words' centre at
    // (550, 400) appears at about (366.7, 266.7) on the panel.
    inner->setScale(2.0 / 3.0);
    p->addChild(inner);
    inner->addChild(rt::Art::make(QStringLiteral("TheEndArt")));
    QString const end = QCoreApplication::translate("Panels", "The End");
    // Made without layer(), because its measured box is needed for the position and because it
    // must be added after the shadow to lie above it.
    auto words = rt::LabelLayer::create(end, format(comic, 96, false, Qt::AlignHCenter));
    QSizeF box = words->boxSize();
    // Centres the words whatever their translated length: a box of 400 by 120 would be put at
    // (350, 340).
    QPointF at(550 - box.width() / 2, 400 - box.height() / 2);
    auto shadow = layer(*inner, end, format(comic, 96, false, Qt::AlignHCenter, QColor(0xcc, 0xcc, 0xcc)), at + QPointF(5, 5));
    shadow->setAccessibleRole(rt::AccessibleRole::None);
    words->setPosition(at.x(), at.y());
    inner->addChild(words);
    auto credit = layer(*inner, QCoreApplication::translate("Panels", "the Fablewick team"), format(comic, 24, false, Qt::AlignHCenter), { 420, 230 });
    credit->setRotation(-30);
    return p;
}

}

namespace Panels {

// Looked up anew on each call, so the texts follow the translation installed at that moment. Their
// order is the order of the boxes in createInstruct().
QStringList instructionHints()
{
    return {
        QCoreApplication::translate("Panels", "Select the category of pictures you want in the toolbar"),
        QCoreApplication::translate("Panels", "Push the picture in the toolbar you want to appear in your book"),
        QCoreApplication::translate("Panels", "You can move pictures on your page by dragging them around\n\nOr you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture"),
        QCoreApplication::translate("Panels", "Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don't forget to save when your done!"),
    };
}

QString aboutText()
{
    return QCoreApplication::translate("Panels",
        "Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.");
}

QString creditsLine()
{
    return QCoreApplication::translate("Panels",
        "Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, "
        "SIL Open Font License 1.1.");
}

// The names are the keys by which the panels are asked for, so they must stay exactly as spelt,
// odd capitals included.
void registerAll()
{
    using rt::Art;
    Art::registerFactory(QStringLiteral("MainBG"), mainBG);
    Art::registerFactory(QStringLiteral("Createinstruct"), createInstruct);
    Art::registerFactory(QStringLiteral("AboutImg"), aboutImg);
    // The translation is looked up inside the lambda, when the panel is made, and not at
    // registration, when a translator may not yet be installed.
    Art::registerFactory(QStringLiteral("etrbktitleTxt"), [] { return prompt(QCoreApplication::translate("Panels", "Enter Your Book Title:")); });
    Art::registerFactory(QStringLiteral("entrurnameTxt"), [] { return prompt(QCoreApplication::translate("Panels", "Enter Your Name:")); });
    Art::registerFactory(QStringLiteral("SlctclrTxt"), [] { return prompt(QCoreApplication::translate("Panels", "Select Your Favorite Color:")); });
    Art::registerFactory(QStringLiteral("TheEndGraphic"), theEnd);
}

}
