// SPDX-License-Identifier: MIT
#include "app/save/BookFileSupport.h"

#include "art/MessageBox.h"
#include "runtime/LabelLayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

class SaveFailureTest : public BookFileTest {
protected:
    // Create, a colour, OPEN and the opening clip: the page editor on show.
    void openNewBook()
    {
        click(app->createBtn());
        click(find(*app->coverMngr(), "BlueBox"));
        click(find(*app->coverMngr(), "OpenCloud"));
        ticks(60);
        saveBtn = find(*app->coverMngr(), "SaveBtn");
        ASSERT_TRUE(saveBtn);
    }
    std::shared_ptr<MessageBox> message() const
    {
        auto root = stage.root();
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto m = std::dynamic_pointer_cast<MessageBox>(root->childAt(i)))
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
    static QByteArray contentOf(QString const& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    rt::DisplayObjectPtr saveBtn;
};

TEST_F(SaveFailureTest, AFailedWriteSaysSoAndChangesNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        char const* what;
        QString saveTo;
        QString failure;
    };
    Case const cases[] = {
        { "a full disk", {}, "No space left on device" },
        { "a folder that is not there", dir.filePath("missing/folder/book.xml"), {} },
        { "a folder where nothing can be made", "/proc/fablewick-book.xml", {} },
    };
    openNewBook();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->saveTo = c.saveTo;
        dialogs->saveFailure = c.failure;
        QStringList const before = names(*app);
        auto const document = CurrentXML::currXML;
        auto const saves = dialogs->saves.size();
        click(saveBtn);
        ASSERT_EQ(dialogs->saves.size(), saves + 1);
        // The message lies above the main object, outside its child list.
        ASSERT_TRUE(message());
        EXPECT_EQ(stage.root()->numChildren(), 2);
        EXPECT_EQ(stage.root()->childAt(1), message());
        EXPECT_EQ(names(*app), before);
        QStringList const texts = messageTexts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0], "Your book could not be saved.");
        EXPECT_FALSE(texts[1].isEmpty());
        EXPECT_FALSE(texts[1].contains('\n'));
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(texts[1], c.failure);
        }
        // The message takes every press until OK: Save beneath it is dead.
        click(saveBtn);
        EXPECT_EQ(dialogs->saves.size(), saves + 1);
        click(message()->okButton());
        EXPECT_FALSE(message());
        EXPECT_EQ(stage.root()->numChildren(), 1);
        EXPECT_EQ(names(*app), before);
        // The document keeps the pages just added, as after any save.
        ASSERT_TRUE(CurrentXML::currXML);
        EXPECT_EQ(CurrentXML::currXML->numChildren(), document->numChildren() + 1);
    }
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());

    // A cancelled dialog, and a save that works, say nothing.
    dialogs->saveFailure.clear();
    dialogs->saveTo.clear();
    click(saveBtn);
    EXPECT_FALSE(message());
    dialogs->saveTo = dir.filePath("book.xml");
    click(saveBtn);
    EXPECT_FALSE(message());
    EXPECT_EQ(contentOf(dialogs->saveTo), dialogs->saves.back().text.toUtf8());
}

TEST_F(SaveFailureTest, AnEarlierFileStaysAsItWasWhenTheWriteFails)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bite for root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const folder = dir.filePath("books");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString const path = folder + "/My Book.xml";
    QByteArray const earlier = "<book>\n  <title>Earlier</title>\n</book>\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    openNewBook();
    dialogs->saveTo = path;
    click(saveBtn);
    EXPECT_TRUE(message());
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({ "My Book.xml" }));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SaveFailureTest, ABookTooBigToOpenAgainIsNotOffered)
{
    // Each page save writes the whole book again; the oldest copies give way
    // before the file grows past what the reader takes, and a book whose
    // newest copy alone is too big is not written at all.
    PageContent page { "page", {} };
    for (int i = 0; i < 20; ++i)
        page.pictures.push_back({ i % 2 ? "Dog" : "Cat", 1.5 * i, 2.5 * i, 0.75, 15.0 * i });
    setBook("Big", "Me", "blue", std::vector<PageContent>(1'500, page));
    SaveXML::writeXML(QStringLiteral("cover"));
    xml::Limits const limits;
    for (int i = 0; i < 7; ++i) {
        dialogs->saves.clear();
        SaveXML::writeXML(QStringLiteral("page"));
    }
    ASSERT_EQ(dialogs->saves.size(), 1u);
    auto const& last = dialogs->saves.back().text;
    EXPECT_LE(static_cast<std::size_t>(last.toUtf8().size()), limits.maxBytes);
    auto doc = xml::parse(last.toStdString());
    ASSERT_TRUE(doc) << doc.error;
    EXPECT_GT(doc.root->numChildren(), 4u);
    EXPECT_LT(doc.root->numChildren(), 10u);
    EXPECT_EQ(*doc.root, *CurrentXML::currXML);
    EXPECT_FALSE(message());

    readThroughMenu(last.toUtf8(), QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(PageEditor::pages.size(), 1'501u);
}

}
