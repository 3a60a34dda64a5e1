// SPDX-License-Identifier: MIT
#include "runtime/FileDialogs.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(FileDialogsTest, ProposedNamesAreOnesFileSystemsTakeAndPeopleCanRead)
{
    // Characters of several bytes, to tell a limit in bytes from one in characters: jp takes 6
    // bytes in UTF-8, and the family 18, being three emoji of 4 bytes and two joiners of 3.
    QString const jp = QString::fromUtf8("日本");
    QString const family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct Case {
        char const* what;
        QString proposed;
        QString name;
    };
    // A refused character becomes "_", while invisible ones are dropped. Ending spaces and dots go
    // before the reserved names are looked for, so "CON  " becomes "CON" and then "CON_". The mark
    // goes before the first dot: "Lpt9.txt" gives "Lpt9_.txt". Too long a name is shortened before
    // its extension: 32 jp and one more character make 195 bytes, 199 with ".xml", and the next
    // character would make 202. A space or dot left at the cut is removed too.
    Case const cases[] = {
        { "a plain title", "My Book.xml", "My Book.xml" },
        { "letters of any script", QString::fromUtf8("Zoë und der Drache 🐉.xml"), QString::fromUtf8("Zoë und der Drache 🐉.xml") },
        { "an empty title", ".xml", "My Book.xml" },
        { "dots only", "....xml", "My Book.xml" },
        { "dots and spaces", " . . .xml", "My Book.xml" },
        { "a leading dot", ".hidden.xml", "_hidden.xml" },
        { "a path", "../../etc/evil.xml", "_._.._etc_evil.xml" },
        { "a back-slashed path", "..\\Windows\\x.xml", "_._Windows_x.xml" },
        { "characters file systems refuse", "What? A <big> \"dog\": *yes* | no.xml", "What_ A _big_ _dog__ _yes_ _ no.xml" },
        { "control characters", "Line\none\ttab.xml", "Line_one_tab.xml" },
        { "a text turned round", QString::fromUtf8("\u202Egnp.exe.xml"), "gnp.exe.xml" },
        { "invisible format characters", QString::fromUtf8("Cat\u200B\u2060\uFEFFs\u00AD.xml"), "Cats.xml" },
        { "an ending dot", "The End..xml", "The End.xml" },
        { "an ending space", "Dragons .xml", "Dragons.xml" },
        { "ending spaces and dots", "Dragons . .. .xml", "Dragons.xml" },
        { "spaces and dots inside stay", "A. B .C.xml", "A. B .C.xml" },
        { "a reserved name before ending spaces", "CON  .xml", "CON_.xml" },
        { "a reserved device name", "CON.xml", "CON_.xml" },
        { "reserved in any case", "nul.xml", "nul_.xml" },
        { "reserved with an extension after it", "Lpt9.txt.xml", "Lpt9_.txt.xml" },
        { "a port with a superscript", QString::fromUtf8("COM\u00b9.xml"), QString::fromUtf8("COM\u00b9_.xml") },
        { "longer than a device name", "CONSOLE.xml", "CONSOLE.xml" },
        { "a port past nine", "COM10.xml", "COM10.xml" },
        { "too long: whole characters", jp.repeated(50) + " and more.xml", jp.repeated(32) + QString::fromUtf8("日") + ".xml" },
        { "too long: a joined emoji stays whole", QString(195, u'a') + family + ".xml", QString(195, u'a') + ".xml" },
        { "too long: cut at a space", QString(195, u'a') + " b" + QString(20, u'c') + ".xml", QString(195, u'a') + ".xml" },
        { "too long: cut at a dot", QString(195, u'a') + ".b" + QString(20, u'c') + ".xml", QString(195, u'a') + ".xml" },
        { "too long: cut between two dots", QString(194, u'a') + ".." + QString(20, u'c') + ".xml", QString(194, u'a') + ".xml" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument has no extension: it stands in for the part before ".xml" when
        // nothing usable is left of that.
        QString const name = FileDialogs::safeFileName(c.proposed, "My Book");
        EXPECT_EQ(name.toStdString(), c.name.toStdString());
        // Counts the UTF-8 bytes, since a QString's own size would count "日" as 1 instead of 3.
        EXPECT_LE(name.toUtf8().size(), FileDialogs::MaxFileNameBytes);
        // A safe name stays as it is.
        EXPECT_EQ(FileDialogs::safeFileName(name, "My Book").toStdString(), name.toStdString());
    }
}

TEST(FileDialogsTest, InstalledDialogsLastAsLongAsTheirScope)
{
    // Does nothing when called; the test looks at which object is installed and how long it lives.
    struct Silent final : FileDialogs {
        void save(QByteArray const&, QString const&, Failed, Saved) override { }
        void write(QString const&, QByteArray const&, Failed, Saved) override { }
        void browse(FileFilter const&, std::function<void(QString const&)>) override { }
        void load(QString const&, std::function<void(QByteArray const&)>, std::function<void(QString const&)>) override { }
    };
    auto outer = std::make_shared<Silent>();
    FileDialogs::setInstance(outer);
    // A weak pointer, so that the test can see the dialogs go without keeping them alive itself.
    std::weak_ptr<Silent> inner;
    {
        auto dialogs = std::make_shared<Silent>();
        inner = dialogs;
        // Moves the pointer in, so no local reference is left to hide a scope that failed to let
        // go. That is why inner is set before this line.
        FileDialogs::Installed installed(std::move(dialogs));
        EXPECT_EQ(&FileDialogs::instance(), inner.lock().get());
    }
    // Gone with the scope, the ones before it back.
    EXPECT_TRUE(inner.expired());
    // Leaving the scope must bring back the dialogs that were installed before it, not merely
    // remove its own.
    EXPECT_EQ(&FileDialogs::instance(), outer.get());
    // The instance is shared by the whole program, so the test's own dialogs must not stay behind
    // for later tests.
    FileDialogs::setInstance(nullptr);
}

}
