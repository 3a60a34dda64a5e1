// SPDX-License-Identifier: MIT
#include "harness/Tour.h"

#include "Fablewick.h"
#include "harness/HeadlessApp.h"
#include "harness/ScriptedFileDialogs.h"
#include "runtime/FileDialogs.h"
#include "runtime/Stage.h"
#include "save/BooksFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

namespace Tour {

namespace {

QByteArray const sampleBook = R"(<book>
  <title>The Tour</title>
  <author>Fablewick</author>
  <color>green</color>
  <pages>
    <1>
      <Text><x>519</x><y>25</y><text>Once upon a time</text></Text>
      <DogIcon><x>200</x><y>200</y><scaleX>0.75</scaleX><scaleY>0.75</scaleY><rotation>0</rotation></DogIcon>
      <SunIcon><x>100</x><y>120</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>15</rotation></SunIcon>
    </1>
    <2>
      <Text><x>519</x><y>25</y><text>The End is near</text></Text>
      <TreeIcon><x>300</x><y>250</y><scaleX>1.5</scaleX><scaleY>1.5</scaleY><rotation>-30</rotation></TreeIcon>
    </2>
  </pages>
</book>
)";

struct Walk {
    rt::Stage* stage;
    Fablewick* app;
    // Each step says whether it is done.
    std::vector<std::function<bool()>> steps;
    size_t next { 0 };
    std::function<void()> done;
    std::shared_ptr<rt::ScriptedFileDialogs> dialogs;
    // The tour's book, saved as the editor is left, goes nowhere that lasts.
    QTemporaryDir books;

    // Whether the target takes presses yet: one just come up does not.
    bool ready(QString const& name) const
    {
        auto o = HeadlessApp::find(*app, name, HeadlessApp::Search::Topmost);
        return !o || o->takesPressesHere();
    }
    // False, and nothing done, while the target is not ready: the step is
    // tried again a moment later, as a child would tap again.
    bool click(QString const& name)
    {
        if (!ready(name))
            return false;
        if (auto o = HeadlessApp::find(*app, name, HeadlessApp::Search::Topmost))
            stage->click(HeadlessApp::centreOf(o));
        return true;
    }
};

void run(std::shared_ptr<Walk> w)
{
    if (w->next >= w->steps.size()) {
        w->done();
        return;
    }
    if (w->steps[w->next]())
        ++w->next;
    QTimer::singleShot(120, [w] { run(w); });
}

}

void start(rt::Stage& stage, Fablewick& app, std::function<void()> done)
{
    auto w = std::make_shared<Walk>();
    w->stage = &stage;
    w->app = &app;
    w->done = std::move(done);
    w->dialogs = std::make_shared<rt::ScriptedFileDialogs>();
    QString book = QDir::temp().filePath(QStringLiteral("fablewick-tour.xml"));
    w->dialogs->files.insert(book, sampleBook);
    rt::FileDialogs::setInstance(w->dialogs);
    BooksFolder::setPath(w->books.path());

    auto click = [w](char const* name) { return [w, name] { return w->click(QString::fromLatin1(name)); }; };
    auto wait = [] { return [] { return true; }; };
    auto& s = w->steps;
    s = {
        click("InstructionsBtn"), wait(), click("QuittomenBtn"),
        click("AboutBtn"), wait(), click("QuittomenBtn"),
        click("CreateBtn"), click("BlueBox"), wait(), click("OpenCloud"),
    };
    for (int i = 0; i < 16; ++i)
        s.push_back(wait()); // the opening clip
    for (auto pic : { "DogBtn", "CatBtn", "LionBtn" })
        s.push_back(click(pic));
    std::pair<char const*, char const*> const categories[] = {
        { "Technology", "RocketBtn" }, { "People", "GirlBtn" }, { "Toys", "BearBtn" },
        { "Scenery", "TreeBtn" }, { "Other", "PolystarBtn" },
    };
    for (auto [category, picture] : categories) {
        s.push_back(click(category));
        s.push_back(click(picture));
    }
    for (auto c : { "Plus", "Rotate", "Minus", "NextPage", "PrevPage", "QuittomenBtn" })
        s.push_back(click(c));
    // The dialog's answer waits until the walk gets there; nothing before
    // opens a dialog.
    for (auto const& name : HeadlessApp::chooseFromMenu(*w->dialogs, QStringLiteral("read"), book))
        s.push_back([w, name] { return w->click(name); });
    s.push_back(wait());
    s.push_back(click("OpenCloud"));
    for (int i = 0; i < 16; ++i)
        s.push_back(wait());
    for (auto c : { "NextPage", "LastPage" })
        s.push_back(click(c));
    for (int i = 0; i < 20; ++i)
        s.push_back(wait()); // "The End" comes down
    s.push_back(click("QuittomenBtn"));
    s.push_back(wait());
    QTimer::singleShot(300, [w] { run(w); });
}

}
