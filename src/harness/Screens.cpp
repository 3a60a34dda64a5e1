// SPDX-License-Identifier: MIT
#include "harness/Screens.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "harness/HeadlessApp.h"
#include "harness/Stories.h"
#include "keyboard/Keyboard.h"
#include "runtime/Clip.h"
#include "runtime/FileWrite.h"
#include "runtime/Stage.h"
#include "save/BooksFolder.h"
#include "save/SaveXML.h"
#include "sheet/SaveSheet.h"
#include "sheet/SheetDialogs.h"
#include "shelf/Shelf.h"
#include "shelf/ShelfDialogs.h"
#include "toolbar/RightBar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <map>

namespace Screens {

namespace {

// The walk from a fresh app on its menu to a screen.
using Walk = std::function<void(HeadlessApp&)>;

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
std::shared_ptr<BookReader> readBook(HeadlessApp& r, QString const& key, QString const& text = storyText)
{
    r.readBook(readerBook(key, text), QStringLiteral("read"));
    return r.reader();
}

// The same, OPEN and the opening clip to page 1.
std::shared_ptr<BookReader> readPageOne(HeadlessApp& r, QString const& key, QString const& text = storyText)
{
    auto reader = readBook(r, key, text);
    if (reader) {
        r.click(reader->openBtn());
        r.ticks(40);
    }
    return reader;
}

// The cover preview of a book with these fields, as the form shows it.
void previewCover(HeadlessApp& r, QString const& title, QString const& author, QString const& colour)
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

// A picture put on the page and dragged from where every new picture lands,
// (200, 200) on its page, to `to` on the screen.
std::shared_ptr<PictureIcon> placePicture(HeadlessApp& r, QString const& picture, QPointF to)
{
    auto p = r.addPicture(picture);
    if (p) {
        r.stage.pointerPress(p->parent()->localToStage(p->position()));
        r.stage.pointerMove(to);
        r.stage.pointerRelease(to);
    }
    return p;
}

// Taps a control of the editor's right bar `times` times.
void press(HeadlessApp& r, QString const& control, int times)
{
    auto ed = r.editor();
    auto b = ed ? HeadlessApp::find(*ed->rBar(), control, HeadlessApp::Search::Children) : nullptr;
    for (int i = 0; b && i < times; ++i)
        r.click(b);
}

// The frames of the opening clips that have screens of their own.
int const clipFrames[] = { 1, 6, 11, 12, 16, 21, 26, 31, 33, 36, 41 };

std::map<QString, Walk> makeTable()
{
    std::map<QString, Walk> t;
    QString const title = QStringLiteral("The Dragon Who Loved Socks");

    // The menu and its overlays, the form and the cover previews.
    t["menu"] = [](HeadlessApp&) { };
    t["instructions"] = [](HeadlessApp& r) { r.click(r.app->instructBtn()); };
    t["about"] = [](HeadlessApp& r) { r.click(r.app->aboutBtn()); };
    t["form"] = [](HeadlessApp& r) { r.click(r.app->createBtn()); };
    // Focus moved by keys: the ring round Read, round the title field, and
    // round Save in the editor, round Back on a dark cover.
    t["menu-keys"] = [](HeadlessApp& r) {
        for (int i = 0; i < 3; ++i)
            r.key(Qt::Key_Tab);
    };
    t["form-keys"] = [](HeadlessApp& r) {
        r.click(r.app->createBtn());
        r.key(Qt::Key_Tab);
    };
    t["editor-keys"] = [](HeadlessApp& r) {
        r.openNewBook(QStringLiteral("yellow"));
        r.addPicture(QStringLiteral("Dog"));
        r.stage.setFocus(nullptr);
        for (int i = 0; i < 3; ++i)
            r.key(Qt::Key_Tab);
    };
    t["reader-keys"] = [](HeadlessApp& r) {
        readBook(r, QStringLiteral("red"));
        r.key(Qt::Key_Tab);
    };
    for (auto const& c : Catalog::colours())
        t["preview-" + c.key] = [=](HeadlessApp& r) { previewCover(r, title, QStringLiteral("Mia"), c.key); };
    // Long texts on the cover: the title shrinks to fit above the author
    // line, the author's name to the label's width.
    t["preview-long"] = [](HeadlessApp& r) {
        previewCover(r, QStringLiteral("The Very Long Adventure of Se\u00f1or \u00d1and\u00fa the Dragon"),
            QStringLiteral("Maximiliana Alexandra Ottoline Featherstonehaugh"), QStringLiteral("yellow"));
    };
    t["preview-letters"] = [](HeadlessApp& r) { previewCover(r, QStringLiteral("Дракон и носок 🐉"), QStringLiteral("Μαρία"), QStringLiteral("green")); };

    // The reader: its cover, page 1 of each colour, a page in other scripts
    // with emoji, "The End" halfway down and at rest over the faded page.
    t["reader-cover"] = [](HeadlessApp& r) { readBook(r, QStringLiteral("blue")); };
    for (auto const& c : Catalog::colours())
        t["reader-page-" + c.key] = [=](HeadlessApp& r) { readPageOne(r, c.key); };
    t["reader-letters"] = [](HeadlessApp& r) {
        readPageOne(r, QStringLiteral("rainbow"),
            QStringLiteral("Жил-был маленький дракон 🐉\n"
                           "Μια φορά κι έναν καιρό\n"
                           "从前有一个小朋友 🧦❤️"));
    };
    for (auto const& [name, n] : { std::pair { "reader-end-slide", 14 }, std::pair { "reader-end", 49 } }) {
        // A binding of its own: a structured binding is no capture for clang.
        t[QString::fromLatin1(name)] = [ticks = n](HeadlessApp& r) {
            if (auto reader = readPageOne(r, QStringLiteral("blue"))) {
                r.click(reader->lastPage());
                r.ticks(ticks);
            }
        };
    }

    // The opening clips of each colour at their key frames, when reading
    // and when opening a new book. Straight to the frame: ticking to the
    // last one would hand over to the next screen on that very tick.
    for (auto const& c : Catalog::colours()) {
        for (int frame : clipFrames) {
            t[QStringLiteral("readclip-%1-%2").arg(c.key).arg(frame)] = [=](HeadlessApp& r) {
                auto reader = readBook(r, c.key);
                if (!reader)
                    return;
                r.click(reader->openBtn());
                for (auto const& child : reader->children())
                    if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child))
                        clip->gotoFrame(frame);
            };
            t[QStringLiteral("clip-%1-%2").arg(c.key).arg(frame)] = [=](HeadlessApp& r) {
                r.createBook(c.key);
                auto cc = r.app->coverMngr();
                if (auto open = HeadlessApp::find(*cc, QStringLiteral("OpenCloud"), HeadlessApp::Search::Children))
                    r.click(open);
                if (auto clip = cc->bookcov())
                    clip->gotoFrame(frame);
            };
        }
    }

    // The page editor: a new book, a page full of pictures, each category
    // with its six pictures on the page, a story in other scripts.
    t["editor"] = [](HeadlessApp& r) {
        r.openNewBook(QStringLiteral("blue"));
        r.ticks(5);
    };
    t["editor-full"] = [](HeadlessApp& r) {
        if (!r.openNewBook(Catalog::colours().front().key))
            return;
        struct Pick {
            char const* picture;
            QPointF to; // on the screen
            int plus, minus, turns;
        };
        Pick const picks[] = {
            { "Mountain", { 110, 230 }, 8, 0, 0 },
            { "Sun", { 420, 160 }, 0, 1, 0 },
            { "Dragon", { 300, 330 }, 4, 0, 23 },
            { "Rocket", { 440, 330 }, 1, 0, 3 },
            { "Girl", { 170, 400 }, 2, 0, 0 },
            { "Bear", { 250, 180 }, 0, 2, 2 },
            { "Polystar", { 380, 440 }, 0, 3, 1 },
        };
        for (auto const& p : picks) {
            if (!placePicture(r, QString::fromLatin1(p.picture), p.to))
                continue;
            press(r, QStringLiteral("Plus"), p.plus);
            press(r, QStringLiteral("Minus"), p.minus);
            press(r, QStringLiteral("Rotate"), p.turns);
        }
    };
    for (auto const& category : Catalog::categories()) {
        t["editor-" + category.name.toLower()] = [=](HeadlessApp& r) {
            if (!r.openNewBook(Catalog::colours()[2].key))
                return;
            QPointF const spots[] = { { 90, 170 }, { 230, 150 }, { 390, 180 }, { 110, 330 }, { 270, 350 }, { 420, 330 } };
            for (int i = 0; i < 6 && i < category.pictures.size(); ++i)
                placePicture(r, category.pictures[i], spots[i]);
        };
    }
    t["editor-letters"] = [](HeadlessApp& r) {
        if (!r.openNewBook(Catalog::colours()[1].key))
            return;
        auto text = std::dynamic_pointer_cast<Text>(PageEditor::currentPage()->childAt(1));
        if (!text)
            return;
        r.click(text->field());
        r.stage.typeText(QStringLiteral("Привет, дракон! "
                                        "Γειά σου! 你好 "
                                        "🐉🧦😀👍🏽"));
    };

    // Long stories, shrunk to show whole: typed into the editor, which takes
    // no more than shows whole, and read from a file, which may hold more
    // (shown at the smallest size, cut by the box).
    for (char const* story : { "14-lines", "30-lines", "long-word", "cjk" }) {
        QString const name = QString::fromLatin1(story);
        t["editor-story-" + name] = [name](HeadlessApp& r) {
            if (!r.openNewBook(QStringLiteral("pink")))
                return;
            auto text = std::dynamic_pointer_cast<Text>(PageEditor::currentPage()->childAt(1));
            if (!text)
                return;
            r.click(text->field());
            r.stage.typeText(Stories::text(name));
        };
        t["reader-story-" + name] = [name](HeadlessApp& r) { readPageOne(r, QStringLiteral("pink"), Stories::text(name).toHtmlEscaped()); };
    }

    // The hints of a tap that does nothing: Page next on a page without a
    // picture, the bar mid-hop; a picture more on a full page; Page next on
    // the last page a book keeps.
    t["hint-picture"] = [](HeadlessApp& r) {
        r.openNewBook(QStringLiteral("blue"));
        r.turnPage(HeadlessApp::Turn::Next);
        r.ticks(3);
    };
    t["hint-page-full"] = [](HeadlessApp& r) {
        r.openNewBook(QStringLiteral("green"));
        for (int i = 0; i < BookLimits::maxPicturesPerPage; ++i)
            if (auto p = r.addPicture(Catalog::categories()[i % 6].pictures[i / 6 % 6]))
                p->setPosition(30 + (i % 20) * 24, 120 + (i / 20) * 30);
        r.addPicture(QStringLiteral("Dog"));
        r.ticks(3);
    };
    t["hint-book-full"] = [](HeadlessApp& r) {
        QByteArray book = "<book><title>Long</title><author>Sam</author><color>red</color><pages>";
        for (int i = 1; i <= BookLimits::maxPages; ++i)
            book += QStringLiteral("<%1><Text><x>519</x><y>25</y><text>Page %1</text></Text><SunIcon><x>200</x><y>200</y></SunIcon></%1>").arg(i).toUtf8();
        r.readBook(book + "</pages></book>", QStringLiteral("cover"));
        if (auto open = HeadlessApp::find(*r.app->coverMngr(), QStringLiteral("OpenCloud"), HeadlessApp::Search::Children))
            r.click(open);
        r.ticks(45);
        for (int i = 1; i < BookLimits::maxPages; ++i)
            r.turnPage(HeadlessApp::Turn::Next);
        r.turnPage(HeadlessApp::Turn::Next);
        r.ticks(3);
    };

    // The app's own keyboard, up for the title of the form and for the
    // story in the editor; its other pages and alphabets, and the row of
    // accents that a long press opens.
    auto keyboardOn = [](HeadlessApp& r, bool editor) {
        r.useKeyboard(Keyboard::Mode::On);
        if (editor) {
            if (!r.openNewBook(QStringLiteral("green")))
                return;
            if (auto text = std::dynamic_pointer_cast<Text>(PageEditor::currentPage()->childAt(1)))
                r.click(text->field());
        } else {
            r.click(r.app->createBtn());
            r.click(r.app->coverMngr()->titleIn());
        }
        r.settleKeyboard();
    };
    t["keyboard-form"] = [=](HeadlessApp& r) {
        keyboardOn(r, false);
        r.typeByTaps(QStringLiteral("Dragons"));
    };
    t["keyboard-form-name"] = [=](HeadlessApp& r) {
        keyboardOn(r, false);
        r.typeByTaps(QStringLiteral("Dragons"));
        r.tapKey(QStringLiteral("Enter"));
        r.settleKeyboard();
        r.typeByTaps(QStringLiteral("Mia"));
    };
    t["keyboard-editor"] = [=](HeadlessApp& r) {
        keyboardOn(r, true);
        r.typeByTaps(QStringLiteral("Once upon a time\na dragon"));
    };
    t["keyboard-symbols"] = [=](HeadlessApp& r) {
        keyboardOn(r, true);
        r.tapKey(QStringLiteral("Numbers"));
    };
    t["keyboard-accents"] = [=](HeadlessApp& r) {
        keyboardOn(r, true);
        r.tapKey(QStringLiteral("Accents"));
    };
    t["keyboard-caps"] = [=](HeadlessApp& r) {
        keyboardOn(r, false);
        r.tapKey(QStringLiteral("Shift"));
        r.now += 200;
        r.stage.click(HeadlessApp::centreOf(r.keyboard->key(QStringLiteral("Shift"))));
    };
    t["keyboard-cyrillic"] = [=](HeadlessApp& r) {
        keyboardOn(r, true);
        while (r.keyboard->script() != KeyLayouts::Script::Cyrillic && r.tapKey(QStringLiteral("Alphabet"))) { }
    };
    t["keyboard-greek"] = [=](HeadlessApp& r) {
        keyboardOn(r, true);
        while (r.keyboard->script() != KeyLayouts::Script::Greek && r.tapKey(QStringLiteral("Alphabet"))) { }
    };
    t["keyboard-long-press"] = [=](HeadlessApp& r) {
        keyboardOn(r, true);
        auto e = r.keyboard->key(QStringLiteral("e"));
        if (!e)
            return;
        r.pause();
        r.stage.pointerPress(HeadlessApp::centreOf(e));
        r.ticks(Keyboard::HoldTicks + 1);
        r.stage.pointerRelease(HeadlessApp::centreOf(e));
    };

    // The messages: a Load that stops at a page of too many pictures, over
    // the cover it shows; a save whose write fails, over the page editor.
    t["load-stopped"] = [](HeadlessApp& r) {
        QByteArray book = "<book><title>Stickers</title><author>Sam</author><color>green</color><pages><1><Text/>";
        for (int i = 0; i <= BookLimits::maxPicturesPerPage; ++i)
            book += "<SunIcon/>";
        r.readBook(book + "</1></pages></book>", QStringLiteral("cover"));
    };
    t["save-failed"] = [](HeadlessApp& r) {
        auto ed = r.openNewBook(QStringLiteral("blue"));
        r.ticks(5);
        r.dialogs->saveFailure = rt::writeFailureReason(ENOSPC);
        if (ed)
            r.click(ed->saveBtn());
    };
    // The save sheet at OPEN of a new book, over the editor that has come
    // meanwhile; then its Save, and "Saved!" over the editor.
    auto toSheet = [](HeadlessApp& r, QString const& title, QString const& author, QString const& colour) -> std::shared_ptr<SheetDialogs> {
        auto sheets = std::make_shared<SheetDialogs>(r.dialogs, r.stage);
        rt::FileDialogs::setInstance(sheets);
        previewCover(r, title, author, colour);
        if (auto open = HeadlessApp::find(*r.app->coverMngr(), QStringLiteral("OpenCloud"), HeadlessApp::Search::Children))
            r.click(open);
        r.ticks(45);
        return sheets;
    };
    t["save-sheet"] = [toSheet](HeadlessApp& r) { toSheet(r, QStringLiteral("The Dragon Who Loved Socks"), QStringLiteral("Mia"), QStringLiteral("green")); };
    // A long title, and a name that another book holds already.
    t["save-sheet-long"] = [toSheet](HeadlessApp& r) {
        QString const title = QStringLiteral("The Very Long Adventure of Se\u00f1or \u00d1and\u00fa the Dragon and His Sock");
        rt::writeFile(QDir(r.books.path()).filePath(title + QStringLiteral(".xml")), "another book");
        toSheet(r, title, QStringLiteral("Maximiliana Alexandra"), QStringLiteral("yellow"));
    };
    t["saved"] = [toSheet](HeadlessApp& r) {
        if (auto sheet = toSheet(r, QStringLiteral("The Dragon Who Loved Socks"), QStringLiteral("Mia"), QStringLiteral("green"))->sheet())
            r.click(sheet->saveBtn());
        r.ticks(4);
    };
    // The shelf over the menu, with a few books, newest first; without any;
    // and with the focus ring that keys bring.
    auto shelf = [](HeadlessApp& r, int books, int tabs, double scroll = 0) {
        QTemporaryDir dir;
        QString const titles[] = { QStringLiteral("The Dragon Who Loved Socks"), QStringLiteral("Tide"), QStringLiteral("My Cat Pip"),
            QStringLiteral("Rocket to the Moon and Back Again"), QStringLiteral("Sunny Day"), QStringLiteral("The Lost Shoe"), QStringLiteral("Robots") };
        QString const authors[] = { QStringLiteral("Mia"), QStringLiteral("Ana"), QStringLiteral("Sam"), QStringLiteral("Leo"), QStringLiteral("Zoe"), QStringLiteral("Max"), QStringLiteral("Ida") };
        QDateTime const start = QDateTime::currentDateTimeUtc().addDays(-1);
        for (int i = 0; i < books; ++i) {
            QString const colour = Catalog::colours()[i % Catalog::colours().size()].key;
            QString const path = dir.filePath(QStringLiteral("book%1.xml").arg(i));
            rt::writeFile(path, QStringLiteral("<book><title>%1</title><author>%2</author><color>%3</color></book>").arg(titles[i % 7], authors[i % 7], colour).toUtf8());
            QFile f(path);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(start.addSecs(60 * (books - i)), QFileDevice::FileModificationTime);
        }
        BooksFolder::setPath(dir.path());
        rt::FileDialogs::setInstance(std::make_shared<ShelfDialogs>(r.stage, r.dialogs));
        r.click(r.app->loadBtn());
        BooksFolder::setPath({});
        for (int i = 0; i < tabs; ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            r.stage.keyPress(&tab);
        }
        if (auto s = std::dynamic_pointer_cast<Shelf>(r.stage.root()->childAt(r.stage.root()->numChildren() - 1)))
            s->setScroll(scroll);
        r.ticks(1);
    };
    t["shelf"] = [shelf](HeadlessApp& r) { shelf(r, 7, 0); };
    t["shelf-empty"] = [shelf](HeadlessApp& r) { shelf(r, 0, 0); };
    t["shelf-focus"] = [shelf](HeadlessApp& r) { shelf(r, 7, 2); };
    t["shelf-scrolled"] = [shelf](HeadlessApp& r) { shelf(r, 14, 0, 130); };
    // A file from another place that is no book: the message that says so.
    t["not-a-book"] = [](HeadlessApp& r) {
        r.dialogs->files[QStringLiteral("notes.xml")] = "hello, world";
        SaveXML::tellRefusals = true;
        r.app->readBookAt(QStringLiteral("notes.xml"));
        SaveXML::tellRefusals = false;
    };
    return t;
}

std::map<QString, Walk> const& table()
{
    static std::map<QString, Walk> const t = makeTable();
    return t;
}

}

QStringList names()
{
    QStringList out;
    for (auto const& [n, _] : table())
        out << n;
    return out;
}

bool visit(QString const& name, std::function<void(rt::Stage&)> const& look)
{
    auto it = table().find(name);
    if (it == table().end())
        return false;
    // A fresh app for each screen; time moves as a child would move it.
    HeadlessApp r;
    r.start();
    it->second(r);
    look(r.stage);
    r.stop();
    return true;
}

QImage render(QString const& name, double deviceScale, Paint how)
{
    QImage img;
    visit(name, [&](rt::Stage& stage) { img = how == Paint::Scaled ? stage.renderToImage(deviceScale) : stage.renderAtRatio(deviceScale); });
    return img;
}

}
