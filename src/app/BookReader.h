// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/Signal.h"
#include "runtime/TextField.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

namespace rt {
class Clip;
}

// Shows a book read from a file: its cover with OPEN and Back, then the
// read opening clip of its colour, then the pages one at a time on the
// open-book art with Page back, Page next and Main Menu, and Finish on the
// last page, which lets "The End" slide down while the page art fades.
// Back and Main Menu leave by removing the reader from its parent.
//
// In the page view the child list is, bottom to top: the page art, the
// page text, Main Menu, Page next, Page back, Finish, and from index 6 on
// the pictures of the page on show. The pictures are the page container's
// own objects, lent to the reader while their page is shown: each carries
// the offset (50, 90) while it is here and goes back without it, lowest
// first, when the page is turned.
class BookReader : public rt::Container {
public:
    // Null when the book's colour key has no art: nothing is built then.
    static std::shared_ptr<BookReader> create();
    ~BookReader() override;

    enum class State { Cover, Opening, Page, End, Left };
    State state() const { return m_state; }

    // The page on show, counted by the reader itself from 1.
    int pageNum() const { return m_pageNum; }
    // True until the page view has been built once.
    bool inital() const { return m_inital; }
    rt::DisplayObjectPtr const& page() const { return m_page; }
    std::shared_ptr<rt::TextField> const& pageText() const { return m_pageText; }
    rt::DisplayObjectPtr const& qtMenu() const { return m_qtMenu; }
    rt::DisplayObjectPtr const& nextPage() const { return m_nextPage; }
    rt::DisplayObjectPtr const& prevPage() const { return m_prevPage; }
    rt::DisplayObjectPtr const& lastPage() const { return m_lastPage; }
    // The cover view's controls.
    rt::DisplayObjectPtr const& openBtn() const { return m_open; }
    rt::DisplayObjectPtr const& backBtn() const { return m_back; }
    // The opening clip while it plays, and "The End" once the book is done.
    std::shared_ptr<rt::Clip> const& bookcov() const { return m_bookcov; }
    rt::DisplayObjectPtr const& theEnd() const { return m_theEnd; }

    // The controls' handlers, public so that the export tool turns the
    // pages exactly as the controls do.
    void openBook();
    void stopVideo();
    void nextPageF();
    void prevPageF();
    void bcktoMain();
    // Escape on the cover goes back as Back does.
    bool keyEvent(QKeyEvent*) override;
    // Whether the page on show is the last: its next number has no page.
    bool onLastPage() const;

    static QString emptyBookText();

    // The fixed children of the page view, below the pictures.
    static constexpr int FixedChildren = 6;
    // What a picture's place gains while its page is shown here.
    static constexpr double PictureDx = 50;
    static constexpr double PictureDy = 90;

    static constexpr QPointF ClipAt { 517, 328 };
    static constexpr QPointF PageAt { 508, 307 };
    static constexpr QPointF PageTextAt { 570, 100 };
    static constexpr double PageTextWidth = 315;
    static constexpr double PageTextHeight = 350;
    // One row of controls below the open book, whose art ends at y 520.
    static constexpr QPointF MainMenuAt { 12, 524 };
    static constexpr QPointF PrevPageAt { 616, 524 };
    static constexpr QPointF NextPageAt { 822, 524 };
    static constexpr QPointF TheEndAt { 143, -465 };
    static constexpr double TheEndStep = 10;
    static constexpr double TheEndRestY = 20;
    static constexpr double FadeStep = 0.05;

private:
    BookReader() = default;
    bool init();
    void newFrame();
    void controllerSetup();
    void pageBuilder();
    void clearPage();
    // Page `n` gives back what the reader had made of it for showing.
    void letGoOfPage(int n);
    void endofBook();
    void newFrameEnd();
    // A tap on the page text or the cover's title reads it aloud, or
    // stops what is being read; a turn and leaving stop it too.
    void readAloud(QString const& text, rt::DisplayObjectPtr const& tapped);
    void stopReading();
    // The page-turning controls stop answering clicks.
    void muteTurns();
    // After a turn, the second tap of a double tap turns no further.
    void holdTurns();
    // The cover's first tick: page 1 is rendered ahead while it is looked at.
    void warmPageOne();

    State m_state { State::Cover };
    // The colour key read with the cover; the pages use its art.
    QString m_colour;
    int m_pageNum { 1 };
    bool m_inital { true };
    rt::DisplayObjectPtr m_page;
    std::shared_ptr<rt::TextField> m_pageText;
    rt::DisplayObjectPtr m_qtMenu;
    rt::DisplayObjectPtr m_nextPage;
    rt::DisplayObjectPtr m_prevPage;
    rt::DisplayObjectPtr m_lastPage;
    rt::DisplayObjectPtr m_open;
    rt::DisplayObjectPtr m_back;
    std::shared_ptr<rt::Clip> m_bookcov;
    rt::DisplayObjectPtr m_theEnd;

    rt::Connection m_openClick, m_backClick, m_menuClick, m_nextClick, m_prevClick, m_lastClick;
    rt::Connection m_clipWatch, m_endWatch, m_coverWatch;
    // While the cover is on show, and failing that from this frame of the
    // opening clip, page 1's art is rendered ahead (the page art, which the
    // clip shows too, then the pictures); after a turn, the next page's.
    // The page art is held until the page view makes its own.
    static constexpr int WarmFromFrame = 30;
    rt::Connection m_warmJob;
    rt::DisplayObjectPtr m_warmPageArt;
};

using BookReaderPtr = std::shared_ptr<BookReader>;
