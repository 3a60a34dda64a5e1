// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/Signal.h"
#include "save/Outcomes.h"

#include <memory>
#include <vector>

class CoverCreator;
class QKeyEvent;
class PageEditor;
class SaveXML;

// The main object: the root of the app's scene for its whole life. Shows the
// main menu, starts the Create, Load and Read flows (clearing the book state
// before each), shows the Instructions and About overlays, shows a book once
// it has been read, and lays the menu on top again whenever a book screen
// is left.
class Fablewick : public rt::Container {
public:
    static std::shared_ptr<Fablewick> create();
    ~Fablewick() override;

    // The shared page editor, made afresh for every book.
    static std::shared_ptr<PageEditor> pgedt;

    void pubShowMenu() { init(); }
    // Reads the book file at `path` into the reader, as Read does once the
    // file has been chosen in its dialog: a file that is not a book leaves
    // the menu up. For a book given on the command line.
    void readBookAt(QString const& path);
    // Called by the book file once a book has been read.
    // False when the screen cannot be built (a colour key without art).
    bool showBook();
    // Puts a short message above everything on the screen, one at a time:
    // a headline and a one-line reason, taken away by its OK.
    void showMessage(QString const& headline, QString const& reason);
    // "Saved!" for a moment, above everything, in nobody's way.
    void showSaved();
    // Called by the book file when a read has stopped (`opened`: the book
    // opened with what came before) or a save has failed: says so on the
    // screen, in the words of BookMessages.
    void readStopped(ReadStop const& stop, bool opened);
    void saveFailed(SaveFailure const& failure);
    void readRefused(ReadRefusal const& refusal);

    bool editmode() const { return m_editmode; }
    std::shared_ptr<CoverCreator> const& coverMngr() const { return m_coverMngr; }
    rt::DisplayObjectPtr const& bgImg() const { return m_bgImg; }
    rt::DisplayObjectPtr const& bcktomain() const { return m_bcktomain; }
    rt::DisplayObjectPtr const& createBtn() const { return m_createBtn; }
    rt::DisplayObjectPtr const& loadBtn() const { return m_loadBtn; }
    rt::DisplayObjectPtr const& readBtn() const { return m_readBtn; }
    rt::DisplayObjectPtr const& instructBtn() const { return m_instructBtn; }
    rt::DisplayObjectPtr const& aboutBtn() const { return m_aboutBtn; }

    // Where the menu's pieces lie.
    static constexpr QPointF MenuBgAt { -5, 0 };
    static constexpr QPointF CreateAt { 100, 300 };
    static constexpr QPointF LoadAt { 392, 300 };
    static constexpr QPointF ReadAt { 684, 300 };
    static constexpr QPointF InstructAt { 246, 420 };
    static constexpr QPointF AboutAt { 538, 420 };

    bool keyEvent(QKeyEvent*) override;

private:
    void setMenuTabStops(bool on);
    Fablewick() = default;
    void construct();
    void init();
    void createNewBook();
    void loadABook();
    void readBook();
    void showInstruct();
    void showAbout();
    // Lays an overlay and the shared Main Menu button over the menu.
    void showOverlay(QString const& name, QPointF at, QPointF menuAt);
    void reloadMenu();
    void removeAbout();
    void cleanPages();
    void removeMainMenu();
    void addFullBG();
    void watch(rt::DisplayObjectPtr const& screen);
    bool menuBusy() const;

    std::unique_ptr<SaveXML> m_saveXML;
    bool m_editmode { false };
    std::shared_ptr<CoverCreator> m_coverMngr;
    rt::DisplayObjectPtr m_createBtn, m_loadBtn, m_readBtn, m_instructBtn, m_aboutBtn;
    rt::DisplayObjectPtr m_bgImg;
    rt::DisplayObjectPtr m_bcktomain;
    std::vector<rt::Connection> m_menuBindings;
    rt::Connection m_bcktomainBinding;
    rt::Connection m_screenWatch;
    // The Instructions or About screen on show, under m_bcktomain.
    rt::DisplayObjectPtr m_overlay;
};
