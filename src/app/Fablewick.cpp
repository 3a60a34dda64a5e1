// SPDX-License-Identifier: MIT
#include "Fablewick.h"

#include "BookMessages.h"
#include "BookReader.h"
#include "CoverCreator.h"
#include "PageEditor.h"
#include "art/FocusRings.h"
#include "art/MessageBox.h"
#include "functions/Functions.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"
#include "save/BookFile.h"
#include "save/CurrentXML.h"
#include "save/SaveXML.h"
#include "sheet/SavedNote.h"

#include <QKeyEvent>

// Puts up the main menu and swaps it for one full screen at a time, the cover creator or the book
// reader. A menu choice first resets the book state, then either shows its screen directly or
// starts a read; for a book that has been read, showBook builds the screen that m_editmode asks
// for. When that screen leaves the stage, the menu comes back. The instructions and about pictures
// lie over the menu instead of replacing it, and messages go on the stage's root, above everything
// here.
std::shared_ptr<PageEditor> Fablewick::pgedt;

std::shared_ptr<Fablewick> Fablewick::create()
{
    auto f = std::shared_ptr<Fablewick>(new Fablewick);
    f->setName(QStringLiteral("Fablewick"));
    // Done after construction, since construct() calls shared_from_this(), which needs a
    // shared_ptr to own the object already.
    f->construct();
    return f;
}

Fablewick::~Fablewick()
{
    // Cleared only while it still points here, so that a main object registered since keeps its
    // place.
    if (SaveXML::mainRef == this)
        SaveXML::mainRef = nullptr;
}

void Fablewick::construct()
{
    // The book state at launch: page 1 alone, shown first.
    PageEditor::pages.assign(1, nullptr);
    PageEditor::pageNum = 1;
    pgedt = PageEditor::create();
    // The menu's art is made once and held in members, so it outlives its removal from the child
    // list and init() can add it again.
    m_createBtn = rt::Art::make(QStringLiteral("CreateBtn"));
    m_loadBtn = rt::Art::make(QStringLiteral("LoadBtn"));
    m_readBtn = rt::Art::make(QStringLiteral("ReadBtn"));
    m_instructBtn = rt::Art::make(QStringLiteral("InstructionsBtn"));
    m_aboutBtn = rt::Art::make(QStringLiteral("AboutBtn"));
    m_bgImg = rt::Art::make(QStringLiteral("MainBG"));
    m_bcktomain = rt::Art::make(QStringLiteral("QuittomenBtn"));

    m_bgImg->setPosition(MenuBgAt.x(), MenuBgAt.y());
    m_createBtn->setPosition(CreateAt.x(), CreateAt.y());
    m_loadBtn->setPosition(LoadAt.x(), LoadAt.y());
    m_readBtn->setPosition(ReadAt.x(), ReadAt.y());
    m_instructBtn->setPosition(InstructAt.x(), InstructAt.y());
    m_aboutBtn->setPosition(AboutAt.x(), AboutAt.y());

    m_saveXML = std::make_unique<SaveXML>(this);
    CurrentXML::currXML.reset();
    BookFile::clear();
    // The callback is static and may outlast this object, so it holds a weak reference: a strong
    // one would keep the main object alive.
    BookFile::savedNotice = [weak = std::weak_ptr<Fablewick>(std::static_pointer_cast<Fablewick>(shared_from_this()))] {
        if (auto main = weak.lock())
            main->showSaved();
    };
    // One ring for every screen, drawn by the stage over everything: the
    // screens count their children by index, and so do those who look at
    // the stage's.
    m_connections += addedToStage.connect(rt::weakly(this, [](Fablewick& main) {
        if (rt::Stage* stage = main.stage())
            stage->setFocusLook(FocusRings::look());
    }));
    init();
}

void Fablewick::init()
{
    addChild(m_bgImg);
    addChild(m_createBtn);
    addChild(m_loadBtn);
    addChild(m_readBtn);
    addChild(m_instructBtn);
    addChild(m_aboutBtn);
    // The buttons can be added again while their handlers are still connected. A second set would
    // run each action twice per click; removeMainMenu() empties the list, so the next init() binds
    // afresh.
    if (!m_menuBindings.empty())
        return;
    auto bind = [&](rt::DisplayObjectPtr const& b, void (Fablewick::*action)()) {
        // Whether a read is under way is asked at each click, not when the handler is bound.
        m_menuBindings.push_back(b->clicked.connect(rt::weakly(this, [action](Fablewick& main) {
            if (!main.menuBusy())
                (main.*action)();
        })));
    };
    bind(m_createBtn, &Fablewick::createNewBook);
    bind(m_loadBtn, &Fablewick::loadABook);
    bind(m_readBtn, &Fablewick::readBook);
    bind(m_instructBtn, &Fablewick::showInstruct);
    bind(m_aboutBtn, &Fablewick::showAbout);
}

bool Fablewick::menuBusy() const
{
    // A book being read must not mix with another flow started meanwhile.
    return SaveXML::readUnderway();
}

void Fablewick::reloadMenu()
{
    init();
}

// The page list is reset before the new page editor is made, as at launch. Pages of the previous
// book would otherwise carry over into the next one.
void Fablewick::cleanPages()
{
    PageEditor::pages.assign(1, nullptr);
    PageEditor::pageNum = 1;
    pgedt = PageEditor::create();
    BookFile::clear();
}

void Fablewick::removeMainMenu()
{
    for (auto& c : m_menuBindings)
        c.disconnect();
    m_menuBindings.clear();
    Functions::removeEverything(*this);
}

// Index 0 keeps the backdrop lowest, with the screen above it at 1. CoverCreator::stopVideo()
// relies on this: it inserts the page editor's background at 1, between the two.
void Fablewick::addFullBG()
{
    auto bg = rt::Art::make(QStringLiteral("FullBG"));
    bg->setPosition(-2, 0);
    addChildAt(bg, 0);
}

void Fablewick::watch(rt::DisplayObjectPtr const& screen)
{
    // One screen at a time: the one before has left already.
    m_screenWatch = screen->removedFromStage.connect(rt::weakly(this, &Fablewick::reloadMenu));
}

void Fablewick::createNewBook()
{
    m_editmode = true;
    cleanPages();
    // Has to come before addFullBG(), as it takes out every child, the backdrop included.
    removeMainMenu();
    m_coverMngr = CoverCreator::create(QStringLiteral("new"));
    watch(m_coverMngr);
    addFullBG();
    addChild(m_coverMngr);
}

void Fablewick::loadABook()
{
    // Set before the read starts, because showBook() looks at it later to choose between the
    // creator and the reader.
    m_editmode = true;
    cleanPages();
    SaveXML::readXML(QStringLiteral("cover"));
}

void Fablewick::readBook()
{
    m_editmode = false;
    cleanPages();
    SaveXML::readXML(QStringLiteral("read"));
}

void Fablewick::readBookAt(QString const& path)
{
    // This way in does not pass through the menu's bindings, so it makes their check itself;
    // cleanPages() would otherwise reset the book in the middle of a read.
    if (menuBusy())
        return;
    m_editmode = false;
    cleanPages();
    SaveXML::readXML(QStringLiteral("read"), path);
}

bool Fablewick::showBook()
{
    if (m_editmode) {
        auto creator = CoverCreator::create(QStringLiteral("load"));
        // The screen is built before the menu is touched. When the colour key has no art, false
        // goes back to the caller and the menu stands as it was.
        if (!creator->buildCover())
            return false;
        removeMainMenu();
        addFullBG();
        m_coverMngr = creator;
        watch(creator);
        addChild(creator);
    } else {
        auto reader = BookReader::create();
        if (!reader)
            return false;
        removeMainMenu();
        addFullBG();
        watch(reader);
        addChild(reader);
        // Focus not shown: after a tap, Return opens and Escape goes back.
        if (rt::Stage* stage = this->stage())
            stage->setFocus(reader->openBtn());
    }
    return true;
}

void Fablewick::showInstruct()
{
    showOverlay(QStringLiteral("Createinstruct"), { 0, 0 }, { 788, 509 });
}

void Fablewick::showAbout()
{
    showOverlay(QStringLiteral("AboutImg"), { -1, -1 }, { 800, 512 });
}

void Fablewick::showOverlay(QString const& name, QPointF at, QPointF menuAt)
{
    m_overlay = rt::Art::make(name);
    m_overlay->setPosition(at.x(), at.y());
    addChild(m_overlay);
    m_bcktomain->setPosition(menuAt.x(), menuAt.y());
    // Both overlays share this one button. Dropping the earlier binding leaves a single handler,
    // so one click closes the overlay once.
    m_bcktomainBinding.disconnect();
    m_bcktomainBinding = m_bcktomain->clicked.connect(rt::weakly(this, &Fablewick::removeAbout));
    addChild(m_bcktomain);
    // The overlay covers the menu: Tab reaches its Main Menu alone, and
    // Return or Escape press it.
    setMenuTabStops(false);
    if (rt::Stage* stage = this->stage())
        stage->setFocus(m_bcktomain);
}

void Fablewick::setMenuTabStops(bool on)
{
    for (auto const& b : { m_createBtn, m_loadBtn, m_readBtn, m_instructBtn, m_aboutBtn })
        b->setTabStop(on);
}

bool Fablewick::keyEvent(QKeyEvent* e)
{
    // Both have to be children still, since removeAbout() expects them as the two top ones. With
    // no overlay up, Escape is left unhandled.
    if (e->key() == Qt::Key_Escape && m_overlay && contains(m_overlay) && contains(m_bcktomain)) {
        removeAbout();
        return true;
    }
    return false;
}

void Fablewick::removeAbout()
{
    m_bcktomainBinding.disconnect();
    // The overlay and its Main Menu are the two top children.
    Q_ASSERT(numChildren() >= 2 && childAt(numChildren() - 1) == m_bcktomain && childAt(numChildren() - 2) == m_overlay);
    removeChild(m_bcktomain);
    removeChild(m_overlay);
    // An empty m_overlay is how keyEvent() knows that nothing is left to close.
    m_overlay.reset();
    setMenuTabStops(true);
}

namespace {

// Puts `note` above everything on the stage, and not in the main object's
// child list, which the screens count by index; one of its kind at a time,
// the newer in the older's place.
template<typename Note>
void putOnTop(rt::Stage* stage, std::shared_ptr<Note> note)
{
    if (!stage)
        return;
    auto root = stage->root();
    // Runs from the top down, so that a removal does not shift the children still to be looked at:
    // taking out index 4 leaves 0 to 3 in place. Matching is by type, so a message box and a saved
    // note can be up together.
    for (int i = root->numChildren() - 1; i >= 0; --i)
        if (dynamic_cast<Note*>(root->childAt(i).get()))
            root->removeChildAt(i);
    root->addChild(std::move(note));
}

}

void Fablewick::showMessage(QString const& headline, QString const& reason)
{
    putOnTop(stage(), MessageBox::create(headline, reason));
}

void Fablewick::showSaved()
{
    putOnTop(stage(), SavedNote::create());
}

void Fablewick::readStopped(ReadStop const& stop, bool opened)
{
    // A stop may have no message, and then nothing is shown; a refusal or a failed save, below,
    // puts up a box each time.
    if (auto m = BookMessages::stopped(stop, opened))
        showMessage(m->headline, m->reason);
}

void Fablewick::readRefused(ReadRefusal const& refusal)
{
    auto const m = BookMessages::refused(refusal);
    showMessage(m.headline, m.reason);
}

void Fablewick::saveFailed(SaveFailure const& failure)
{
    auto const m = BookMessages::saveFailed(failure);
    showMessage(m.headline, m.reason);
}
