// SPDX-License-Identifier: MIT
#include "harness/AppBookInfo.h"

#include "CoverCreator.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "save/BookFormat.h"
#include "save/SaveXML.h"

// Copies the book that the app holds in its statics into a plain report: the cover fields, then
// the items of each page in child order, then the last stop. Nothing is read from a file here, so
// the book must have been loaded before the call.
BookInfo::Report appBookInfo(QString const& mode, bool opens)
{
    BookInfo::Report r;
    r.mode = mode;
    r.title = CoverCreator::titleStr;
    r.author = CoverCreator::authorStr;
    r.colour = CoverCreator::colorStr;
    r.opens = opens;
    // Numbers start at 1, so entry 0 is passed over. A null page is skipped but the count goes on:
    // with page 2 null, the report lists 1 and 3.
    for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n) {
        auto page = PageEditor::page(n);
        if (!page)
            continue;
        BookInfo::Page& p = r.pages.emplace_back();
        p.number = n;
        for (int c = 1; c < page->numChildren(); ++c) {
            auto const& item = *page->childAt(c);
            auto const* t = dynamic_cast<Text const*>(&item);
            auto const* pic = dynamic_cast<PictureIcon const*>(&item);
            BookInfo::Item i;
            // A picture item in the editor goes by its iconName, a read-only
            // picture by its picture, the name of its art.
            i.kind = t ? t->iconName() : pic ? pic->iconName() : item.name();
            using BookFormat::Property;
            // The numbers carry no names, so their order is that of fieldsOf().
            for (auto const& f : BookFormat::fieldsOf(t ? BookFormat::Item::Text : BookFormat::Item::Picture)) {
                if (f.property == Property::Text)
                    i.text = t->text();
                else
                    i.numbers.push_back(BookFormat::valueOf(item, f.property));
            }
            p.items.push_back(std::move(i));
        }
    }
    r.stop = SaveXML::lastStop;
    return r;
}
