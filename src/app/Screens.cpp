// SPDX-License-Identifier: MIT
#include "Screens.h"

#include "AppSetup.h"
#include "BookReader.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "runtime/FileDialogs.h"
#include "runtime/ScriptedFileDialogs.h"
#include "runtime/Stage.h"
#include "toolbar/BottomBar.h"

#include <functional>
#include <map>

namespace Screens {

namespace {

// Brings a fresh app to a named screen and draws that screen to an image. Each name maps to a
// driver, which works on a Run: a stage, the app on it and file dialogs answered from memory.
// Drivers press the app's own buttons, and some also set the cover's fields directly, then let
// ticks pass so that movement reaches a chosen point. render builds one Run per image, runs the
// driver, draws the stage and takes the app down again.
struct Run {
    rt::Stage stage;
    std::shared_ptr<Fablewick> app;
    std::shared_ptr<rt::ScriptedFileDialogs> dialogs;
    Run()
    {
        AppSetup::init();
        dialogs = std::make_shared<rt::ScriptedFileDialogs>();
        // Installed before any button is pressed, so that reading and saving use the scripted
        // answers and open no window.
        rt::FileDialogs::setInstance(dialogs);
        app = Fablewick::create();
        stage.root()->addChild(app);
    }
    void click(rt::DisplayObjectPtr const& o)
    {
        // An object's bounds are in its parent's coordinates, so the parent does the conversion.
        // The object must therefore have a parent when it is clicked.
        QPointF c = o->parent()->localToStage(o->bounds().center());
        stage.click(c);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            stage.tick();
    }
};

using Driver = std::function<void(Run&)>;

// A book of one page for the reader's screens: a story with line breaks and
// a few pictures, scaled and turned as a child leaves them.
QByteArray readerBook(QString const& key)
{
    return QStringLiteral("<book><title>The Dragon Who Loved Socks</title><author>Mia</author><color>%1</color><pages><1>"
                          "<Text><x>519</x><y>25</y><text>Once upon a time a little dragon\nfound a sock.\n\nIt was warm!</text></Text>"
                          "<MountainIcon><x>90</x><y>120</y><scaleX>1.5</scaleX><scaleY>1.5</scaleY><rotation>0</rotation></MountainIcon>"
                          "<DragonIcon><x>230</x><y>250</y><scaleX>1.25</scaleX><scaleY>1.25</scaleY><rotation>-15</rotation></DragonIcon>"
                          "<SunIcon><x>380</x><y>60</y><scaleX>0.75</scaleX><scaleY>0.75</scaleY><rotation>0</rotation></SunIcon>"
                          "</1></pages></book>")
        .arg(key)
        .toUtf8();
}

// Read on the menu with the book above; the reader on its cover.
std::shared_ptr<BookReader> readBook(Run& r, QString const& key)
{
    QString const name = QStringLiteral("book.xml");
    // The file and the answer that names it must both be in place before the click, since the
    // reader is looked for as soon as the click returns.
    r.dialogs->files[name] = readerBook(key);
    r.dialogs->browseAnswers.push_back(name);
    r.click(r.app->readBtn());
    for (auto const& child : r.app->children())
        if (auto reader = std::dynamic_pointer_cast<BookReader>(child))
            return reader;
    return nullptr;
}

void openBook(Run& r, BookReader& reader)
{
    r.click(reader.openBtn());
    r.ticks(40);
}

std::map<QString, Driver> const& drivers()
{
    static std::map<QString, Driver> d;
    // Filled on the first call only. The "save-failed" driver calls back into this function when
    // it runs, and by then gets the finished map.
    if (!d.empty())
        return d;
    d["menu"] = [](Run&) { };
    d["instructions"] = [](Run& r) { r.click(r.app->instructBtn()); };
    d["about"] = [](Run& r) { r.click(r.app->aboutBtn()); };
    d["form"] = [](Run& r) { r.click(r.app->createBtn()); };
    for (auto const& c : Catalog::colours()) {
        // Copied into the driver, which runs long after this loop has ended.
        QString key = c.key;
        d["preview-" + key] = [key](Run& r) {
            r.click(r.app->createBtn());
            CoverCreator::titleStr = QStringLiteral("The Dragon Who Loved Socks");
            CoverCreator::authorStr = QStringLiteral("Mia");
            CoverCreator::colorStr = key;
            auto cc = r.app->coverMngr();
            // Removing index 0 until none are left clears the form, as the remaining children move
            // down each time. buildCover then starts on an empty container with the values set
            // above.
            while (cc->numChildren() > 0)
                cc->removeChildAt(0);
            cc->buildCover();
        };
    }
    d["reader-cover"] = [](Run& r) { readBook(r, QStringLiteral("blue")); };
    for (auto const& c : Catalog::colours()) {
        QString key = c.key;
        d["reader-page-" + key] = [key](Run& r) {
            if (auto reader = readBook(r, key))
                openBook(r, *reader);
        };
    }
    // "The End" halfway down, and at rest over the faded page.
    for (auto const& [name, ticks] : { std::pair { "reader-end-slide", 14 }, std::pair { "reader-end", 49 } }) {
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        // The count is the ticks run after the last-page click: 14 catches the slide midway, 49
        // its end.
        int const n = ticks;
        d[QString::fromLatin1(name)] = [n](Run& r) {
            if (auto reader = readBook(r, QStringLiteral("blue"))) {
                openBook(r, *reader);
                r.click(reader->lastPage());
                r.ticks(n);
            }
        };
    }
    d["editor"] = [](Run& r) {
        r.click(r.app->createBtn());
        CoverCreator::colorStr = QStringLiteral("blue");
        auto cc = r.app->coverMngr();
        while (cc->numChildren() > 0)
            cc->removeChildAt(0);
        cc->buildCover();
        // The button is found by its place, the fourth child that buildCover leaves, so a change
        // in the order there changes what is clicked here.
        r.click(cc->childAt(3));
        r.ticks(45);
    };
    // A save whose write fails: the message over the page editor.
    d["save-failed"] = [](Run& r) {
        drivers().at("editor")(r);
        // Set only once the editor is up, so that the failure meets the Save click below.
        r.dialogs->saveFailure = QStringLiteral("No space left on device");
        r.click(Fablewick::pgedt->saveBtn());
    };
    return d;
}

}

QStringList names()
{
    // The map keeps its keys sorted, so the names come out in that order and not as they were
    // added: "about" precedes "menu".
    QStringList out;
    for (auto const& [n, _] : drivers())
        out << n;
    return out;
}

QImage render(QString const& name, double deviceScale)
{
    auto it = drivers().find(name);
    // An unknown name gives a null image before any app is built.
    if (it == drivers().end())
        return {};
    Run r;
    it->second(r);
    QImage img = r.stage.renderToImage(deviceScale);
    // The app leaves the stage after the image is drawn and while the whole Run is still alive.
    // Run's members then go in reverse order: dialogs, app, stage.
    r.stage.root()->removeChild(r.app);
    rt::FileDialogs::setInstance(nullptr);
    return img;
}

}
