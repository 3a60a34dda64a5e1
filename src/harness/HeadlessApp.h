// SPDX-License-Identifier: MIT
#pragma once

#include "Fablewick.h"
#include "harness/ScriptedFileDialogs.h"
#include "keyboard/Keyboard.h"
#include "runtime/Stage.h"

#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BookReader;
class PageEditor;
class PictureIcon;

// A fresh app on a stage that no window shows, with dialogs that answer
// from a script and a clock that moves only when told: the one way the
// tests, the screenshots, the benchmarks, the fuzz targets and the
// command-line tool drive the app without a person. Its verbs act as a
// child would, by taps on what is on the screen.
class HeadlessApp {
public:
    HeadlessApp();
    ~HeadlessApp();
    HeadlessApp(HeadlessApp const&) = delete;
    HeadlessApp& operator=(HeadlessApp const&) = delete;

    // Sets the app up (art, fonts, the book's classes), installs the
    // scripted dialogs and puts a new main object on the stage.
    void start();
    // Takes the main object off the stage and the dialogs out.
    void stop();

    // The middle of an object, in stage coordinates.
    static QPointF centreOf(rt::DisplayObjectPtr const& o);
    // A tap at the middle of an object, after a child's pause: longer than
    // a button refuses presses after it has come up.
    void click(rt::DisplayObjectPtr const& o);
    // A tap on what bears `name` as a finger finds it; false, and nothing
    // tapped, when nothing on the screen bears it.
    bool tap(QString const& name);
    void pause() { now += 1000; }
    // A key pressed after a child's pause, as a keyboard or a switch gives
    // it; true when something took it.
    bool key(int key, Qt::KeyboardModifiers mods = {});
    // Ticks of the display, each a frame's length apart.
    void ticks(int n);
    // Ticks, `n` at the least, until the work done ahead in them is done
    // too: it takes what each tick leaves of its time, so a loaded machine
    // needs more of them. Each ends as `afterTick` leaves it.
    void ticksUntilWarm(int n, std::function<void()> const& afterTick = {});

    // The app's own keyboard: a tap on its key named `name` ("a", "Shift",
    // "Space"); false, and nothing tapped, when no key on show bears it.
    bool tapKey(QString const& name);
    // Types `text` by taps on the keyboard alone, as a child would: Shift
    // before a capital, the other page for a digit or a sign, the globe for
    // another alphabet, Enter for a line break. False at the first letter
    // that no page of any alphabet has.
    bool typeByTaps(QString const& text);
    // Ticks until the keyboard has come up (or gone) and stands still.
    void settleKeyboard();

    // How find() looks for a name: among the children alone; through the
    // whole tree, bottom first and depth first; or as a finger finds it,
    // the topmost visible match.
    enum class Search { Children, Tree, Topmost };
    static rt::DisplayObjectPtr find(rt::Container const& in, QString const& name, Search how = Search::Tree);

    // How a tap on the menu's Load ("cover") or Read ("read") reaches the
    // file the dialog answers with (nullopt: the dialog is cancelled): the
    // answer is queued in `dialogs`, then each returned name is tapped in
    // turn. Written once, for these verbs and for walks that tap step by
    // step in a window.
    static QStringList chooseFromMenu(rt::ScriptedFileDialogs& dialogs, QString const& mode, std::optional<QString> const& path);
    // The same, tapped at once. The menu must be on top.
    void chooseFromMenu(QString const& mode, std::optional<QString> const& path);
    // Reads `bytes` as the file at `path` through the menu's Load or Read.
    void readBook(QByteArray const& bytes, QString const& mode, QString const& path = {});
    // Why the last read took its file for no book; empty when it took it.
    static QString refusal();

    // A new book: Create, then the colour's box; the cover preview.
    void createBook(QString const& colour);
    // A new book opened into the page editor: the preview, OPEN and the
    // opening clip to its end. The editor, or null if it did not come.
    std::shared_ptr<PageEditor> openNewBook(QString const& colour);
    // A tap on the picture's button in the editor's bottom bar, its
    // category chosen first where the bar shows another; the new picture
    // on top of the page, or null.
    std::shared_ptr<PictureIcon> addPicture(QString const& picture);
    // Page next or Page back, on the editor or in the reader.
    enum class Turn { Back, Next };
    void turnPage(Turn turn);

    // The screens on the stage; null where none is up.
    std::shared_ptr<BookReader> reader() const;
    std::shared_ptr<PageEditor> editor() const;

    rt::Stage stage;
    std::shared_ptr<Fablewick> app;
    // The app's own keyboard, above the main object once a test or a
    // screen asks for it (useKeyboard): the other walks type with keys and
    // count the stage's children. Its first alphabet is Latin here.
    std::shared_ptr<Keyboard> keyboard;
    void useKeyboard(Keyboard::Mode mode);
    std::shared_ptr<rt::ScriptedFileDialogs> dialogs;
    std::int64_t now { 0 };
    // The books folder of this run, empty at its start and gone after it,
    // so that what the app saves by itself lands nowhere that lasts.
    QTemporaryDir books;

private:
    std::optional<rt::FileDialogs::Installed> m_installed;
};
