// SPDX-License-Identifier: MIT
#include "Screens.h"

#include "AppSetup.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "PageEditor.h"
#include "book/Catalog.h"
#include "runtime/FileDialogs.h"
#include "runtime/ScriptedFileDialogs.h"
#include "runtime/Stage.h"
#include "toolbar/BottomBar.h"

#include <functional>
#include <map>

namespace Screens {

namespace {

struct Run {
    rt::Stage stage;
    std::shared_ptr<Fablewick> app;
    std::shared_ptr<rt::ScriptedFileDialogs> dialogs;
    Run()
    {
        AppSetup::init();
        dialogs = std::make_shared<rt::ScriptedFileDialogs>();
        rt::FileDialogs::setInstance(dialogs);
        app = Fablewick::create();
        stage.root()->addChild(app);
    }
    void click(rt::DisplayObjectPtr const& o)
    {
        QPointF c = o->parent()->localToStage(o->bounds().center());
        stage.click(c);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            stage.tick();
    }
};

using Driver = std::function<void(Run&)>;

std::map<QString, Driver> const& drivers()
{
    static std::map<QString, Driver> d;
    if (!d.empty())
        return d;
    d["menu"] = [](Run&) { };
    d["instructions"] = [](Run& r) { r.click(r.app->instructBtn()); };
    d["about"] = [](Run& r) { r.click(r.app->aboutBtn()); };
    d["form"] = [](Run& r) { r.click(r.app->createBtn()); };
    for (auto const& c : Catalog::colours()) {
        QString key = c.key;
        d["preview-" + key] = [key](Run& r) {
            r.click(r.app->createBtn());
            CoverCreator::titleStr = QStringLiteral("The Dragon Who Loved Socks");
            CoverCreator::authorStr = QStringLiteral("Mia");
            CoverCreator::colorStr = key;
            auto cc = r.app->coverMngr();
            while (cc->numChildren() > 0)
                cc->removeChildAt(0);
            cc->buildCover();
        };
    }
    d["editor"] = [](Run& r) {
        r.click(r.app->createBtn());
        CoverCreator::colorStr = QStringLiteral("blue");
        auto cc = r.app->coverMngr();
        while (cc->numChildren() > 0)
            cc->removeChildAt(0);
        cc->buildCover();
        r.click(cc->childAt(3));
        r.ticks(45);
    };
    return d;
}

}

QStringList names()
{
    QStringList out;
    for (auto const& [n, _] : drivers())
        out << n;
    return out;
}

QImage render(QString const& name, double deviceScale)
{
    auto it = drivers().find(name);
    if (it == drivers().end())
        return {};
    Run r;
    it->second(r);
    QImage img = r.stage.renderToImage(deviceScale);
    r.stage.root()->removeChild(r.app);
    rt::FileDialogs::setInstance(nullptr);
    return img;
}

}
