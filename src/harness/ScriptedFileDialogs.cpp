// SPDX-License-Identifier: MIT
#include "harness/ScriptedFileDialogs.h"

#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "runtime/QtFileDialogs.h"

#include <QFile>
#include <QFileInfo>

namespace rt {

void ScriptedFileDialogs::answer(std::function<void()> f)
{
    if (deferred)
        m_pending.push_back(std::move(f));
    else
        f();
}

int ScriptedFileDialogs::runPending()
{
    // Only what waits now: answers that these answers cause wait for the
    // next call, as they would for the next turn of the event loop.
    auto now = std::move(m_pending);
    m_pending.clear();
    for (auto& f : now)
        f();
    return static_cast<int>(now.size());
}

void ScriptedFileDialogs::save(QByteArray const& bytes, QString const& proposedName, Failed failed, Saved saved)
{
    saves.push_back({ bytes, proposedName, {} });
    if (!saveFailure.isEmpty()) {
        answer([failed, reason = saveFailure] { if (failed) failed(reason); });
        return;
    }
    if (saveTo.isEmpty())
        return;
    QString reason = writeFile(saveTo, bytes);
    if (!reason.isEmpty()) {
        answer([failed, reason] { if (failed) failed(reason); });
        return;
    }
    saves.back().path = saveTo;
    answer([saved, path = saveTo] { if (saved) saved(path); });
}

void ScriptedFileDialogs::write(QString const& path, QByteArray const& bytes, Failed failed, Saved saved)
{
    saves.push_back({ bytes, QFileInfo(path).fileName(), path });
    QString reason = saveFailure;
    if (reason.isEmpty()) {
        if (auto it = files.find(path); it != files.end())
            *it = bytes;
        else
            reason = writeFile(path, bytes);
    }
    answerWrite(reason, path, failed, saved);
}

// A write answers at once, as writing a file does; a failed one leaves no
// path on its record.
void ScriptedFileDialogs::answerWrite(QString const& reason, QString const& path, Failed const& failed, Saved const& saved)
{
    if (!reason.isEmpty()) {
        saves.back().path.clear();
        if (failed)
            failed(reason);
    } else if (saved) {
        saved(path);
    }
}

void ScriptedFileDialogs::writeContent(QString const& path, FileContent const& content, Failed failed, Saved saved)
{
    // Carried as the app's own dialogs carry it, and kept as those bytes.
    saves.push_back({ keepBytes ? content.bytes() : QByteArray(), QFileInfo(path).fileName(), path });
    QString reason = saveFailure;
    if (reason.isEmpty()) {
        if (auto it = files.find(path); it != files.end())
            *it = content.bytes();
        else
            reason = writeFile(path, content);
    }
    answerWrite(reason, path, failed, saved);
}

void ScriptedFileDialogs::browse(FileFilter const& filter, std::function<void(QString const&)> chosen)
{
    filters.push_back(filter);
    if (browseAnswers.empty())
        return;
    auto a = browseAnswers.front();
    browseAnswers.pop_front();
    if (!a)
        return;
    answer([chosen, path = *a] { if (chosen) chosen(path); });
}

void ScriptedFileDialogs::load(QString const& path, std::function<void(QByteArray const&)> loaded, std::function<void(QString const&)> failed)
{
    if (auto it = files.find(path); it != files.end()) {
        answer([loaded, content = *it] { if (loaded) loaded(content); });
        return;
    }
    // The real dialogs' read: a FIFO or a device given as a book is refused.
    FileRead read = readFile(path, QtFileDialogs::MaxFileSize);
    if (!read.ok()) {
        answer([failed, reason = read.reason] { if (failed) failed(reason); });
        return;
    }
    answer([loaded, content = std::move(read.bytes)] { if (loaded) loaded(content); });
}

}
