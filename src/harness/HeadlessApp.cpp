// SPDX-License-Identifier: MIT
#include "harness/HeadlessApp.h"

#include "AppSetup.h"
#include "BookReader.h"
#include "CoverCreator.h"
#include "Icons/PictureIcon.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "runtime/FileDialogs.h"
#include "save/BooksFolder.h"
#include "save/SaveXML.h"
#include "toolbar/BottomBar.h"
#include "toolbar/RightBar.h"

#include <QKeyEvent>

// Runs the whole app on a simulated clock and turns each verb into presses on the stage. start()
// has to come first, since app, dialogs and keyboard are null until then. Most verbs look an
// object up with find() or an accessor and hand it to click(), which moves `now` on and presses
// the object's middle; the longer ones chain these and let ticks() play the clips. The stage reads
// `now` through a lambda that holds `this`, so the object must stay where it was built.
HeadlessApp::HeadlessApp()
{
    stage.setClock([this] { return now; });
}

// After an explicit stop() this runs it a second time, and without a start() it runs on null
// members, so the steps there have to bear both.
HeadlessApp::~HeadlessApp()
{
    stop();
}

void HeadlessApp::start()
{
    AppSetup::init();
    dialogs = std::make_shared<rt::ScriptedFileDialogs>();
    m_installed.emplace(dialogs);
    // Set before the app is created, so that whatever it looks up while being built finds this
    // run's folder.
    BooksFolder::setPath(books.path());
    app = Fablewick::create();
    stage.root()->addChild(app);
    // Made but not put on the stage: useKeyboard() does that, and stop() checks for it.
    keyboard = Keyboard::create(app, Keyboard::Mode::Off);
}

void HeadlessApp::useKeyboard(Keyboard::Mode mode)
{
    // Added once, however often the mode changes, and after the app, so it lies above it.
    if (!keyboard->stage())
        stage.root()->addChild(keyboard);
    // Latin first, whatever the language of the machine that draws it.
    keyboard->setScript(KeyLayouts::Script::Latin);
    keyboard->setMode(mode);
}

void HeadlessApp::stop()
{
    if (keyboard && keyboard->stage())
        stage.root()->removeChild(keyboard);
    if (app)
        stage.root()->removeChild(app);
    // The installation ends before this object lets go of the dialogs it was made from.
    m_installed.reset();
    dialogs.reset();
    BooksFolder::setPath({});
}

QPointF HeadlessApp::centreOf(rt::DisplayObjectPtr const& o)
{
    // An object's bounds are in its parent's coordinates, so the parent converts them. Without a
    // parent they are taken as stage coordinates.
    return o->parent() ? o->parent()->localToStage(o->bounds().center()) : o->bounds().center();
}

void HeadlessApp::click(rt::DisplayObjectPtr const& o)
{
    pause();
    stage.click(centreOf(o));
}

bool HeadlessApp::tap(QString const& name)
{
    // The search starts at the app, not at the stage's root, so the keyboard, a sibling of the
    // app, is not found here; tapKey() is for that.
    auto o = find(*app, name, Search::Topmost);
    if (!o)
        return false;
    click(o);
    return true;
}

bool HeadlessApp::key(int key, Qt::KeyboardModifiers mods)
{
    pause();
    // Only Return and Space carry text; other keys, Tab among them, arrive with an empty string.
    QString const text = key == Qt::Key_Return ? QStringLiteral("\r") : key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    return stage.keyPress(&e);
}

void HeadlessApp::ticks(int n)
{
    for (int i = 0; i < n; ++i) {
        // The clock moves before the tick, so what runs in the tick sees the new time. The
        // division is whole: a rate of 24 would give 41 ms, not 41.67.
        now += 1000 / rt::Stage::FramesPerSecond;
        stage.tick();
    }
}

void HeadlessApp::ticksUntilWarm(int n, std::function<void()> const& afterTick)
{
    // A minute of ticks at the most: work ahead that never ends fails the
    // test that waits for it rather than hanging it.
    for (int i = 0; i < n || (stage.artWarmer().isBusy() && i < 60 * rt::Stage::FramesPerSecond); ++i) {
        ticks(1);
        // Runs before the loop asks again whether the warmer is busy, so work that it starts is
        // waited for too.
        if (afterTick)
            afterTick();
    }
}

bool HeadlessApp::tapKey(QString const& name)
{
    auto k = keyboard && keyboard->isVisible() ? keyboard->key(name) : nullptr;
    if (!k)
        return false;
    click(k);
    return true;
}

void HeadlessApp::settleKeyboard()
{
    ticks(Keyboard::SlideTicks + 4);
}

bool HeadlessApp::typeByTaps(QString const& text)
{
    using KeyLayouts::Page;
    // The way between Symbols and Accents leads through Letters, hence up to two taps. False when
    // the page did not come, and the caller then tries the next one.
    auto goTo = [this](Page page) {
        if (keyboard->page() != page && keyboard->page() != Page::Letters)
            tapKey(QStringLiteral("Letters"));
        if (keyboard->page() != page)
            tapKey(page == Page::Symbols ? QStringLiteral("Numbers") : QStringLiteral("Accents"));
        return keyboard->page() == page;
    };
    auto tapOn = [&](QString const& name) {
        // The pages of this alphabet, then the other alphabets.
        for (int script = 0; script < 3; ++script) {
            for (Page page : { Page::Letters, Page::Symbols, Page::Accents }) {
                if (!goTo(page))
                    continue;
                if (tapKey(name))
                    return true;
                // For "M" no key may bear the name while "m" does: Shift is tapped, then the key
                // now named "M". Looking for the small letter first keeps Shift from being pressed
                // in vain.
                if (name != name.toLower() && keyboard->key(name.toLower()) && tapKey(QStringLiteral("Shift")) && tapKey(name))
                    return true;
            }
            // The alphabet is changed from the letters page. It stays changed once a letter is
            // found, so the next letter of the same word is looked for there first.
            goTo(Page::Letters);
            tapKey(QStringLiteral("Alphabet"));
        }
        return false;
    };
    // Goes by UTF-16 units, so an emoji outside the basic plane comes as two halves, each looked
    // for alone. What was typed before a failure stays typed.
    for (QChar c : text) {
        bool done = c == u' ' ? tapKey(QStringLiteral("Space")) : c == u'\n' ? tapKey(QStringLiteral("Enter")) : tapOn(QString(c));
        if (!done)
            return false;
    }
    return true;
}

rt::DisplayObjectPtr HeadlessApp::find(rt::Container const& in, QString const& name, Search how)
{
    auto const& kids = in.children();
    if (how == Search::Topmost) {
        // Last child first, as later children are drawn above earlier ones. A container's own name
        // is tried before what it holds.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if ((*it)->name() == name && (*it)->isVisible())
                return *it;
            if (auto* sub = dynamic_cast<rt::Container const*>(it->get()))
                if (auto hit = find(*sub, name, how))
                    return hit;
        }
        return nullptr;
    }
    // Unlike the topmost search, this one also returns hidden objects.
    for (auto const& child : kids) {
        if (child->name() == name)
            return child;
        if (how == Search::Tree)
            if (auto* sub = dynamic_cast<rt::Container const*>(child.get()))
                if (auto hit = find(*sub, name, how))
                    return hit;
    }
    return nullptr;
}

QStringList HeadlessApp::chooseFromMenu(rt::ScriptedFileDialogs& dialogs, QString const& mode, std::optional<QString> const& path)
{
    // One answer for this tap: none left by a tap that the menu refused
    // stands in for it.
    dialogs.browseAnswers.assign(1, path);
    // Any mode but "read" goes to Load.
    return { mode == QStringLiteral("read") ? QStringLiteral("ReadBtn") : QStringLiteral("LoadBtn") };
}

void HeadlessApp::chooseFromMenu(QString const& mode, std::optional<QString> const& path)
{
    for (auto const& name : chooseFromMenu(*dialogs, mode, path))
        tap(name);
}

void HeadlessApp::readBook(QByteArray const& bytes, QString const& mode, QString const& path)
{
    // Without a path the book comes from this session's own folder, so a
    // save on leaving never lands in the working folder.
    QString const from = path.isEmpty() ? books.filePath(QStringLiteral("book.xml")) : path;
    // The content is stored under the very path the dialog will answer with, and before the tap
    // that makes the app ask for it.
    dialogs->files[from] = bytes;
    chooseFromMenu(mode, from);
}

QString HeadlessApp::refusal()
{
    return SaveXML::lastRefusal;
}

void HeadlessApp::createBook(QString const& colour)
{
    click(app->createBtn());
    // Create has been tapped by now, so an unknown colour leaves the form open with no box chosen.
    auto art = Catalog::colour(colour);
    if (auto box = art ? find(*app->coverMngr(), art->box, Search::Children) : nullptr)
        click(box);
}

std::shared_ptr<PageEditor> HeadlessApp::openNewBook(QString const& colour)
{
    createBook(colour);
    if (auto open = find(*app->coverMngr(), QStringLiteral("OpenCloud"), Search::Children))
        click(open);
    // The clip stands on frame 1 when it starts; 40 ticks bring it to 41,
    // on which the editor takes over.
    ticks(40);
    return editor();
}

std::shared_ptr<PictureIcon> HeadlessApp::addPicture(QString const& picture)
{
    auto ed = editor();
    if (!ed)
        return nullptr;
    QString const button = picture + QStringLiteral("Btn");
    for (auto const& c : Catalog::categories())
        if (c.pictures.contains(picture) && !find(*ed->bBar(), button, Search::Children))
            if (auto label = find(*ed->rBar(), c.name, Search::Children))
                click(label);
    // Looked up anew, because a tap on a category changes what the bar holds. Null for a name that
    // no category has.
    auto b = find(*ed->bBar(), button, Search::Children);
    if (!b)
        return nullptr;
    click(b);
    auto page = PageEditor::currentPage();
    // A new picture goes on top, which makes it the page's last child.
    return page ? std::dynamic_pointer_cast<PictureIcon>(page->childAt(page->numChildren() - 1)) : nullptr;
}

void HeadlessApp::turnPage(Turn turn)
{
    bool const next = turn == Turn::Next;
    if (auto r = reader())
        click(next ? r->nextPage() : r->prevPage());
    else if (auto ed = editor())
        click(next ? ed->nextPage() : ed->prevPage());
}

std::shared_ptr<BookReader> HeadlessApp::reader() const
{
    for (auto const& child : app->children())
        if (auto r = std::dynamic_pointer_cast<BookReader>(child))
            return r;
    return nullptr;
}

std::shared_ptr<PageEditor> HeadlessApp::editor() const
{
    // The static pointer can be set while the editor is off the stage, so being on the stage is
    // what counts.
    auto const& ed = Fablewick::pgedt;
    return ed && ed->isOnStage() ? ed : nullptr;
}
