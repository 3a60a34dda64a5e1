// SPDX-License-Identifier: MIT
#include "save/CoverWrite.h"

#include "CoverCreator.h"
#include "save/BookFormat.h"

namespace CoverWrite {

xml::Element document()
{
    QString const* const fields[] = { &CoverCreator::titleStr, &CoverCreator::authorStr, &CoverCreator::colorStr };
    static_assert(std::size(fields) == std::size(BookFormat::coverFieldNames));
    xml::Element book { BookFormat::rootName, {}, {} };
    // Room for the pages element that a page save puts after them.
    book.children.reserve(std::size(fields) + 1);
    for (std::size_t i = 0; i < std::size(fields); ++i)
        book.children.push_back(xml::Element { BookFormat::coverFieldNames[i], BookFormat::bookText(*fields[i]), {} });
    return book;
}

}
