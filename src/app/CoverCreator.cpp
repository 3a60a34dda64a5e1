// SPDX-License-Identifier: MIT
#include "CoverCreator.h"

#include <QCoreApplication>

#include "Fablewick.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "art/CoverLayout.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "codec/XmlReader.h"
#include "functions/Functions.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"
#include "save/BookFile.h"
#include "save/CurrentXML.h"
#include "save/SaveXML.h"

#include <QKeyEvent>

QString CoverCreator::titleStr;
QString CoverCreator::authorStr;
QString CoverCreator::colorStr;

std::shared_ptr<CoverCreator> CoverCreator::create(QString const& mode)
{
    auto c = std::shared_ptr<CoverCreator>(new CoverCreator(mode));
    c->setName(QStringLiteral("CoverCreator"));
    // A screen reader reads the form and the cover as they are built: the
    // title, the author, then the buttons.
    c->setReadsInOrder(true);
    c->m_titleIn = makeField(100);
    c->m_titleIn->setName(QStringLiteral("titleIn"));
    // Named as the prompts above them ask.
    c->m_titleIn->setAccessibleName(QCoreApplication::translate("CoverCreator", "Book Title"));
    c->m_authorIn = makeField(303);
    c->m_authorIn->setName(QStringLiteral("authorIn"));
    c->m_authorIn->setAccessibleName(QCoreApplication::translate("CoverCreator", "Your Name"));
    // A preview built before the stage is reached (a loaded book) takes
    // its keys once it is there.
    c->m_connections += c->addedToStage.connect(rt::weakly(c.get(), &CoverCreator::focusOpen));
    if (c->m_pageType == QStringLiteral("new")) {
        titleStr = defaultTitle();
        authorStr = defaultAuthor();
        colorStr = QStringLiteral("none");
        c->init();
    }
    return c;
}

CoverCreator::CoverCreator(QString mode)
{
    if (mode == QStringLiteral("load"))
        m_pageType = mode;
}

std::shared_ptr<rt::TextField> CoverCreator::makeField(double y)
{
    auto f = rt::TextField::create();
    f->setType(rt::TextField::Type::Input);
    // Its first tap empties it, and the form comes under the finger that
    // tapped Create or EDIT COVER.
    f->setGuardedOnArrival(true);
    f->setMultiline(false);
    f->setSize(680, 75);
    f->setPosition(182, y);
    f->setBorder(true, Qt::black);
    f->setBackground(true, Qt::white);
    f->setDefaultTextFormat({ .font = QStringLiteral("COMIC SANS MS"), .size = 42, .align = Qt::AlignHCenter });
    f->setFontSource(rt::FontSource::Device);
    // A book file keeps no longer a cover line: past it, the book would
    // not open again.
    f->setMaxChars(BookLimits::maxCoverFieldChars);
    f->setTabStop(true);
    return f;
}

void CoverCreator::init()
{
    auto title = rt::Art::make(QStringLiteral("etrbktitleTxt"));
    title->setPosition(182, 40);
    addChild(title);
    addChild(m_titleIn);
    auto name = rt::Art::make(QStringLiteral("entrurnameTxt"));
    name->setPosition(182, 243);
    addChild(name);
    addChild(m_authorIn);
    auto colour = rt::Art::make(QStringLiteral("SlctclrTxt"));
    colour->setPosition(182, 400);
    addChild(colour);

    using Handler = void (CoverCreator::*)();
    Handler const handlers[] = { &CoverCreator::slctBlue, &CoverCreator::slctGreen, &CoverCreator::slctPink,
        &CoverCreator::slctRed, &CoverCreator::slctYellow, &CoverCreator::slctRainbow };
    auto const& colours = Catalog::colours();
    for (int i = 0; i < colours.size(); ++i) {
        auto box = rt::Art::make(colours[i].box);
        // Six boxes 130 wide, 160 apart, centred across the screen.
        box->setPosition(47 + i * 160, 465);
        // A box shows the cover at once; a double tap must not go on to
        // press what the cover brings, and the form may itself be the
        // first tap's doing.
        box->setGuardedOnArrival(true);
        QString const key = colours[i].key;
        box->setAccessibleRole(rt::AccessibleRole::Button);
        box->setAccessibleName(Catalog::shownColour(key));
        box->setTabStop(true);
        Handler h = handlers[i];
        m_connections += box->clicked.connect(rt::weakly(this, h));
        addChild(box);
        if (i == 0)
            m_firstBox = box;
    }

    m_titleIn->setText(titleStr);
    m_authorIn->setText(authorStr);
    m_titleClear.disconnect();
    m_authorClear.disconnect();
    m_titleClear = m_titleIn->focusIn.connect(rt::weakly(this, [](CoverCreator& c) { c.clearBox(c.m_titleIn); }));
    m_authorClear = m_authorIn->focusIn.connect(rt::weakly(this, [](CoverCreator& c) { c.clearBox(c.m_authorIn); }));
}

void CoverCreator::focusOpen()
{
    // Focus not shown, as the sheet does with its Save: after a tap,
    // Return opens the book and Escape goes back.
    auto open = m_open.lock();
    if (rt::Stage* s = stage(); s && open && contains(open))
        s->setFocus(open);
}

bool CoverCreator::keyEvent(QKeyEvent* e)
{
    rt::Stage* s = stage();
    if (!s)
        return false;
    int const key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The field the key was typed into: the focused one, or the one
        // that the on-screen keyboard types into.
        auto const focused = s->keyTarget();
        rt::DisplayObjectPtr next;
        if (focused && focused == m_titleIn && contains(m_authorIn))
            next = m_authorIn;
        else if (focused && focused == m_authorIn)
            next = m_firstBox.lock();
        if (next && contains(next)) {
            s->setFocusByKeys(next);
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Escape) {
        auto back = m_back.lock();
        if (back && contains(back)) {
            bcktoMain();
            return true;
        }
    }
    return false;
}

void CoverCreator::clearBox(std::shared_ptr<rt::TextField> const& field)
{
    if (field == m_titleIn)
        m_titleClear.disconnect();
    else
        m_authorClear.disconnect();
    field->setText(QString());
}

void CoverCreator::slct(QString const& key)
{
    Functions::removeEverything(*this);
    updateStrings(key);
    buildCover();
}

void CoverCreator::updateStrings(QString const& key)
{
    titleStr = m_titleIn->text();
    authorStr = m_authorIn->text();
    colorStr = key;
}

bool CoverCreator::addCoverLayout(rt::Container& into, QString const& colour, QString const& title, QString const& author)
{
    return CoverLayout::add(into, colour, title, author);
}

bool CoverCreator::buildCover()
{
    if (!addCoverLayout(*this, colorStr, titleStr, authorStr))
        return false;
    auto open = rt::Art::make(QStringLiteral("OpenCloud"));
    open->setPosition(OpenAt.x(), OpenAt.y());
    m_connections += open->clicked.connect(rt::weakly(this, &CoverCreator::openBook));
    addChild(open);
    auto edit = rt::Art::make(QStringLiteral("EditCloud"));
    edit->setPosition(EditAt.x(), EditAt.y());
    m_connections += edit->clicked.connect(rt::weakly(this, &CoverCreator::editCover));
    addChild(edit);
    auto back = rt::Art::make(QStringLiteral("BackImg"));
    back->setPosition(BackAt.x(), BackAt.y());
    m_connections += back->clicked.connect(rt::weakly(this, &CoverCreator::bcktoMain));
    addChild(back);
    m_back = back;
    m_open = open;
    focusOpen();
    if (!m_warmWatch.isConnected() && !m_warmBackdrop)
        m_warmWatch = enterFrame.connect(rt::weakly(this, &CoverCreator::warmBackdrop));
    return true;
}

void CoverCreator::warmBackdrop()
{
    m_warmWatch.disconnect();
    rt::Stage* s = stage();
    auto backdrop = std::dynamic_pointer_cast<rt::ArtSymbol>(rt::Art::make(QStringLiteral("PageEditorBG")));
    if (!s || !backdrop)
        return;
    // Rendered in this tick and those that follow, while the child looks at
    // the cover: the page editor's backdrop, then the page editor itself.
    std::vector<std::shared_ptr<rt::DisplayObject const>> trees { backdrop };
    if (Fablewick::pgedt)
        trees.push_back(Fablewick::pgedt);
    m_warmJob = s->artWarmer().warm(trees);
    m_warmBackdrop = backdrop;
}

void CoverCreator::openBook()
{
    if (m_opening)
        return;
    auto art = Catalog::colour(colorStr);
    if (!art)
        return;
    m_opening = true;
    BookFile::opened();
    if (m_pageType == QStringLiteral("new")) {
        if (auto page1 = PageEditor::page(1))
            page1->addChildAt(Text::create(), 1);
        SaveXML::writeXML(QStringLiteral("cover"));
    } else {
        SaveXML::newDocument();
    }

    auto clip = std::dynamic_pointer_cast<rt::Clip>(rt::Art::make(art->editClip));
    // The cover that opens carries the title and name that the preview
    // showed.
    if (auto opening = std::dynamic_pointer_cast<OpeningClip>(clip))
        opening->showCover(titleStr, authorStr);
    m_bookcov = clip;
    // The cover layout lies at the bottom: the art, the title, the author.
    Q_ASSERT(numChildren() >= 3 && childAt(0)->name() == art->cover && childAt(1)->name() == QStringLiteral("titleLine")
        && childAt(2)->name() == QStringLiteral("authorLine"));
    for (int i = 0; i < 3 && numChildren() > 0; ++i)
        removeChildAt(0);
    if (!clip) {
        // No clip to play: go straight on.
        stopVideo();
        return;
    }
    // OPEN, EDIT COVER and Back stay under the clip, which fades the page
    // editor's background in over them, and take no presses until the page
    // editor is shown.
    for (auto const& button : children())
        button->setMouseEnabled(false);
    clip->setPosition(ClipAt.x(), ClipAt.y());
    m_clipWatch = clip->enterFrame.connect(rt::weakly(this, &CoverCreator::newFrame));
    addChild(clip);
}

void CoverCreator::newFrame()
{
    if (!m_bookcov)
        return;
    if (m_bookcov->currentFrame() == m_bookcov->totalFrames()) {
        m_clipWatch.disconnect();
        stopVideo();
        return;
    }
    // While the book settles open, the page editor's art is rendered ahead,
    // so that its first frame does not stall.
    rt::Stage* s = stage();
    if (m_bookcov->currentFrame() >= WarmFromFrame && !m_editorWarming && Fablewick::pgedt && s) {
        m_editorWarming = true;
        m_warmJob = s->artWarmer().warm({ Fablewick::pgedt });
    }
}

void CoverCreator::stopVideo()
{
    // NOTE: Clearing may drop the clip whose tick handler brought us here.
    auto protector = shared_from_this();
    m_warmJob.disconnect();
    Functions::removeEverything(*this);
    m_bookcov.reset();
    if (auto* main = parent()) {
        // The one rendered ahead, if the preview had a tick to do it in.
        auto bg = m_warmBackdrop ? m_warmBackdrop : rt::Art::make(QStringLiteral("PageEditorBG"));
        bg->setPosition(-2, 0);
        main->addChildAt(bg, 1);
    }
    m_warmBackdrop.reset();
    if (Fablewick::pgedt)
        addChild(Fablewick::pgedt);
    m_opening = false;
}

void CoverCreator::editCover()
{
    if (m_opening)
        return;
    Functions::removeEverything(*this);
    init();
}

void CoverCreator::bcktoMain()
{
    if (m_opening)
        return;
    auto protector = shared_from_this();
    if (auto* p = parent())
        p->removeChild(protector);
}
