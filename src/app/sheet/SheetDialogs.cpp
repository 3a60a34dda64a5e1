// SPDX-License-Identifier: MIT
#include "sheet/SheetDialogs.h"

#include "CoverCreator.h"
#include "runtime/Stage.h"
#include "save/BookFile.h"
#include "sheet/SaveSheet.h"

#include <QFileInfo>

// Puts a SaveSheet between a save request and the wrapped dialogs. save() settles the name and
// leaves copies of the bytes and callbacks in the sheet's handlers, so nothing is written until
// one of them runs; the other calls pass straight through. The stage is kept by reference and must
// outlive this object.
SheetDialogs::SheetDialogs(std::shared_ptr<rt::FileDialogs> inner, rt::Stage& stage)
    : m_inner(std::move(inner))
    , m_stage(stage)
{
}

void SheetDialogs::save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved)
{
    // One sheet at a time: a newer save takes the place of the one up.
    if (auto up = m_sheet.lock(); up && up->parent())
        up->parent()->removeChild(up);
    // The replaced sheet goes without a choice, so its save calls neither failed nor saved.
    m_answers.clear();
    QString const safe = safeFileName(proposedName, CoverCreator::defaultTitle());
    QString const path = BookFile::proposedPath(safe);
    QString shown = QFileInfo(path).fileName();
    if (shown.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        shown.chop(4);
    auto sheet = SaveSheet::create(CoverCreator::colorStr, CoverCreator::titleStr, CoverCreator::authorStr, shown);
    // Held weakly: the stage's tree keeps the sheet, not this object.
    m_sheet = sheet;
    auto inner = m_inner;
    m_answers.push_back(sheet->saveChosen.connect([inner, path, bytes, failed, saved] {
        // Never over a book that came into the folder while the sheet was up.
        QFileInfo const shown(path);
        // The name is worked out again at the press, so it can differ from the one shown.
        inner->write(BookFile::uniquePath(shown.absolutePath(), shown.fileName()), bytes, failed, saved);
    }));
    // Back gets no handler: neither callback runs.
    m_answers.push_back(sheet->elsewhereChosen.connect([inner, safe, bytes, failed, saved] { inner->save(bytes, safe, failed, saved); }));
    m_stage.root()->addChild(sheet);
}

void SheetDialogs::write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved)
{
    m_inner->write(path, bytes, std::move(failed), std::move(saved));
}

void SheetDialogs::browse(rt::FileFilter const& filter, std::function<void(QString const&)> chosen)
{
    m_inner->browse(filter, std::move(chosen));
}

void SheetDialogs::load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed)
{
    m_inner->load(path, std::move(loaded), std::move(failed));
}
