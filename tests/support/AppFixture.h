// SPDX-License-Identifier: MIT
#pragma once

#include "AppSetup.h"
#include "Fablewick.h"
#include "runtime/Container.h"
#include "runtime/FileDialogs.h"
#include "runtime/ScriptedFileDialogs.h"
#include "runtime/Stage.h"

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
    void SetUp() override
    {
        AppSetup::init();
        dialogs = std::make_shared<rt::ScriptedFileDialogs>();
        rt::FileDialogs::setInstance(dialogs);
        // Time moves only as the test says: a child's pause before each
        // tap, a frame's length each tick.
        stage.setClock([this] { return now; });
        app = Fablewick::create();
        stage.root()->addChild(app);
    }
    void TearDown() override
    {
        stage.root()->removeChild(app);
        rt::FileDialogs::setInstance(nullptr);
    }

    // The middle of an object, in stage coordinates.
    static QPointF centreOf(rt::DisplayObjectPtr const& o)
    {
        return o->parent() ? o->parent()->localToStage(o->bounds().center()) : o->bounds().center();
    }
    void click(rt::DisplayObjectPtr const& o)
    {
        pause();
        stage.click(centreOf(o));
    }
    // Longer than a button refuses presses after it has come up.
    void pause() { now += 1000; }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            now += 1000 / rt::Stage::FramesPerSecond;
            stage.tick();
        }
    }
    // The names of a container's children, bottom to top.
    static QStringList names(rt::Container const& c)
    {
        QStringList out;
        for (auto const& child : c.children())
            out << child->name();
        return out;
    }
    // A child of `c` by name, searched depth first.
    static rt::DisplayObjectPtr find(rt::Container const& c, QString const& name)
    {
        for (auto const& child : c.children()) {
            if (child->name() == name)
                return child;
            if (auto* sub = dynamic_cast<rt::Container const*>(child.get()))
                if (auto hit = find(*sub, name))
                    return hit;
        }
        return nullptr;
    }

    rt::Stage stage;
    std::int64_t now { 0 };
    std::shared_ptr<rt::ScriptedFileDialogs> dialogs;
    std::shared_ptr<Fablewick> app;
};
