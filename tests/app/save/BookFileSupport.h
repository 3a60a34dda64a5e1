// SPDX-License-Identifier: MIT
#pragma once

#include "support/AppFixture.h"

#include "CoverCreator.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "art/MessageBox.h"
#include "codec/XmlReader.h"
#include "runtime/LabelLayer.h"
#include "save/CurrentXML.h"
#include "save/SaveXML.h"

#include <QFile>

// The app on its menu, with ways to put a book into memory, save it and read
// a file back through the menu as a user would.
class BookFileTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        CurrentXML::currXML.reset();
        SaveXML::my_xmlL.reset();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // The book state is static: no book is left for the tests after.
        PageEditor::pages.assign(1, nullptr);
        PageEditor::pageNum = 1;
    }

    static QByteArray fixture(char const* name)
    {
        QFile f(QStringLiteral(FABLEWICK_TEST_DATA "/") + QString::fromUtf8(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    }

    // A book in memory as the editor leaves it: the cover fields and pages
    // 1..n, each with its text item and the given pictures.
    struct Picture {
        QString name;
        double x, y, scale, rotation;
    };
    struct PageContent {
        QString text;
        std::vector<Picture> pictures;
    };
    static void setBook(QString const& title, QString const& author, QString const& colour, std::vector<PageContent> const& pages)
    {
        CoverCreator::titleStr = title;
        CoverCreator::authorStr = author;
        CoverCreator::colorStr = colour;
        PageEditor::pages.assign(1, nullptr);
        int n = 0;
        for (auto const& content : pages) {
            auto page = PagePic::create();
            page->setPosition(PageEditor::PageX, PageEditor::PageY);
            auto text = Text::create();
            text->setText(content.text);
            page->addChild(text);
            for (auto const& p : content.pictures) {
                auto icon = PictureIcon::create(p.name);
                icon->setPosition(p.x, p.y);
                icon->setScaleX(p.scale);
                icon->setScaleY(p.scale);
                icon->setRotation(p.rotation);
                page->addChild(icon);
            }
            PageEditor::setPage(++n, page);
        }
    }

    // Reads `content` through Load ("cover") or Read ("read") on the menu.
    void readThroughMenu(QByteArray const& content, QString const& mode)
    {
        app->pubShowMenu();
        beforeRead = names(*app);
        run.readBook(content, mode, QStringLiteral("/books/book.xml"));
    }

    // The main object's children before the last read began: the menu on
    // top of whatever an earlier screen left beneath it.
    QStringList beforeRead;
    bool menuUnchanged() const { return names(*app) == beforeRead && names(*app).mid(names(*app).size() - 6) == menu(); }
    static QStringList const& menu()
    {
        static QStringList const m { "MainBG", "CreateBtn", "LoadBtn", "ReadBtn", "InstructionsBtn", "AboutBtn" };
        return m;
    }

    // The message on the stage, above the main object, if one is up; and
    // its texts, the headline first.
    std::shared_ptr<MessageBox> message() const
    {
        for (auto const& child : stage.root()->children())
            if (auto m = std::dynamic_pointer_cast<MessageBox>(child))
                return m;
        return nullptr;
    }
    QStringList messageTexts() const
    {
        QStringList out;
        if (auto m = message())
            for (auto const& c : m->children())
                if (auto* l = dynamic_cast<rt::LabelLayer const*>(c.get()))
                    out << l->text();
        return out;
    }

    // Whether the menu has gone, so that a book screen is on show.
    bool bookShown() const { return app->indexOf(app->bgImg()) < 0; }

    static xml::Element parsed(QString const& text)
    {
        auto r = xml::parse(text.toStdString());
        EXPECT_TRUE(r) << r.error;
        return r ? *r.root : xml::Element {};
    }

    // The names of a page's children, bottom to top.
    static QStringList pageNames(int n)
    {
        auto p = PageEditor::page(n);
        return p ? names(*p) : QStringList { "<no page>" };
    }
};
