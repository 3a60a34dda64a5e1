// SPDX-License-Identifier: MIT
#include "harness/BookScreens.h"

#include "BookMessages.h"
#include "BookReader.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "runtime/Language.h"
#include "runtime/Stage.h"
#include "save/SaveXML.h"

#include <cstdio>

namespace BookScreens {

namespace {

// The opening clip ends long before this; a clip that never did must not
// keep the tool running. "The End" rests after 49 ticks.
constexpr int MaxOpeningTicks = 1000;
constexpr int MaxEndTicks = 200;

int notABook(QString const& reason)
{
    std::fprintf(stderr, "not a book: %s\n", reason.toUtf8().constData());
    return 2;
}

// Why the app would not open a book that parses: past one of its limits
// (a reading stopped there never got to the colour), its colour, or an
// item outside the catalogue.
QString refusal()
{
    if (auto const& stop = SaveXML::lastStop; stop && stop->limit != SaveXML::Limit::None)
        return rt::Language::translate("BookScreens", "it goes past a book's limits: %1").arg(BookMessages::limitText(stop->limit));
    if (!Catalog::colour(CoverCreator::colorStr)) {
        QStringList keys;
        for (auto const& c : Catalog::colours())
            keys << c.key;
        return rt::Language::translate("BookScreens", "the colour \"%1\" is not one of %2").arg(CoverCreator::colorStr, keys.join(QStringLiteral(", ")));
    }
    if (auto const& stop = SaveXML::lastStop)
        return rt::Language::translate("BookScreens", "page %1 holds \"%2\", which is not a picture of the catalogue").arg(stop->page).arg(stop->element);
    return rt::Language::translate("BookScreens", "the reader cannot show it");
}

QString pageName(int n)
{
    return QStringLiteral("page-%1").arg(n, 3, 10, QLatin1Char('0'));
}

void setControls(BookReader& reader, Controls controls)
{
    if (controls == Controls::Shown)
        return;
    // The reader shows and hides its buttons as the pages turn: hidden
    // again before every shot, and never removed, so that the reader's
    // child list stays as its handlers count on it.
    for (auto const& b : { reader.openBtn(), reader.backBtn(), reader.qtMenu(), reader.prevPage(), reader.nextPage(), reader.lastPage() })
        if (b)
            b->setVisible(false);
}

}

std::unique_ptr<Opened> open(QString const& path, int* status)
{
    QString reason;
    auto book = HeadlessBook::read(path, QStringLiteral("read"), &reason);
    if (!book) {
        *status = notABook(reason);
        return nullptr;
    }
    auto reader = book->run().reader();
    if (!reader) {
        *status = notABook(refusal());
        return nullptr;
    }
    *status = 0;
    auto opened = std::make_unique<Opened>();
    opened->book = std::move(book);
    opened->reader = std::move(reader);
    return opened;
}

int count()
{
    // The reader stops at the first number without a page.
    int pages = 0;
    while (PageEditor::page(pages + 1))
        ++pages;
    return pages + 2;
}

bool showEvery(Opened& opened, Controls controls, std::function<bool(Screen const&)> const& shot)
{
    rt::Stage& stage = opened.book->stage();
    BookReader& reader = *opened.reader;
    auto take = [&](Screen const& s) {
        setControls(reader, controls);
        return shot(s);
    };
    bool ok = take({ Screen::Kind::Cover, 0, QStringLiteral("cover"), rt::Language::translate("BookScreens", "Cover") });
    if (ok) {
        reader.openBook();
        for (int i = 0; i < MaxOpeningTicks && reader.state() == BookReader::State::Opening; ++i)
            stage.tick();
    }
    while (ok && reader.state() == BookReader::State::Page) {
        int const n = reader.pageNum();
        ok = take({ Screen::Kind::Page, n, pageName(n), rt::Language::translate("BookScreens", "Page %1").arg(n) });
        if (ok)
            reader.nextPageF();
    }
    if (ok && reader.state() == BookReader::State::End) {
        for (int i = 0; i < MaxEndTicks && reader.theEnd() && reader.theEnd()->y() < BookReader::TheEndRestY; ++i)
            stage.tick();
        ok = take({ Screen::Kind::End, 0, QStringLiteral("the-end"), rt::Language::translate("Panels", "The End") });
    }
    reader.bcktoMain();
    return ok;
}

}
