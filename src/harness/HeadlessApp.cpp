// SPDX-License-Identifier: MIT
#include "harness/HeadlessApp.h"

#include "AppSetup.h"
#include "runtime/FileDialogs.h"
#include "save/BooksFolder.h"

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
    rt::FileDialogs::setInstance(dialogs);
    BooksFolder::setPath(books.path());
    app = Fablewick::create();
    stage.root()->addChild(app);
}

void HeadlessApp::stop()
{
    if (app)
        stage.root()->removeChild(app);
    if (dialogs)
        rt::FileDialogs::setInstance(nullptr);
    dialogs.reset();
    BooksFolder::setPath({});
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
