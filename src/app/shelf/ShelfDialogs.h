// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/FileDialogs.h"

#include <memory>

namespace rt {
class Stage;
}
class Shelf;

// The file dialogs as the app shows them: opening a book puts the shelf of
// the books folder on the stage, above everything; "Another place…" on it
// opens the dialog of `inner` (the platform's), as before. Saving,
// writing and loading go to `inner` unchanged.
class ShelfDialogs final : public rt::FileDialogs {
public:
    ShelfDialogs(rt::Stage& stage, std::shared_ptr<rt::FileDialogs> inner);

    void save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved = {}) override;
    void write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved = {}) override;
    void browse(rt::FileFilter const& filter, std::function<void(QString const&)> chosen) override;
    void load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed) override;

    // The shelf on show, if one is.
    std::shared_ptr<Shelf> shelf() const;
    rt::FileDialogs& inner() const { return *m_inner; }

private:
    // The stage's root, which the shelf goes on; held weakly, since the
    // dialogs may outlive the stage.
    std::weak_ptr<rt::Container> m_root;
    std::shared_ptr<rt::FileDialogs> m_inner;
    std::weak_ptr<Shelf> m_shelf;
};
