// SPDX-License-Identifier: MIT
#include "PageEditor.h"

#include "Fablewick.h"
#include "Icons/Text.h"
#include "art/Hint.h"
#include "book/BookLimits.h"
#include "codec/XmlReader.h"
#include "runtime/Art.h"
#include "save/BookFile.h"
#include "save/SaveXML.h"
#include "toolbar/BottomBar.h"
#include "toolbar/RightBar.h"

std::vector<PagePicPtr> PageEditor::pages(1);
int PageEditor::pageNum = 1;

PagePicPtr PageEditor::page(int n)
{
    if (n < 1 || n >= static_cast<int>(pages.size()))
        return nullptr;
    return pages[static_cast<size_t>(n)];
}

PagePicPtr PageEditor::currentPage()
{
    return page(pageNum);
}

void PageEditor::setPage(int n, PagePicPtr p)
{
    if (n < 1)
        return;
    if (static_cast<int>(pages.size()) <= n)
        pages.resize(static_cast<size_t>(n) + 1);
    pages[static_cast<size_t>(n)] = std::move(p);
}

std::shared_ptr<PageEditor> PageEditor::create()
{
    auto e = std::shared_ptr<PageEditor>(new PageEditor);
    e->setName(QStringLiteral("PageEditor"));
    e->init();
    return e;
}

void PageEditor::init()
{
    // The top bar, the page, then the bars: not the order they are stacked in.
    setTabsInReadingOrder(true);
    m_bBar = BottomBar::create();
    m_bBar->setPosition(0, 527);
    addChild(m_bBar);

    m_rBar = RightBar::create(m_bBar);
    m_rBar->setPosition(903, -5);
    addChild(m_rBar);

    if (!currentPage()) {
        auto p = PagePic::create();
        p->setPosition(PageX, PageY);
        setPage(pageNum, p);
    }
    addChild(currentPage());
    optionsToolBar();
}

void PageEditor::optionsToolBar()
{
    auto menu = rt::Art::make(QStringLiteral("QuittomenBtn"));
    menu->setPosition(MainMenuAt.x(), MainMenuAt.y());
    m_connections += menu->clicked.connect(rt::weakly(this, &PageEditor::bcktoMenu));
    addChild(menu);

    m_prevPage = rt::Art::make(QStringLiteral("PrevPage"));
    m_prevPage->setPosition(PrevPageAt.x(), PrevPageAt.y());
    m_connections += m_prevPage->clicked.connect(rt::weakly(this, &PageEditor::previousPg));
    addChild(m_prevPage);

    m_nextPage = rt::Art::make(QStringLiteral("NextPage"));
    m_nextPage->setPosition(NextPageAt.x(), NextPageAt.y());
    m_connections += m_nextPage->clicked.connect(rt::weakly(this, &PageEditor::nextPg));
    addChild(m_nextPage);

    m_saveBtn = rt::Art::make(QStringLiteral("SaveBtn"));
    m_saveBtn->setPosition(SaveAt.x(), SaveAt.y());
    m_connections += m_saveBtn->clicked.connect(rt::weakly(this, &PageEditor::savePage));
    addChild(m_saveBtn);
}

PagePicPtr PageEditor::addPage(int n)
{
    auto p = PagePic::create();
    p->setPosition(PageX, PageY);
    setPage(n, p);
    p->addChildAt(Text::create(), 1);
    return p;
}

void PageEditor::previousPg()
{
    pageNum -= 1;
    if (pageNum < 1) {
        pageNum = 1;
        return;
    }
    if (auto shown = page(pageNum + 1))
        removeChild(shown);
    // A book file can leave a gap in the page list (a page without items);
    // fill it as Page next would, so that index 2 always shows page pageNum.
    auto p = currentPage();
    if (!p)
        p = addPage(pageNum);
    addChildAt(p, 2);
    holdTurns();
}

void PageEditor::nextPg()
{
    auto shown = currentPage();
    if (!shown)
        return;
    // The page does not turn, and the child is shown why. A book has no
    // more pages than a book file keeps.
    if (pageNum >= BookLimits::maxPages) {
        Hint::show(*this, Hint::Kind::BookFull);
        return;
    }
    if (shown->numChildren() < 3) {
        Hint::show(*this, Hint::Kind::PutPicture, m_bBar);
        return;
    }
    removeChild(shown);
    pageNum += 1;
    auto p = currentPage();
    if (!p)
        p = addPage(pageNum);
    addChildAt(p, 2);
    holdTurns();
}

void PageEditor::holdTurns()
{
    m_prevPage->holdPresses();
    m_nextPage->holdPresses();
}

void PageEditor::bcktoMenu()
{
    // NOTE: Showing the menu and leaving may drop the last reference to
    // this editor; stay alive until we return.
    auto protector = shared_from_this();
    // Changes are written before the editor goes; if they cannot be, the
    // editor stays with the message, and nothing is dropped.
    if (QString why = BookFile::saveBeforeLeaving(); !why.isEmpty()) {
        if (SaveXML::mainRef)
            SaveXML::mainRef->saveFailed({ SaveFailure::Why::WriteFailed, why });
        return;
    }
    if (auto* holder = parent())
        if (auto* main = dynamic_cast<Fablewick*>(holder->parent()))
            main->pubShowMenu();
    if (auto* holder = parent())
        holder->removeChild(protector);
}

void PageEditor::savePage()
{
    SaveXML::writeXML(QStringLiteral("page"));
}
