// SPDX-License-Identifier: MIT
#pragma once

#include "PageEditor.h"

// A new book holding one empty page at its editor place, as page 1 and the
// current page.
inline PagePicPtr freshPageOne()
{
    PageEditor::pages.assign(1, nullptr);
    PageEditor::pageNum = 1;
    auto page = PagePic::create();
    page->setPosition(PageEditor::PageX, PageEditor::PageY);
    PageEditor::setPage(1, page);
    return page;
}
