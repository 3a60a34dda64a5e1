// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/FileDialogs.h"
#include "runtime/Signal.h"

#include <memory>
#include <vector>

namespace rt {
class Stage;
}
class SaveSheet;

// The app's own save: a save shows the SaveSheet above everything on the
// stage instead of the platform's dialog. Its Save writes into the books
// folder under a name that no other book holds; "Another place…" hands the
// save to the dialogs it wraps; Back ends it as a cancel did. Everything
// else goes to the wrapped dialogs.
class SheetDialogs final : public rt::FileDialogs {
public:
    SheetDialogs(std::shared_ptr<rt::FileDialogs> inner, rt::Stage& stage);

    void save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved = {}) override;
    void write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved = {}) override;
    void browse(rt::FileFilter const& filter, std::function<void(QString const&)> chosen) override;
    void load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed) override;

    // The sheet that is up, if one is.
    std::shared_ptr<SaveSheet> sheet() const { return m_sheet.lock(); }
    rt::FileDialogs& inner() const { return *m_inner; }

private:
    std::shared_ptr<rt::FileDialogs> m_inner;
    rt::Stage& m_stage;
    std::weak_ptr<SaveSheet> m_sheet;
    std::vector<rt::Connection> m_answers;
};
