// SPDX-License-Identifier: MIT
#pragma once

#include "support/AppFixture.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "save/CurrentXML.h"
#include "toolbar/BottomBar.h"
#include "toolbar/RightBar.h"

#include <QVector3D>
#include <cmath>

// The app driven into the book editor as a child would get there: Create, a
// colour, OPEN, the opening clip to its end; then the bars, the page
// buttons and the pictures by what is on the screen.
class EditorFixture : public AppFixture {
protected:
    void SetUp() override
    {
        // The book state is static and outlives every app; start each test
        // from the state that a launch gives.
        resetBook();
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // Leaves no book behind for the tests that run next.
        resetBook();
    }
    static void resetBook()
    {
        PageEditor::pages.assign(1, nullptr);
        PageEditor::pageNum = 1;
        CurrentXML::currXML.reset();
    }

    std::shared_ptr<CoverCreator> creator() const { return app->coverMngr(); }
    PageEditor& editor() const { return *Fablewick::pgedt; }
    rt::Container& rightBar() const { return *editor().rBar(); }
    rt::Container& bottomBar() const { return *editor().bBar(); }
    static PagePicPtr page() { return PageEditor::currentPage(); }

    // A child of `c` by name, at its own level only.
    static rt::DisplayObjectPtr childNamed(rt::Container const& c, QString const& name)
    {
        return HeadlessApp::find(c, name, HeadlessApp::Search::Children);
    }
    void clickNamed(rt::Container const& c, QString const& name)
    {
        auto o = childNamed(c, name);
        ASSERT_NE(o, nullptr) << name.toStdString();
        click(o);
    }

    // Read on the menu with a book file of this content chosen; the reader,
    // or null if the app refused the book.
    std::shared_ptr<BookReader> readBook(QByteArray const& content)
    {
        run.readBook(content, QStringLiteral("read"), QStringLiteral("/books/read.xml"));
        return run.reader();
    }

    // The cover form of a new book, then the preview in a colour.
    void startCreate() { click(app->createBtn()); }
    void chooseColour(QString const& key)
    {
        auto art = Catalog::colour(key);
        ASSERT_TRUE(art);
        clickNamed(*creator(), art->box);
    }
    void pressOpen() { clickNamed(*creator(), QStringLiteral("OpenCloud")); }
    void pressEditCover() { clickNamed(*creator(), QStringLiteral("EditCloud")); }
    void pressBack() { clickNamed(*creator(), QStringLiteral("BackImg")); }
    // From the menu to the page editor of a new book.
    void openNewBook(QString const& key = QStringLiteral("blue")) { ASSERT_NE(run.openNewBook(key), nullptr) << key.toStdString(); }

    // The page editor's buttons along the top, and the right bar's controls.
    void mainMenu() { clickNamed(editor(), QStringLiteral("QuittomenBtn")); }
    void pageBack() { clickNamed(editor(), QStringLiteral("PrevPage")); }
    void pageNext() { clickNamed(editor(), QStringLiteral("NextPage")); }
    void save() { clickNamed(editor(), QStringLiteral("SaveBtn")); }
    void press(QString const& control, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            clickNamed(rightBar(), control);
    }
    void showCategory(QString const& name) { clickNamed(rightBar(), name); }
    // Clicks the picture button of `picture`, switching the bar to its
    // category first; returns the new picture item.
    PictureIconPtr addPicture(QString const& picture)
    {
        for (auto const& c : Catalog::categories())
            if (c.pictures.contains(picture) && !childNamed(bottomBar(), picture + QStringLiteral("Btn")))
                showCategory(c.name);
        auto button = childNamed(bottomBar(), picture + QStringLiteral("Btn"));
        EXPECT_NE(button, nullptr) << picture.toStdString();
        if (!button)
            return nullptr;
        click(button);
        return std::dynamic_pointer_cast<PictureIcon>(page()->childAt(page()->numChildren() - 1));
    }
    // Where a picture's origin lies on the stage: every picture's art is
    // centred there, so a press there lands on it.
    static QPointF originOf(rt::DisplayObjectPtr const& o) { return o->parent()->localToStage(o->position()); }
    void tap(rt::DisplayObjectPtr const& picture) { stage.click(originOf(picture)); }
    void drag(rt::DisplayObjectPtr const& picture, QPointF to)
    {
        stage.pointerPress(originOf(picture));
        stage.pointerMove(to);
        stage.pointerRelease(to);
    }
    // Places a picture by a drag so that it lies alone, at `to` on the screen.
    PictureIconPtr placePicture(QString const& picture, QPointF to)
    {
        auto p = addPicture(picture);
        if (p)
            drag(p, to);
        return p;
    }
    // Types into a page's text box as a child does: a tap, then the keys.
    void typeInto(rt::DisplayObjectPtr const& text, QString const& typed)
    {
        auto t = std::dynamic_pointer_cast<Text>(text);
        ASSERT_NE(t, nullptr);
        click(t->field());
        stage.typeText(typed);
    }

    static QString textOf(rt::DisplayObjectPtr const& o)
    {
        if (auto t = std::dynamic_pointer_cast<Text>(o))
            return t->text();
        if (auto f = std::dynamic_pointer_cast<rt::TextField>(o))
            return f->text();
        return {};
    }
};
