// SPDX-License-Identifier: MIT
#include "BookReader.h"

#include "CoverCreator.h"
#include "functions/Functions.h"
#include "runtime/Art.h"

std::shared_ptr<BookReader> BookReader::create()
{
    auto r = std::shared_ptr<BookReader>(new BookReader);
    r->setName(QStringLiteral("BookReader"));
    if (!r->init())
        return nullptr;
    return r;
}

bool BookReader::init()
{
    if (!CoverCreator::addCoverLayout(*this, CoverCreator::colorStr, CoverCreator::titleStr, CoverCreator::authorStr))
        return false;
    BookReader* self = this;
    auto back = rt::Art::make(QStringLiteral("BackImg"));
    back->setPosition(CoverCreator::BackAt.x(), CoverCreator::BackAt.y());
    back->clicked.connect([self](rt::PointerEvent const&) { self->bcktoMain(); });
    addChild(back);
    return true;
}

void BookReader::bcktoMain()
{
    auto protector = shared_from_this();
    Functions::removeEverything(*this);
    if (auto* p = parent())
        p->removeChild(protector);
}
