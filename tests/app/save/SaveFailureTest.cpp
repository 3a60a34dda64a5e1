// SPDX-License-Identifier: MIT
#include "app/save/BookFileSupport.h"


#include "book/BookLimits.h"
#include "runtime/FileWrite.h"
#include "save/SaveTrim.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class SaveFailureTest : public BookFileTest {
protected:
    // Create, a colour, OPEN and the opening clip: the page editor on show.
    void openNewBook()
    {
        run.openNewBook(QStringLiteral("blue"));
        ticks(20);
        saveBtn = find(*app->coverMngr(), "SaveBtn");
        ASSERT_TRUE(saveBtn);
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
    EXPECT_EQ(contentOf(dialogs->saveTo), dialogs->saves.back().bytes);
}

bool writeText(char const* path, std::string const& text)
{
    int fd = ::open(path, O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok;
}

// A small disk at `folder`, seen by this process alone and gone with it.
// Root mounts it in a mount namespace of its own; anyone else first becomes
// root of a user namespace, where the kernel allows that.
std::string mountSmallDisk(QString const& folder)
{
    if (!QDir().mkpath(folder))
        return "no folder";
    if (::geteuid() != 0) {
        std::string const uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeText("/proc/self/setgroups", "deny")
            || !writeText("/proc/self/uid_map", "0 " + uid + " 1") || !writeText("/proc/self/gid_map", "0 " + gid + " 1"))
            return "skip: no user namespace here";
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return "skip: no mount namespace here";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "skip: mounts cannot be kept private here";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        return std::string("skip: no tmpfs here: ") + std::strerror(errno);
    return {};
}

QByteArray const earlierBook = "<book>\n  <title>Earlier</title>\n</book>\n";

bool putEarlier(QString const& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(earlierBook) == earlierBook.size() && f.flush();
}

// Real faults, which root cannot write past. Each makes itself in the
// process it runs in, below the folder it is given, and says where the
// save goes: over an earlier book, or where a folder should be.
struct Fault {
    char const* name;
    int error; // whose words the child must see
    bool bindsRoot;
    std::function<std::string(QString const& dir, QString& saveTo)> make;
    // Made as a page save carries the older pages over from the file the
    // save before it wrote, rather than over the earlier book.
    bool carried = false;
};

std::vector<Fault> const& faults()
{
    static std::vector<Fault> const all {
        { "a file-size limit on the process", EFBIG, true, [](QString const& dir, QString& saveTo) -> std::string {
             saveTo = dir + "/limit.xml";
             if (!putEarlier(saveTo))
                 return "no earlier file";
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit const limit { 64, 64 };
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "no limit";
         } },
        { "a folder that is really a file", ENOTDIR, true, [](QString const& dir, QString& saveTo) -> std::string {
             saveTo = dir + "/plain/My Book.xml";
             return putEarlier(dir + "/plain") ? "" : "no earlier file";
         } },
        { "a full disk", ENOSPC, true, [](QString const& dir, QString& saveTo) -> std::string {
             if (auto said = mountSmallDisk(dir + "/full"); !said.empty())
                 return said;
             saveTo = dir + "/full/My Book.xml";
             if (!putEarlier(saveTo))
                 return "no earlier file";
             QFile filler(dir + "/full/filler");
             if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                 return "no filler";
             QByteArray const block(4096, 'x');
             while (filler.write(block) == block.size()) { }
             return {};
         } },
        { "a full disk as a save carries the older pages over", ENOSPC, true, [](QString const& dir, QString& saveTo) -> std::string {
             if (auto said = mountSmallDisk(dir + "/carry"); !said.empty())
                 return said;
             saveTo = dir + "/carry/My Book.xml";
             return {};
         },
            true },
        { "a disk that cannot be written to", EROFS, true, [](QString const& dir, QString& saveTo) -> std::string {
             QString const disk = dir + "/readonly";
             if (auto said = mountSmallDisk(disk); !said.empty())
                 return said;
             saveTo = disk + "/My Book.xml";
             if (!putEarlier(saveTo))
                 return "no earlier file";
             if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
                 return std::string("no read-only remount: ") + std::strerror(errno);
             return {};
         } },
        { "a folder without the right to write", EACCES, false, [](QString const& dir, QString& saveTo) -> std::string {
             saveTo = dir + "/locked/My Book.xml";
             if (!QDir().mkpath(dir + "/locked") || !putEarlier(saveTo))
                 return "no earlier file";
             return QFile::setPermissions(dir + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner) ? "" : "no rights";
         } },
    };
    return all;
}

// In a process of its own: the app, a new book, the fault named by args[0]
// below the folder args[1], then Save. Says what went wrong, if anything.
class SaveUnderFault : public SaveFailureTest {
public:
    std::string run(QStringList const& args)
    {
        auto const& all = faults();
        auto fault = std::find_if(all.begin(), all.end(), [&](Fault const& f) { return args.value(0) == f.name; });
        if (fault == all.end())
            return "no such fault";
        SetUp();
        openNewBook();
        if (!saveBtn)
            return "no Save button";
        QString saveTo;
        if (auto why = fault->make(args.value(1), saveTo); !why.empty())
            return why.rfind("skip:", 0) == 0 ? why : "the fault was not made: " + why;
        QString const folder = QFileInfo(saveTo).absolutePath();
        auto const listing = [&] { return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
        dialogs->saveTo = saveTo;
        QByteArray earlier = earlierBook;
        if (fault->carried) {
            if (auto why = saveToCarryFrom(saveTo); !why.empty())
                return "the fault was not made: " + why;
            earlier = contentOf(saveTo);
        }
        QStringList const before = listing();
        if (fault->carried)
            SaveXML::writeXML(QStringLiteral("page"));
        else
            click(saveBtn);
        std::string wrong;
        QStringList const want { "Your book could not be saved.", rt::writeFailureReason(fault->error) };
        if (messageTexts() != want)
            wrong += "the message was \"" + messageTexts().join(" / ").toStdString() + "\"; ";
        // The earlier book, or the file that stands where a folder should.
        if (contentOf(QFileInfo::exists(saveTo) ? saveTo : folder) != earlier)
            wrong += "the earlier file changed; ";
        if (listing() != before)
            wrong += "something was left beside it; ";
        TearDown();
        return wrong;
    }
    void TestBody() override { }

private:
    // A page of many pictures saved to `saveTo` on a small disk, which is
    // then filled but for room for the next save's new pages: that save
    // runs out of room while it carries the older ones over.
    std::string saveToCarryFrom(QString const& saveTo)
    {
        std::vector<Picture> pictures;
        for (int i = 0; i < 150; ++i)
            pictures.push_back({ i % 2 ? QStringLiteral("Dog") : QStringLiteral("Sun"), 10.0 + i, 20.0 + i, 0.75, 0 });
        setBook(QStringLiteral("My Book"), QStringLiteral("My Name"), QStringLiteral("blue"), { { QStringLiteral("Far away"), pictures } });
        CurrentXML::currXML = SaveXML::parseBook(SaveXML::coverSetup().toUtf8());
        SaveXML::writeXML(QStringLiteral("page"));
        if (!messageTexts().isEmpty())
            return "the first save failed";
        qint64 const size = QFileInfo(saveTo).size();
        if (size < 3 * 4096)
            return "the first save is too small to carry";
        QFile filler(QFileInfo(saveTo).absolutePath() + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return "no filler";
        QByteArray const block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        // Room for the new pages, as many bytes as the first save wrote,
        // and a block more; not for the older ones after them.
        qint64 const room = (size / 4096 + 2) * 4096;
        if (filler.size() < room || !filler.resize(filler.size() - room))
            return "no room made";
        return {};
    }
};

bool const saveUnderFault = ChildProcess::add("save-under-fault", [](QStringList const& args) { return SaveUnderFault().run(args); });

TEST_F(SaveFailureTest, AnEarlierFileStaysAsItWasWhenTheWriteFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (auto const& fault : faults()) {
        // Rights bind everyone but root.
        if (!fault.bindsRoot && ::geteuid() == 0)
            continue;
        SCOPED_TRACE(fault.name);
        QString const below = dir.filePath(QString::number(&fault - faults().data()));
        ASSERT_TRUE(QDir().mkpath(below));
        std::string const said = ChildProcess::run("save-under-fault", { fault.name, below });
        if (said.rfind("skip:", 0) == 0) {
            // Only where the kernel lets no one mount a disk of their own.
            std::printf("[ SKIPPED  ] %s: %s\n", fault.name, said.c_str());
            continue;
        }
        EXPECT_EQ(said, "");
    }
    QFile::setPermissions(dir.filePath("4/locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SaveFailureTest, ABookTooBigToOpenAgainIsNotOffered)
{
    // Each page save writes the whole book again; the oldest copies give way
    // before the file grows past what the reader takes. A book as long as a
    // book may be, of 120 pictures a page, is 362,500 elements a copy.
    PageContent page { "page", {} };
    for (int i = 0; i < 120; ++i)
        page.pictures.push_back({ i % 2 ? "Dog" : "Cat", 1.5 * i, 2.5 * i, 0.75, 15.0 * i });
    setBook("Big", "Me", "blue", std::vector<PageContent>(BookLimits::maxPages, page));
    SaveXML::writeXML(QStringLiteral("cover"));
    xml::Limits const limits;
    for (int i = 0; i < 4; ++i) {
        dialogs->saves.clear();
        SaveXML::writeXML(QStringLiteral("page"));
    }
    ASSERT_EQ(dialogs->saves.size(), 1u);
    auto const& last = dialogs->saves.back().text();
    EXPECT_LE(static_cast<std::size_t>(last.toUtf8().size()), limits.maxBytes);
    auto doc = xml::parse(last.toStdString());
    ASSERT_TRUE(doc) << doc.error;
    EXPECT_GT(doc.root->numChildren(), 4u);
    EXPECT_LT(doc.root->numChildren(), 10u);
    EXPECT_EQ(*doc.root, SaveTrim::asRead(*CurrentXML::currXML));
    EXPECT_FALSE(message());

    readThroughMenu(last.toUtf8(), QStringLiteral("cover"));
    EXPECT_TRUE(bookShown());
    EXPECT_EQ(PageEditor::pages.size(), BookLimits::maxPages + 1u);
    EXPECT_FALSE(SaveXML::lastStop);
}

}
