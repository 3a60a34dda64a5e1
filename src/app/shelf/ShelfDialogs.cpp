// SPDX-License-Identifier: MIT
#include "shelf/ShelfDialogs.h"

#include "runtime/Stage.h"
#include "save/BooksFolder.h"
#include "save/CoverPeek.h"
#include "shelf/Shelf.h"

// Opening a book goes through a shelf put on the stage's root, or straight to the inner dialogs
// once the stage is gone; the other requests are handed on as they are. The shelf's answer comes
// back through the callback that browse() gives it. Root and shelf are held weakly, so each use
// has to lock them first.
ShelfDialogs::ShelfDialogs(rt::Stage& stage, std::shared_ptr<rt::FileDialogs> inner)
    : m_root(stage.root())
    , m_inner(std::move(inner))
{
}

std::shared_ptr<Shelf> ShelfDialogs::shelf() const
{
    auto s = m_shelf.lock();
    // A shelf taken off the stage may still be held elsewhere, so a pointer that locks does not
    // prove that it is on show.
    return s && s->isOnStage() ? s : nullptr;
}

void ShelfDialogs::save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved)
{
    m_inner->save(bytes, proposedName, std::move(failed), std::move(saved));
}

void ShelfDialogs::write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved)
{
    m_inner->write(path, bytes, std::move(failed), std::move(saved));
}

void ShelfDialogs::load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed)
{
    m_inner->load(path, std::move(loaded), std::move(failed));
}

void ShelfDialogs::browse(rt::FileFilter const& filter, std::function<void(QString const&)> chosen)
{
    auto root = m_root.lock();
    if (!root) {
        m_inner->browse(filter, std::move(chosen));
        return;
    }
    // One shelf at a time: a newer one takes the place of the one up.
    if (auto old = m_shelf.lock())
        root->removeChild(old);
    // The inner dialogs live as long as this object; a shelf left up when
    // it goes answers nothing.
    std::weak_ptr<rt::FileDialogs> inner = m_inner;
    // The filter and the callback are captured by copy, since the caller's references may be gone
    // by the time the answer comes.
    auto shelf = Shelf::create(CoverPeek::books(BooksFolder::path()), [inner, filter, chosen](Shelf::Answer a, QString const& path) {
        switch (a) {
        case Shelf::Answer::Chosen:
            // Calling an empty std::function would throw.
            if (chosen)
                chosen(path);
            break;
        case Shelf::Answer::AnotherPlace:
            if (auto dialogs = inner.lock())
                dialogs->browse(filter, chosen);
            break;
        case Shelf::Answer::Back:
            break;
        }
    });
    m_shelf = shelf;
    root->addChild(shelf);
}
