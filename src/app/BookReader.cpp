// SPDX-License-Identifier: MIT
#include "BookReader.h"

#include <QCoreApplication>

#include "CoverCreator.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "art/OpeningClip.h"
#include "art/StoryFit.h"
#include "book/Catalog.h"
#include "functions/Functions.h"
#include "runtime/Art.h"
#include "runtime/Clip.h"
#include "runtime/Speech.h"
#include "runtime/Stage.h"

#include <QKeyEvent>

namespace {

// Residue that repeated steps of 0.05 leave near zero counts as zero, so
// that the fade ends exactly at 0 and stops there.
constexpr double FadeResidue = 1e-9;

}

std::shared_ptr<BookReader> BookReader::create()
{
    auto r = std::shared_ptr<BookReader>(new BookReader);
    r->setName(QStringLiteral("BookReader"));
    if (!r->init())
        return nullptr;
    return r;
}

BookReader::~BookReader() = default;

void BookReader::readAloud(QString const& text, rt::DisplayObjectPtr const& tapped)
{
    rt::Speech& speech = rt::Speech::instance();
    if (speech.isSpeaking())
        speech.stop();
    else
        speech.say(text, rt::Speech::localeFor(text, QLocale()));
    // The second tap of a double tap must not undo what the first did.
    if (tapped)
        tapped->holdPresses();
}

void BookReader::stopReading()
{
    rt::Speech& speech = rt::Speech::instance();
    if (speech.isSpeaking())
        speech.stop();
}

QString BookReader::emptyBookText()
{
    return QStringLiteral("\n") + QCoreApplication::translate("BookReader", "This book is empty!") + QStringLiteral("\n\n\n")
        + QCoreApplication::translate("BookReader", "Looks like it's time to write a story!");
}

bool BookReader::init()
{
    m_colour = CoverCreator::colorStr;
    if (!CoverCreator::addCoverLayout(*this, m_colour, CoverCreator::titleStr, CoverCreator::authorStr))
        return false;
    // A screen reader reads the cover as it lies: the title, the author,
    // then the buttons.
    setReadsInOrder(true);
    // A tap on the title reads the whole title aloud, as the book has it.
    if (auto title = childAt(1); title && title->name() == QStringLiteral("titleLine"))
        m_connections += title->clicked.connect(rt::weakly(this, [line = std::weak_ptr(title)](BookReader& r) {
            if (r.m_state == State::Cover)
                r.readAloud(CoverCreator::titleStr, line.lock());
        }));
    // Whatever takes the reader away ends its reading.
    m_connections += removedFromStage.connect(rt::weakly(this, &BookReader::stopReading));
    m_open = rt::Art::make(QStringLiteral("OpenCloud"));
    m_open->setPosition(CoverCreator::OpenAt.x(), CoverCreator::OpenAt.y());
    m_openClick = m_open->clicked.connect(rt::weakly(this, &BookReader::openBook));
    addChild(m_open);
    m_back = rt::Art::make(QStringLiteral("BackImg"));
    m_back->setPosition(CoverCreator::BackAt.x(), CoverCreator::BackAt.y());
    m_backClick = m_back->clicked.connect(rt::weakly(this, &BookReader::bcktoMain));
    addChild(m_back);
    // Page next and Page back are made with the reader, the other controls
    // with the first page view.
    m_nextPage = rt::Art::make(QStringLiteral("NextPage"));
    m_prevPage = rt::Art::make(QStringLiteral("PrevPage"));
    m_coverWatch = enterFrame.connect(rt::weakly(this, &BookReader::warmPageOne));
    return true;
}

void BookReader::warmPageOne()
{
    m_coverWatch.disconnect();
    rt::Stage* s = stage();
    // Once the pages are on show, the next page is what is rendered ahead.
    if (m_warmPageArt || !s || (m_state != State::Cover && m_state != State::Opening))
        return;
    auto art = Catalog::colour(m_colour);
    m_warmPageArt = rt::Art::make(art ? art->pageArt : QString());
    m_warmPageArt->setPosition(PageAt.x(), PageAt.y());
    m_warmJob = s->artWarmer().warm({ m_warmPageArt, PageEditor::page(1) });
}

void BookReader::openBook()
{
    if (m_state != State::Cover)
        return;
    m_state = State::Opening;
    stopReading();
    setReadsInOrder(false);
    m_openClick.disconnect();
    m_backClick.disconnect();
    Functions::removeEverything(*this);

    auto art = Catalog::colour(m_colour);
    auto clip = art ? std::dynamic_pointer_cast<rt::Clip>(rt::Art::make(art->readClip)) : nullptr;
    if (!clip) {
        // Nothing to play: straight on to the first page.
        stopVideo();
        return;
    }
    if (auto opening = std::dynamic_pointer_cast<OpeningClip>(clip))
        opening->showCover(CoverCreator::titleStr, CoverCreator::authorStr);
    m_bookcov = clip;
    clip->setPosition(ClipAt.x(), ClipAt.y());
    m_clipWatch = clip->enterFrame.connect(rt::weakly(this, &BookReader::newFrame));
    addChild(clip);
}

void BookReader::newFrame()
{
    if (!m_bookcov)
        return;
    if (m_bookcov->currentFrame() == m_bookcov->totalFrames()) {
        m_clipWatch.disconnect();
        stopVideo();
        return;
    }
    // While the book settles open, the art of page 1 is rendered ahead: the
    // page art, then its pictures.
    if (m_bookcov->currentFrame() >= WarmFromFrame)
        warmPageOne();
}

void BookReader::stopVideo()
{
    if (m_state != State::Opening)
        return;
    // NOTE: Clearing drops the clip whose tick handler may have brought us here.
    auto protector = shared_from_this();
    m_clipWatch.disconnect();
    Functions::removeEverything(*this);
    m_bookcov.reset();
    m_state = State::Page;
    pageBuilder();
}

void BookReader::controllerSetup()
{
    m_qtMenu = rt::Art::make(QStringLiteral("QuittomenBtn"));
    m_qtMenu->setPosition(MainMenuAt.x(), MainMenuAt.y());
    m_menuClick = m_qtMenu->clicked.connect(rt::weakly(this, &BookReader::bcktoMain));
    addChild(m_qtMenu);

    m_nextPage->setPosition(NextPageAt.x(), NextPageAt.y());
    m_nextClick = m_nextPage->clicked.connect(rt::weakly(this, &BookReader::nextPageF));
    addChild(m_nextPage);

    m_prevPage->setPosition(PrevPageAt.x(), PrevPageAt.y());
    m_prevClick = m_prevPage->clicked.connect(rt::weakly(this, &BookReader::prevPageF));
    addChild(m_prevPage);

    // Finish takes Page next's place on the last page.
    m_lastPage = rt::Art::make(QStringLiteral("LastPage"));
    m_lastPage->setPosition(NextPageAt.x(), NextPageAt.y());
    m_lastClick = m_lastPage->clicked.connect(rt::weakly(this, &BookReader::nextPageF));
    m_lastPage->setVisible(false);
    addChild(m_lastPage);
}

void BookReader::pageBuilder()
{
    m_prevPage->setVisible(m_pageNum >= 2);

    if (m_inital) {
        m_inital = false;
        auto art = Catalog::colour(m_colour);
        // The one rendered ahead during the opening clip, if there was one.
        m_page = m_warmPageArt ? m_warmPageArt : rt::Art::make(art ? art->pageArt : QString());
        m_warmPageArt.reset();
        m_page->setPosition(PageAt.x(), PageAt.y());
        addChild(m_page);

        m_pageText = rt::TextField::create();
        m_pageText->setName(QStringLiteral("pageText"));
        m_pageText->setType(rt::TextField::Type::Dynamic);
        m_pageText->setMultiline(true);
        m_pageText->setWordWrap(true);
        m_pageText->setSelectable(false);
        m_pageText->setSize(PageTextWidth, PageTextHeight);
        m_pageText->setPosition(PageTextAt.x(), PageTextAt.y());
        m_pageText->setDefaultTextFormat(StoryFit::format(StoryFit::Size));
        m_pageText->setFontSource(rt::FontSource::Embedded);
        // A page is read as a whole, by its text; a tap on it reads it
        // aloud, and a second tap stops.
        m_pageText->setAccessibleRole(rt::AccessibleRole::Paragraph);
        m_connections += m_pageText->clicked.connect(rt::weakly(this, [](BookReader& r) {
            if (r.m_state == State::Page)
                r.readAloud(r.m_pageText->text(), r.m_pageText);
        }));
        addChild(m_pageText);

        controllerSetup();
    }

    auto pg = PageEditor::page(m_pageNum);
    if (!pg) {
        muteTurns();
        endofBook();
        return;
    }

    if (pg->numChildren() < 2) {
        m_pageText->setText(emptyBookText());
    } else {
        // A page from elsewhere may hold a picture where its text item
        // belongs; then every child above the background is a picture.
        auto text = std::dynamic_pointer_cast<Text>(pg->childAt(1));
        int const first = text ? 2 : 1;
        // Lowest first, each to the top, so the stacking order holds. A
        // second text item of a hand-made page is no picture: it stays.
        int at = first;
        while (pg->numChildren() > at) {
            auto pic = pg->childAt(at);
            if (dynamic_cast<Text*>(pic.get())) {
                ++at;
                continue;
            }
            pic->setPosition(pic->x() + PictureDx, pic->y() + PictureDy);
            if (!addChild(pic)) {
                // Never happens with a page that a book file made; but a
                // child that cannot move must not hold the loop.
                pg->removeChild(pic);
            }
        }
        m_pageText->setText(text ? text->text() : QString());
    }
    // The whole story, shrunk as in the editor.
    StoryFit::apply(*m_pageText);

    bool const last = onLastPage();
    m_nextPage->setVisible(!last);
    m_lastPage->setVisible(last);
    // A screen reader reads the page that came.
    if (rt::Stage* s = stage())
        s->pointScreenReaderAt(m_pageText);

    // The pictures of the next page, a part of each tick, so that it is
    // ready a few ticks after the turn. The reader lies at the screen's
    // origin, and a picture's offset while shown moves it without changing
    // its raster.
    m_warmJob.disconnect();
    auto next = PageEditor::page(m_pageNum + 1);
    if (next && stage())
        m_warmJob = stage()->artWarmer().warm({ next });
    // The rasters held are the page shown and the next: a turn back is
    // drawn first from the pictures' proxies, as a page not yet warmed is.
    // What lies further away gives back its items too: what the reader
    // holds is bounded by the screen, not by the book's length.
    if (auto prev = PageEditor::page(m_pageNum - 1))
        rt::Art::releaseOffStage(*prev);
    letGoOfPage(m_pageNum - 2);
    letGoOfPage(m_pageNum + 2);
}

void BookReader::letGoOfPage(int n)
{
    auto pg = PageEditor::page(n);
    if (!pg)
        return;
    // A page of the book being edited keeps its items, but not its rasters.
    pg->foldItems();
    rt::Art::releaseOffStage(*pg);
}

bool BookReader::onLastPage() const
{
    return !PageEditor::page(m_pageNum + 1);
}

void BookReader::nextPageF()
{
    if (m_state != State::Page)
        return;
    clearPage();
    ++m_pageNum;
    pageBuilder();
    holdTurns();
}

void BookReader::prevPageF()
{
    if (m_state != State::Page || m_pageNum <= 1)
        return;
    clearPage();
    --m_pageNum;
    pageBuilder();
    holdTurns();
}

void BookReader::holdTurns()
{
    // Finish lies where Page next was: a double tap on Page next must not
    // end the book either.
    for (auto const& control : { m_nextPage, m_prevPage, m_lastPage })
        if (control)
            control->holdPresses();
}

void BookReader::clearPage()
{
    if (m_state != State::Page)
        return;
    // A turn, the end or leaving: the page's reading ends with it.
    stopReading();
    auto pg = PageEditor::page(m_pageNum);
    // The page lies beside the next one shown: after a turn back it is the
    // next page, and its rasters stay; after a turn on they go.
    rt::Art::KeepRasters const keep;
    while (numChildren() > FixedChildren) {
        auto pic = childAt(FixedChildren);
        pic->setPosition(pic->x() - PictureDx, pic->y() - PictureDy);
        // Lowest first, each on top: the page ends as it was before it was shown.
        if (!pg || !pg->addChild(pic))
            removeChild(pic);
    }
}

void BookReader::muteTurns()
{
    m_nextClick.disconnect();
    m_prevClick.disconnect();
    m_lastClick.disconnect();
}

void BookReader::endofBook()
{
    m_state = State::End;
    m_warmJob.disconnect();
    // The page art stays and fades; the page text and the controls go.
    Functions::removeAllChildren(*this);
    addChild(m_qtMenu);

    m_theEnd = rt::Art::make(QStringLiteral("TheEndGraphic"));
    m_theEnd->setPosition(TheEndAt.x(), TheEndAt.y());
    // Main Menu lies beneath the graphic; a press on the graphic must never
    // keep it from the button.
    m_theEnd->setMouseEnabled(false);
    m_endWatch = m_theEnd->enterFrame.connect(rt::weakly(this, &BookReader::newFrameEnd));
    addChild(m_theEnd);
}

void BookReader::newFrameEnd()
{
    if (!m_theEnd)
        return;
    if (m_theEnd->y() >= TheEndRestY) {
        m_endWatch.disconnect();
        return;
    }
    m_theEnd->setY(m_theEnd->y() + TheEndStep);
    if (m_page && m_page->alpha() > 0) {
        double a = m_page->alpha() - FadeStep;
        m_page->setAlpha(a < FadeResidue ? 0.0 : a);
    }
}

bool BookReader::keyEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && m_back && contains(m_back)) {
        bcktoMain();
        return true;
    }
    return false;
}

void BookReader::bcktoMain()
{
    if (m_state == State::Left)
        return;
    // NOTE: Leaving the parent can drop the last owner of the reader.
    auto protector = shared_from_this();
    muteTurns();
    m_openClick.disconnect();
    m_backClick.disconnect();
    m_menuClick.disconnect();
    m_clipWatch.disconnect();
    m_endWatch.disconnect();
    m_coverWatch.disconnect();
    m_warmJob.disconnect();
    // The pictures on show go back to their page, so the book in memory
    // stays whole after the reader has gone; the pages near it give back
    // their rasters.
    clearPage();
    for (int n = m_pageNum - 1; n <= m_pageNum + 1; ++n)
        if (auto pg = PageEditor::page(n))
            rt::Art::releaseOffStage(*pg);
    m_state = State::Left;
    Functions::removeEverything(*this);
    m_bookcov.reset();
    if (auto* p = parent())
        p->removeChild(protector);
}
