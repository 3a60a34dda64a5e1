// SPDX-License-Identifier: MIT
#pragma once

#include "Fablewick.h"
#include "harness/ScriptedFileDialogs.h"
#include "runtime/Stage.h"

#include <cstdint>
#include <memory>
#include <optional>

// A fresh app on a stage that no window shows, with dialogs that answer
// from a script and a clock that moves only when told: the one way the
// tests, the screenshots and the command-line tool drive the app without a
// person.
class HeadlessApp {
public:
    HeadlessApp();
    ~HeadlessApp();
    HeadlessApp(HeadlessApp const&) = delete;
    HeadlessApp& operator=(HeadlessApp const&) = delete;

    // Sets the app up (art, fonts, the book's classes), installs the
    // scripted dialogs and puts a new main object on the stage.
    void start();
    // Takes the main object off the stage and the dialogs out.
    void stop();

    // The middle of an object, in stage coordinates.
    static QPointF centreOf(rt::DisplayObjectPtr const& o);
    // A tap at the middle of an object, after a child's pause: longer than
    // a button refuses presses after it has come up.
    void click(rt::DisplayObjectPtr const& o);
    void pause() { now += 1000; }
    // Ticks of the display, each a frame's length apart.
    void ticks(int n);

    rt::Stage stage;
    std::shared_ptr<Fablewick> app;
    std::shared_ptr<rt::ScriptedFileDialogs> dialogs;
    std::int64_t now { 0 };

private:
    std::optional<rt::FileDialogs::Installed> m_installed;
};
