// SPDX-License-Identifier: MIT
// Reading a book file, once its bytes are in: parsed, the cover fields
// set, and the pages rebuilt from the newest "pages" element, for editing
// or for the reader.
#include "save/SaveXML.h"

#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/Items.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/PagePic.h"
#include "save/BookFile.h"
#include "save/BookFormat.h"

namespace {

using BookFormat::qstr;

// The editor and the reader count on a page's text item at index 1 (the
// modifiers and Page next skip it; the reader reads it and shows the
// pictures above it). A file from elsewhere may list the text after the
// pictures: it comes down to index 1. For editing, a page of pictures
// without a text element also gets one.
void putTextAtIndex1(rt::Container& page, bool forEditing)
{
    if (page.numChildren() < 2 || dynamic_cast<Text*>(page.childAt(1).get()))
        return;
    for (int i = 2; i < page.numChildren(); ++i) {
        if (auto text = page.childAt(i); dynamic_cast<Text*>(text.get())) {
            page.setChildIndex(text, 1);
            return;
        }
    }
    if (forEditing)
        page.addChildAt(Text::create(), 1);
}

// Makes the first `count` item elements of a page element, which the
// rebuild has found all to be items, on `page`.
void makeItems(rt::Container& page, xml::Element const& pageEl, std::size_t count, bool forEditing)
{
    using BookFormat::Item;
    for (std::size_t i = 0; i < count && i < pageEl.children.size(); ++i) {
        auto const& itemEl = pageEl.children[i];
        auto const kind = Items::itemKindOf(itemEl.name, forEditing);
        if (kind.what == Items::ItemKind::TextItem) {
            auto t = Text::create();
            // The reader shows the text in a place of its own, so there the
            // text item keeps its default place.
            if (forEditing)
                BookFormat::place(*t, itemEl, Item::Text);
            t->setText(BookFormat::storyOf(itemEl));
            page.addChild(t);
        } else if (kind.what == Items::ItemKind::Picture) {
            rt::DisplayObjectPtr item = forEditing ? rt::DisplayObjectPtr(PictureIcon::create(kind.picture)) : Items::makeReadOnlyPicture(kind.picture);
            BookFormat::place(*item, itemEl, Item::Picture);
            page.addChild(item);
        }
    }
    putTextAtIndex1(page, forEditing);
}

// Pages from the newest "pages" element, the page element at position
// k − 1 being page k.
//
// Only the names are looked at here. Each page makes its items the first
// time anything asks for them (shown, turned to, saved), from the document,
// which it pins: a long book opens at once, and a page costs its making
// when it is first wanted.
bool rebuildFrom(std::shared_ptr<xml::Element const> const& doc, bool forEditing)
{
    using L = BookLimits;
    using Limit = ReadStop::Limit;
    auto const* pagesEl = doc->child(BookFormat::pagesAt);
    if (!pagesEl)
        return true;
    int k = 0;
    for (auto const& pageEl : pagesEl->children) {
        if (++k > L::maxPages) {
            SaveXML::lastStop = ReadStop { k, qstr(pageEl.name), Limit::Pages };
            return false;
        }
        // The items up to the first that cannot be made or that goes past a
        // limit.
        std::size_t count = 0;
        int pictures = 0;
        std::optional<ReadStop> stop;
        for (auto const& itemEl : pageEl.children) {
            auto const what = Items::itemKindOf(itemEl.name, forEditing).what;
            if (what == Items::ItemKind::None) {
                stop = ReadStop { k, qstr(itemEl.name) };
                break;
            }
            if (what == Items::ItemKind::Picture && ++pictures > L::maxPicturesPerPage) {
                stop = ReadStop { k, qstr(itemEl.name), Limit::Pictures };
                break;
            }
            ++count;
            // A text that is too long is made, cut, and is the last.
            if (what == Items::ItemKind::TextItem && BookFormat::storyTooLong(itemEl)) {
                stop = ReadStop { k, qstr(itemEl.name), Limit::PageText };
                break;
            }
        }
        // A page element without items makes no page, so its number stays
        // a gap; a page is made with its first item.
        if (count > 0) {
            PagePicPtr page = PageEditor::page(k);
            if (!page) {
                page = PagePic::create();
                page->setPosition(PageEditor::PageX, PageEditor::PageY);
                PageEditor::setPage(k, page);
            }
            std::shared_ptr<xml::Element const> element(doc, &pageEl);
            page->setItemSource({ element, count, forEditing }, [element, count, forEditing](rt::Container& c) { makeItems(c, *element, count, forEditing); });
        }
        if (stop) {
            SaveXML::lastStop = stop;
            return false;
        }
    }
    return true;
}

// A read that stopped is told to the main object, which says so where the
// book is not all there, or not there at all.
void tellStop(bool opened)
{
    if (SaveXML::lastStop && SaveXML::mainRef)
        SaveXML::mainRef->readStopped(*SaveXML::lastStop, opened);
}

}

std::optional<xml::Element> SaveXML::parseBook(QByteArray const& content, QString* error, xml::Limits limits)
{
    auto result = xml::parse(std::string_view(content.constData(), static_cast<std::size_t>(content.size())), limits);
    if (!result) {
        if (error)
            *error = qstr(result.error);
        return std::nullopt;
    }
    return std::move(result.root);
}

bool SaveXML::rebuildPages(std::shared_ptr<xml::Element const> const& doc, bool forEditing)
{
    lastStop.reset();
    bool const whole = rebuildFrom(doc, forEditing);
    if (forEditing) {
        // Also when the rebuild stopped early: the editor counts on page 1
        // having its text item at index 1.
        auto page1 = PageEditor::page(1);
        if (!page1) {
            page1 = PagePic::create();
            page1->setPosition(PageEditor::PageX, PageEditor::PageY);
            PageEditor::setPage(1, page1);
        }
        if (!page1->childrenPending() && page1->numChildren() == 1)
            page1->addChildAt(Text::create(), 1);
    }
    return whole;
}

void SaveXML::setupBook()
{
    lastStop.reset();
    // Pin the document: showBook runs screens' code, and nothing they do to
    // my_xmlL may pull the tree from under the rebuild.
    auto const doc = my_xmlL;
    if (!doc)
        return;
    xml::Element const& root = *doc;
    // A field past its limit keeps what fits and ends the read: the fields
    // after it stay empty, and the book does not open.
    QString* const fields[] = { &CoverCreator::titleStr, &CoverCreator::authorStr, &CoverCreator::colorStr };
    for (QString* field : fields)
        field->clear();
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        bool cut = false;
        *fields[i] = BookFormat::textOf(root, i, BookLimits::maxCoverFieldChars, &cut);
        if (cut) {
            lastStop = Stop { 0, qstr(root.child(i)->name), Limit::CoverField };
            tellStop(false);
            return;
        }
    }

    if (loadType == QStringLiteral("cover")) {
        // The cover preview comes first; a cover that cannot be shown ends
        // the read before any page is rebuilt.
        if (!mainRef || !mainRef->showBook()) {
            refused({ ReadRefusal::Why::NoColour, {} });
            return;
        }
        rebuildPages(doc, true);
        BookFile::loaded();
        tellStop(true);
    } else {
        bool const whole = rebuildPages(doc, false);
        if (whole && mainRef && !mainRef->showBook())
            refused({ ReadRefusal::Why::NoColour, {} });
        if (!whole && lastStop && lastStop->limit == Limit::None)
            refused({ ReadRefusal::Why::UnknownItem, lastStop->element, lastStop->page });
        tellStop(false);
    }
}
