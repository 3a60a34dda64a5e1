// SPDX-License-Identifier: MIT
#pragma once

#include "harness/HeadlessApp.h"

#include <QString>
#include <memory>

// A book file read by the app's own flow, on a stage that no window shows:
// the menu's Load ("cover") or Read ("read") clears the book state, a
// scripted dialog hands over the file, and the book file reader rebuilds
// the book and shows it. What it leaves is the app's book state and screen.
class HeadlessBook {
public:
    // Null, with the reason in `refusal`, for a file that is not a book:
    // one that cannot be read, is over the reader's limits or is not
    // well-formed.
    static std::unique_ptr<HeadlessBook> read(QString const& path, QString const& mode, QString* refusal);
    // The same for a file's content, read already.
    static std::unique_ptr<HeadlessBook> fromContent(QByteArray const& content, QString const& mode, QString* refusal);
    ~HeadlessBook();

    rt::Stage& stage() { return m_run.stage; }
    Fablewick& app() { return *m_run.app; }
    HeadlessApp& run() { return m_run; }
    // Whether the book is on screen: the menu has gone.
    bool opens() const { return m_run.app->indexOf(m_run.app->bgImg()) < 0; }

private:
    HeadlessBook() = default;
    HeadlessApp m_run;
};
