// SPDX-License-Identifier: MIT
#include "save/PagesWrite.h"

#include "Icons/Items.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/PagePic.h"
#include "save/BookFormat.h"

#include <QHash>
#include <algorithm>
#include <future>
#include <string>
#include <utility>
#include <typeinfo>

namespace PagesWrite {

namespace {

// The element name of a picture item ("DogIcon") as the file holds it,
// looked up rather than built for each of a long book's pictures.
std::string const& itemElementName(QString const& picture)
{
    // One a thread: a long book's pages are written on several.
    thread_local QHash<QString, std::string> names;
    auto it = names.constFind(picture);
    if (it == names.constEnd())
        it = names.insert(picture, (picture + QStringLiteral("Icon")).toStdString());
    return *it;
}

// Writes a page's items from the book file it was read from, as making
// them for the editor and writing them would, without making them: a long
// book loaded and saved again has most of its pages never shown. The text
// item comes first, as the editor puts it at index 1, or a new one when the
// page has none.
void writeItemsFrom(xml::Writer& w, PagePic::ItemSource const& source)
{
    auto const& items = source.element->children;
    std::size_t const count = std::min(source.count, items.size());
    auto kindOf = [&](std::size_t i) { return Items::itemKindOf(items[i].name, true); };
    std::size_t textAt = count;
    for (std::size_t i = 0; i < count && textAt == count; ++i)
        if (kindOf(i).what == Items::ItemKind::TextItem)
            textAt = i;
    using BookFormat::Item;
    BookFormat::writeAsMade(w, BookFormat::textItemName, Item::Text, textAt < count ? &items[textAt] : nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        if (i == textAt)
            continue;
        auto const kind = kindOf(i);
        if (kind.what == Items::ItemKind::TextItem)
            BookFormat::writeAsMade(w, BookFormat::textItemName, Item::Text, &items[i]);
        else if (kind.what == Items::ItemKind::Picture)
            BookFormat::writeAsMade(w, itemElementName(kind.picture), Item::Picture, &items[i]);
    }
}

// A page whose items are still to be made from its book file, for the
// editor: written from there.
PagePic::ItemSource const* unmadeForEditing(PagePic const& page)
{
    auto const* source = page.pendingItemSource();
    return source && source->forEditing ? source : nullptr;
}

// Page `i`, if it has more than its background.
void writePage(xml::Writer& w, std::size_t i)
{
    auto const& page = PageEditor::pages[i];
    if (!page)
        return;
    if (auto const* source = unmadeForEditing(*page)) {
        w.start(std::to_string(i), source->count + 1);
        writeItemsFrom(w, *source);
        w.end();
        return;
    }
    auto const& children = page->children();
    if (children.size() <= 1)
        return;
    w.start(std::to_string(i), children.size() - 1);
    for (std::size_t c = 1; c < children.size(); ++c) {
        rt::DisplayObject const* child = children[c].get();
        // The items lie apart in memory; asking for a few ahead lets
        // their loads overlap instead of waiting for each in turn.
        if (c + 4 < children.size())
            __builtin_prefetch(children[c + 4].get());
        // Nearly every item is a picture, and nothing derives from
        // PictureIcon: the exact type is the cheaper question.
        auto const* p = typeid(*child) == typeid(PictureIcon) ? static_cast<PictureIcon const*>(child) : dynamic_cast<PictureIcon const*>(child);
        if (p)
            BookFormat::writePicture(w, p->elementName(), *p);
        else if (auto const* t = dynamic_cast<Text const*>(child))
            BookFormat::writeText(w, *t);
        // Pages in the editor hold nothing else; anything that is not an
        // item has no name in the format and is not written.
    }
    w.end();
}

std::size_t itemsOn(PagePic const* page)
{
    if (!page)
        return 0;
    if (auto const* source = page->pendingItemSource())
        return source->count + 1;
    return page->childrenPending() ? 0 : page->children().size();
}

}

// A picture takes about 170 bytes.
std::size_t sizeHint(std::size_t depth)
{
    std::size_t items = 0;
    for (auto const& page : PageEditor::pages)
        items += itemsOn(page.get());
    return 4096 + items * (180 + 2 * depth);
}

// Written as it is walked, with no tree between: a long book is many
// thousands of items.
void write(xml::Writer& w)
{
    std::size_t const count = PageEditor::pages.size();
    // With no page to write, the element is a leaf, as a tree writes it.
    // A page still to be made from a file has items: it was made with one.
    bool const any = std::any_of(PageEditor::pages.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, count)), PageEditor::pages.end(),
        [](auto const& page) { return page && (unmadeForEditing(*page) || page->children().size() > 1); });
    if (!any) {
        w.leaf(BookFormat::pagesName, {});
        return;
    }
    w.start(BookFormat::pagesName, count);
    // A long book's pages go in two runs of about as many items, the later
    // one written on a thread of its own while this one writes the first:
    // writing its numbers is most of a long save's time. The pages are
    // only read, each by one of the two. A tree built beside the text is
    // built here alone.
    std::size_t items = 0;
    for (std::size_t i = 1; i < count; ++i)
        items += itemsOn(PageEditor::pages[i].get());
    std::size_t split = count;
    if (!w.buildsTree() && items >= 2000) {
        std::size_t half = 0;
        for (split = 1; split < count && half < items / 2; ++split)
            half += itemsOn(PageEditor::pages[split].get());
    }
    std::future<std::pair<std::string, std::size_t>> later;
    if (split < count) {
        // Items still to be made are made here, on this thread, before the
        // other reads them.
        for (std::size_t i = split; i < count; ++i)
            if (auto const& page = PageEditor::pages[i]; page && !unmadeForEditing(*page))
                (void)page->children();
        later = std::async(std::launch::async | std::launch::deferred, [split, count, depth = w.depth(), hint = (items - items / 2) * (180 + 2 * w.depth())] {
            xml::Writer part(depth, hint);
            for (std::size_t i = split; i < count; ++i)
                writePage(part, i);
            std::size_t const elements = part.elements();
            return std::pair { part.take(), elements };
        });
    }
    for (std::size_t i = 1; i < split; ++i)
        writePage(w, i);
    if (later.valid()) {
        auto const [text, elements] = later.get();
        w.raw(text, elements);
    }
    w.end();
}

}
