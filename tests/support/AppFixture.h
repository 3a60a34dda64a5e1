// SPDX-License-Identifier: MIT
#pragma once

#include "AppSetup.h"
#include "harness/HeadlessApp.h"
#include "runtime/Container.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable failures for texts and lists of texts.
inline void PrintTo(QString const& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A fresh app on an offscreen stage with scripted dialogs, driven as a user
// would: clicks at the middle of what is on screen, ticks, typing.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    void TearDown() override { run.stop(); }

    static QPointF centreOf(rt::DisplayObjectPtr const& o) { return HeadlessApp::centreOf(o); }
    void click(rt::DisplayObjectPtr const& o) { run.click(o); }
    void pause() { run.pause(); }
    void ticks(int n) { run.ticks(n); }
    // The names of a container's children, bottom to top.
    static QStringList names(rt::Container const& c)
    {
        QStringList out;
        for (auto const& child : c.children())
            out << child->name();
        return out;
    }
    // A child of `c` by name, searched depth first.
    static rt::DisplayObjectPtr find(rt::Container const& c, QString const& name) { return HeadlessApp::find(c, name); }

    HeadlessApp run;
    rt::Stage& stage { run.stage };
    std::int64_t& now { run.now };
    std::shared_ptr<rt::ScriptedFileDialogs>& dialogs { run.dialogs };
    std::shared_ptr<Fablewick>& app { run.app };
};
