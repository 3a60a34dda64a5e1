// SPDX-License-Identifier: MIT
#include "harness/Screens.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "codec/XmlReader.h"
#include "harness/HeadlessApp.h"
#include "runtime/Clip.h"
#include "runtime/FileWrite.h"
#include "runtime/Stage.h"
#include "sheet/SaveSheet.h"
#include "sheet/SheetDialogs.h"
#include "toolbar/BottomBar.h"

#include <QDir>
#include <cerrno>
#include <functional>
#include <map>

namespace Screens {

namespace {

// A fresh app for each screen; time moves as a child would move it.
struct Run : HeadlessApp {
    Run() { start(); }
};

using Driver = std::function<void(Run&)>;

// A book of one page for the reader's screens: a story with line breaks and
// a few pictures, scaled and turned as a child leaves them.
QString const storyText = QStringLiteral("Once upon a time a little dragon\nfound a sock.\n\nIt was warm!");

QByteArray readerBook(QString const& key, QString const& text = storyText)
{
    return QStringLiteral("<book><title>The Dragon Who Loved Socks</title><author>Mia</author><color>%1</color><pages><1>"
                          "<Text><x>519</x><y>25</y><text>%2</text></Text>"
                          "<MountainIcon><x>90</x><y>120</y><scaleX>1.5</scaleX><scaleY>1.5</scaleY><rotation>0</rotation></MountainIcon>"
                          "<DragonIcon><x>230</x><y>250</y><scaleX>1.25</scaleX><scaleY>1.25</scaleY><rotation>-15</rotation></DragonIcon>"
                          "<SunIcon><x>380</x><y>60</y><scaleX>0.75</scaleX><scaleY>0.75</scaleY><rotation>0</rotation></SunIcon>"
                          "</1></pages></book>")
        .arg(key, text)
        .toUtf8();
}

// Read on the menu with the book above; the reader on its cover.
std::shared_ptr<BookReader> readBook(Run& r, QString const& key, QString const& text = storyText)
{
    QString const name = QStringLiteral("book.xml");
    r.dialogs->files[name] = readerBook(key, text);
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

// The cover preview of a book with these fields, as the form shows it.
void previewCover(Run& r, QString const& title, QString const& author, QString const& colour)
{
    r.click(r.app->createBtn());
    CoverCreator::titleStr = title;
    CoverCreator::authorStr = author;
    CoverCreator::colorStr = colour;
    auto cc = r.app->coverMngr();
    while (cc->numChildren() > 0)
        cc->removeChildAt(0);
    cc->buildCover();
}

std::map<QString, Driver> const& drivers()
{
    static std::map<QString, Driver> d;
    if (!d.empty())
        return d;
    d["menu"] = [](Run&) { };
    d["instructions"] = [](Run& r) { r.click(r.app->instructBtn()); };
    d["about"] = [](Run& r) { r.click(r.app->aboutBtn()); };
    d["form"] = [](Run& r) { r.click(r.app->createBtn()); };
    for (auto const& c : Catalog::colours()) {
        QString key = c.key;
        d["preview-" + key] = [key](Run& r) { previewCover(r, QStringLiteral("The Dragon Who Loved Socks"), QStringLiteral("Mia"), key); };
    }
    // Long texts on the cover: the title shrinks to fit above the author
    // line, the author's name to the label's width.
    d["preview-long"] = [](Run& r) {
        previewCover(r, QStringLiteral("The Very Long Adventure of Se\u00f1or \u00d1and\u00fa the Dragon"),
            QStringLiteral("Maximiliana Alexandra Ottoline Featherstonehaugh"), QStringLiteral("yellow"));
    };
    d["reader-cover"] = [](Run& r) { readBook(r, QStringLiteral("blue")); };
    for (auto const& c : Catalog::colours()) {
        QString key = c.key;
        d["reader-page-" + key] = [key](Run& r) {
            if (auto reader = readBook(r, key))
                openBook(r, *reader);
        };
    }
    // A page read in other scripts, with emoji.
    d["reader-letters"] = [](Run& r) {
        QString const text = QStringLiteral("Жил-был маленький дракон 🐉\n"
                                            "Μια φορά κι έναν καιρό\n"
                                            "从前有一个小朋友 🧦❤️");
        if (auto reader = readBook(r, QStringLiteral("rainbow"), text))
            openBook(r, *reader);
    };
    // "The End" halfway down, and at rest over the faded page.
    for (auto const& [name, ticks] : { std::pair { "reader-end-slide", 14 }, std::pair { "reader-end", 49 } }) {
        int const n = ticks;
        d[QString::fromLatin1(name)] = [n](Run& r) {
            if (auto reader = readBook(r, QStringLiteral("blue"))) {
                openBook(r, *reader);
                r.click(reader->lastPage());
                r.ticks(n);
            }
        };
    }
    // The read clip of each colour at its key frames.
    for (auto const& c : Catalog::colours()) {
        QString key = c.key;
        for (int frame : { 1, 6, 11, 12, 16, 21, 26, 31, 33, 36, 41 }) {
            d[QStringLiteral("readclip-%1-%2").arg(key).arg(frame)] = [key, frame](Run& r) {
                auto reader = readBook(r, key);
                if (!reader)
                    return;
                r.click(reader->openBtn());
                for (auto const& child : reader->children())
                    if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child))
                        clip->gotoFrame(frame);
            };
        }
    }
    d["editor"] = [](Run& r) {
        r.click(r.app->createBtn());
        CoverCreator::colorStr = QStringLiteral("blue");
        auto cc = r.app->coverMngr();
        while (cc->numChildren() > 0)
            cc->removeChildAt(0);
        cc->buildCover();
        r.click(cc->childAt(3));
        r.ticks(45);
    };
    // A Load that stops at a page of too many pictures: the message over the
    // cover it shows.
    d["load-stopped"] = [](Run& r) {
        QByteArray book = "<book><title>Stickers</title><author>Sam</author><color>green</color><pages><1><Text/>";
        for (int i = 0; i <= BookLimits::maxPicturesPerPage; ++i)
            book += "<SunIcon/>";
        r.dialogs->files[QStringLiteral("book.xml")] = book + "</1></pages></book>";
        r.dialogs->browseAnswers.push_back(QStringLiteral("book.xml"));
        r.click(r.app->loadBtn());
    };
    // A save whose write fails: the message over the page editor.
    d["save-failed"] = [](Run& r) {
        drivers().at("editor")(r);
        r.dialogs->saveFailure = rt::writeFailureReason(ENOSPC);
        r.click(Fablewick::pgedt->saveBtn());
    };

    // The save sheet at OPEN of a new book, over the editor that has come
    // meanwhile; then its Save, and "Saved!" over the editor.
    auto toSheet = [](Run& r) -> std::shared_ptr<SheetDialogs> {
        auto sheets = std::make_shared<SheetDialogs>(r.dialogs, r.stage);
        rt::FileDialogs::setInstance(sheets);
        previewCover(r, QStringLiteral("The Dragon Who Loved Socks"), QStringLiteral("Mia"), QStringLiteral("green"));
        r.click(r.app->coverMngr()->childAt(3));
        r.ticks(45);
        return sheets;
    };
    d["save-sheet"] = [toSheet](Run& r) { toSheet(r); };
    // A long title, and a name that another book holds already.
    d["save-sheet-long"] = [](Run& r) {
        QString const title = QStringLiteral("The Very Long Adventure of Se\u00f1or \u00d1and\u00fa the Dragon and His Sock");
        rt::writeFile(QDir(r.books.path()).filePath(title + QStringLiteral(".xml")), "another book");
        rt::FileDialogs::setInstance(std::make_shared<SheetDialogs>(r.dialogs, r.stage));
        previewCover(r, title, QStringLiteral("Maximiliana Alexandra"), QStringLiteral("yellow"));
        r.click(r.app->coverMngr()->childAt(3));
        r.ticks(45);
    };
    d["saved"] = [toSheet](Run& r) {
        if (auto sheet = toSheet(r)->sheet())
            r.click(sheet->saveBtn());
        r.ticks(4);
    };

    // The book editor as a child meets it: the form, the opening clip of a
    // new book at its key frames, and a page full of pictures.
    auto named = [](rt::Container const& in, QString const& name) -> rt::DisplayObjectPtr {
        for (auto const& child : in.children())
            if (child->name() == name)
                return child;
        return nullptr;
    };
    auto toPreview = [named](Run& r, Catalog::ColourArt const& colour) {
        r.click(r.app->createBtn());
        if (auto box = named(*r.app->coverMngr(), colour.box))
            r.click(box);
    };
    for (auto const& c : Catalog::colours()) {
        for (int frame : { 1, 6, 11, 12, 16, 21, 26, 31, 33, 36, 41 }) {
            d[QStringLiteral("clip-%1-%2").arg(c.key).arg(frame)] = [=](Run& r) {
                toPreview(r, c);
                auto cc = r.app->coverMngr();
                if (auto open = named(*cc, QStringLiteral("OpenCloud")))
                    r.click(open);
                // Straight to the frame: ticking to the last one would hand over
                // to the page editor on that very tick.
                if (auto clip = cc->bookcov())
                    clip->gotoFrame(frame);
            };
        }
    }
    // A new book of that colour opened into the page editor; its right bar,
    // or null if the editor did not come.
    auto toEditor = [=](Run& r, Catalog::ColourArt const& colour) -> std::shared_ptr<rt::Container> {
        toPreview(r, colour);
        if (auto open = named(*r.app->coverMngr(), QStringLiteral("OpenCloud")))
            r.click(open);
        r.ticks(40);
        auto editor = Fablewick::pgedt;
        if (!editor || !editor->isOnStage())
            return nullptr;
        // The right bar lies at index 1 of the editor.
        return std::dynamic_pointer_cast<rt::Container>(editor->childAt(1));
    };
    d["editor-full"] = [=](Run& r) {
        auto bar = toEditor(r, Catalog::colours().front());
        if (!bar)
            return;
        auto editor = Fablewick::pgedt;
        struct Pick {
            char const* category;
            int slot;
            QPointF to; // on the screen
            int plus, minus, turns;
        };
        Pick const picks[] = {
            { "Scenery", 2, { 110, 230 }, 8, 0, 0 },
            { "Scenery", 4, { 420, 160 }, 0, 1, 0 },
            { "Animals", 4, { 300, 330 }, 4, 0, 23 },
            { "Technology", 5, { 440, 330 }, 1, 0, 3 },
            { "People", 3, { 170, 400 }, 2, 0, 0 },
            { "Toys", 1, { 250, 180 }, 0, 2, 2 },
            { "Other", 4, { 380, 440 }, 0, 3, 1 },
        };
        for (auto const& p : picks) {
            if (auto label = named(*bar, QString::fromLatin1(p.category)))
                r.click(label);
            if (p.slot >= editor->bBar()->numChildren())
                continue;
            r.click(editor->bBar()->childAt(p.slot));
            // Every new picture lands at (200, 200) on its page, on top.
            QPointF from = editor->localToStage(QPointF(PageEditor::PageX + 200, PageEditor::PageY + 200));
            r.stage.pointerPress(from);
            r.stage.pointerMove(p.to);
            r.stage.pointerRelease(p.to);
            auto press = [&](char const* control, int times) {
                if (auto b = named(*bar, QString::fromLatin1(control)))
                    for (int i = 0; i < times; ++i)
                        r.click(b);
            };
            press("Plus", p.plus);
            press("Minus", p.minus);
            press("Rotate", p.turns);
        }
    };
    // A story typed in other scripts and with emoji: Cyrillic, Greek and
    // Chinese letters and emoji on the page, and on the cover.
    d["editor-letters"] = [=](Run& r) {
        if (!toEditor(r, Catalog::colours()[1]))
            return;
        auto text = std::dynamic_pointer_cast<Text>(PageEditor::currentPage()->childAt(1));
        if (!text)
            return;
        r.click(text->field());
        r.stage.typeText(QStringLiteral("Привет, дракон! "
                                        "Γειά σου! 你好 "
                                        "🐉🧦😀👍🏽"));
    };
    d["preview-letters"] = [](Run& r) { previewCover(r, QStringLiteral("Дракон и носок 🐉"), QStringLiteral("Μαρία"), QStringLiteral("green")); };
    // The editor on each category, with its six pictures on the page.
    for (auto const& category : Catalog::categories()) {
        QString cat = category.name;
        d["editor-" + cat.toLower()] = [=](Run& r) {
            auto bar = toEditor(r, Catalog::colours()[2]);
            if (!bar)
                return;
            auto editor = Fablewick::pgedt;
            if (auto label = named(*bar, cat))
                r.click(label);
            QPointF const spots[] = { { 90, 170 }, { 230, 150 }, { 390, 180 }, { 110, 330 }, { 270, 350 }, { 420, 330 } };
            for (int slot = 1; slot <= 6 && slot < editor->bBar()->numChildren(); ++slot) {
                r.click(editor->bBar()->childAt(slot));
                QPointF from = editor->localToStage(QPointF(PageEditor::PageX + 200, PageEditor::PageY + 200));
                r.stage.pointerPress(from);
                r.stage.pointerMove(spots[slot - 1]);
                r.stage.pointerRelease(spots[slot - 1]);
            }
        };
    }
    return d;
}

}

QStringList names()
{
    QStringList out;
    for (auto const& [n, _] : drivers())
        out << n;
    return out;
}

QImage render(QString const& name, double deviceScale, Paint how)
{
    auto it = drivers().find(name);
    if (it == drivers().end())
        return {};
    Run r;
    it->second(r);
    QImage img = how == Paint::Scaled ? r.stage.renderToImage(deviceScale) : r.stage.renderAtRatio(deviceScale);
    r.stage.root()->removeChild(r.app);
    rt::FileDialogs::setInstance(nullptr);
    return img;
}

}
