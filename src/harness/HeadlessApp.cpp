// SPDX-License-Identifier: MIT
#include "harness/HeadlessApp.h"

#include "AppSetup.h"
#include "runtime/FileDialogs.h"

HeadlessApp::HeadlessApp()
{
    stage.setClock([this] { return now; });
}

HeadlessApp::~HeadlessApp()
{
    stop();
}

void HeadlessApp::start()
{
    AppSetup::init();
    dialogs = std::make_shared<rt::ScriptedFileDialogs>();
    m_installed.emplace(dialogs);
    app = Fablewick::create();
    stage.root()->addChild(app);
}

void HeadlessApp::stop()
{
    if (app)
        stage.root()->removeChild(app);
    m_installed.reset();
    dialogs.reset();
}

QPointF HeadlessApp::centreOf(rt::DisplayObjectPtr const& o)
{
    return o->parent() ? o->parent()->localToStage(o->bounds().center()) : o->bounds().center();
}

void HeadlessApp::click(rt::DisplayObjectPtr const& o)
{
    pause();
    stage.click(centreOf(o));
}

void HeadlessApp::ticks(int n)
{
    for (int i = 0; i < n; ++i) {
        now += 1000 / rt::Stage::FramesPerSecond;
        stage.tick();
    }
}
