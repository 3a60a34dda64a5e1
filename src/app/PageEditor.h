// SPDX-License-Identifier: MIT
#pragma once

#include "book/PagePic.h"
#include "runtime/Container.h"

#include <vector>

class BottomBar;
class RightBar;

// The screen on which a child fills the pages: the current page between the
// picture bar at the bottom and the category bar at the right, with Main
// Menu, Page back, Save and Page next along the top. Its child list, bottom
// to top: bottom bar, right bar, the current page (index 2), Main Menu, Page
// back, Page next, Save.
class PageEditor : public rt::Container {
public:
    static std::shared_ptr<PageEditor> create();

    // The book's pages, indexed from 1 (index 0 is never used); a null
    // entry is a gap that a book file left.
    static std::vector<PagePicPtr> pages;
    // The number of the page on show, at least 1.
    static int pageNum;
    // The page `pageNum` if it exists.
    static PagePicPtr currentPage();
    // The page `n` if it exists.
    static PagePicPtr page(int n);
    // Stores `page` at `n`, growing the list with gaps as needed.
    static void setPage(int n, PagePicPtr page);

    static constexpr double PageX = 10;
    static constexpr double PageY = 88;

    std::shared_ptr<BottomBar> const& bBar() const { return m_bBar; }
    std::shared_ptr<RightBar> const& rBar() const { return m_rBar; }
    rt::DisplayObjectPtr const& prevPage() const { return m_prevPage; }
    rt::DisplayObjectPtr const& nextPage() const { return m_nextPage; }
    rt::DisplayObjectPtr const& saveBtn() const { return m_saveBtn; }

    // The controls' places along the top edge.
    static constexpr QPointF MainMenuAt { 12, 8 };
    static constexpr QPointF PrevPageAt { 250, 8 };
    static constexpr QPointF SaveAt { 462, 8 };
    static constexpr QPointF NextPageAt { 650, 8 };

private:
    PageEditor() = default;
    void init();
    void optionsToolBar();
    void previousPg();
    void nextPg();
    void bcktoMenu();
    void savePage();
    // After a turn, the second tap of a double tap turns no further.
    void holdTurns();
    // Makes page `n` with its background and a new text item.
    static PagePicPtr addPage(int n);

    std::shared_ptr<BottomBar> m_bBar;
    std::shared_ptr<RightBar> m_rBar;
    rt::DisplayObjectPtr m_prevPage;
    rt::DisplayObjectPtr m_nextPage;
    rt::DisplayObjectPtr m_saveBtn;
};

using PageEditorPtr = std::shared_ptr<PageEditor>;
