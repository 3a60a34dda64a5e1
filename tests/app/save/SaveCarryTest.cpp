// SPDX-License-Identifier: MIT
// A page save carries the older pages elements over from the file the last
// save wrote: the file is byte for byte the one a whole save writes, after
// any edit, and one changed behind the app's back is written whole.
#include "BookFileSupport.h"

#include "codec/XmlWriter.h"
#include "runtime/FileWrite.h"
#include "save/BookFile.h"
#include "save/SaveTrim.h"

#include <QTemporaryDir>
#include <functional>

namespace {

class SaveCarryTest : public BookFileTest {
public:
    void SetUp() override
    {
        BookFileTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("book.xml"));
        dialogs->saveTo = path;
        startBook();
    }
    // A new book of three pages, opened, never saved.
    void startBook()
    {
        QFile::remove(path);
        rt::writeTesting::copyRange = true;
        rt::writeTesting::kernelEverywhere = false;
        BookFile::clear();
        setBook(QStringLiteral("My Book"), QStringLiteral("My Name"), QStringLiteral("blue"),
            { { QStringLiteral("One & two"), { { QStringLiteral("Dog"), 200, 200, 0.75, 0 }, { QStringLiteral("Cat"), 10, 20, 1.25, 45 } } },
                { QStringLiteral("Page two"), { { QStringLiteral("Tree"), 300, 100, 1, -90 } } },
                { QStringLiteral("Page three"), { { QStringLiteral("Sun"), 5, 5, 0.75, 15 } } } });
        // OPEN: the document afresh from the cover.
        CurrentXML::currXML = SaveXML::parseBook(SaveXML::coverSetup().toUtf8());
    }
    void TearDown() override
    {
        rt::writeTesting::copyRange = true;
        rt::writeTesting::kernelEverywhere = false;
        BookFile::clear();
        BookFileTest::TearDown();
    }

    QByteArray onDisk() const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // A Save, and the file it left beside what a whole save writes of the
    // book document.
    void saveAndCompare(char const* when)
    {
        SaveXML::writeXML(QStringLiteral("page"));
        ASSERT_TRUE(CurrentXML::currXML);
        EXPECT_EQ(onDisk().toStdString(), xml::write(SaveTrim::asRead(*CurrentXML::currXML))) << when;
        EXPECT_FALSE(BookFile::hasUnsavedChanges()) << when;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(SaveCarryTest, EverySaveIsTheWholeSaveByteForByte)
{
    struct Case {
        char const* name;
        std::function<void(SaveCarryTest&)> edit;
        // Whether the second save carries the first's pages over.
        bool carries;
    };
    Case const cases[] = {
        { "nothing changed", [](SaveCarryTest&) {}, true },
        { "a page added", [](SaveCarryTest&) {
             auto page = PagePic::create();
             page->addChild(Text::create());
             page->addChild(PictureIcon::create(QStringLiteral("Fish")));
             PageEditor::setPage(4, page);
         },
            true },
        { "a page changed in the middle", [](SaveCarryTest&) { std::dynamic_pointer_cast<Text>(PageEditor::page(2)->childAt(1))->setText(QStringLiteral("A <new> middle")); }, true },
        { "a picture moved", [](SaveCarryTest&) { PageEditor::page(1)->childAt(2)->setPosition(-12.5, 340); }, true },
        { "the cover changed", [](SaveCarryTest&) { CurrentXML::currXML->children[0].text = "Another title, longer than the first"; }, true },
        { "the file changed behind our back", [](SaveCarryTest& t) {
             QFile f(t.path);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("<!-- someone else's -->\n");
         },
            false },
        { "the file replaced behind our back", [](SaveCarryTest& t) { ASSERT_TRUE(rt::writeFile(t.path, t.onDisk()).isEmpty()); }, false },
        { "no copy in the kernel", [](SaveCarryTest&) { rt::writeTesting::copyRange = false; }, true },
        { "the kernel's copy", [](SaveCarryTest&) { rt::writeTesting::kernelEverywhere = true; }, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        startBook();
        saveAndCompare("the first save");
        EXPECT_EQ(rt::writeTesting::carried, 0);
        c.edit(*this);
        saveAndCompare("the second save");
        if (c.carries)
            EXPECT_GT(rt::writeTesting::carried, 0);
        else
            EXPECT_EQ(rt::writeTesting::carried, 0);
        // The third carries both earlier pages elements, whatever the second did.
        saveAndCompare("the third save");
        EXPECT_GT(rt::writeTesting::carried, 0);
        ASSERT_TRUE(CurrentXML::currXML);
        EXPECT_EQ(CurrentXML::currXML->numChildren(), 6u);
    }
}

// A new document (a Load, a new book) carries nothing of the file before.
TEST_F(SaveCarryTest, ANewDocumentCarriesNothing)
{
    saveAndCompare("the first save");
    saveAndCompare("the second save");
    EXPECT_GT(rt::writeTesting::carried, 0);
    SaveXML::newDocument();
    saveAndCompare("the save of the new document");
    EXPECT_EQ(rt::writeTesting::carried, 0);
    EXPECT_EQ(CurrentXML::currXML->numChildren(), 4u);
}

}
