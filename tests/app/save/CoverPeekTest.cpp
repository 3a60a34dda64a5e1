// SPDX-License-Identifier: MIT
#include "save/CoverPeek.h"

#include "book/BookLimits.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Peeked = CoverPeek::Peeked;

// Tests how a book's cover is read from the start of a file, and how a folder of such files
// becomes a shelf of covers. The first test hands byte strings straight to CoverPeek::peek; the
// others write real files into a temporary folder and list them with CoverPeek::books. The shelf
// is ordered by modification time, so the fixture's write helper stamps a chosen time on a file
// instead of leaving the moment it was written. Covers are kept between listings, which is why the
// fixture makes CoverPeek forget them before a test begins.
QByteArray const book = "<book><title>Tide</title><author>Ana</author><color>blue</color>"
                        "<pages><1><Text><x>519</x><y>25</y><text>Hello</text></Text></1></pages></book>";

TEST(CoverPeek, ReadsTheCoverFromTheFirstBytesWithTheReadersRules)
{
    struct Case {
        char const* what;
        QByteArray bytes;
        // True when the bytes are the entire file. The book cut in its colour shows the
        // difference: with more to come the answer is NeedMore, but as a whole file the same bytes
        // are NotABook.
        bool whole;
        Peeked expected;
        QString title = {};
        QString author = {};
    };
    // Exactly as long as a cover field may be: the title made of it alone is still read, and the
    // one with a single letter more is refused.
    QByteArray const longTitle(BookLimits::maxCoverFieldChars, 'a');
    // Blanks around a field are dropped and references resolved, so "\n  A &amp; B &#x1F409; " is
    // expected as "A & B" and the dragon. The UTF-16 bytes are given with their length, 6, because
    // a plain C string would end at the first NUL. Rows marked as not whole can still be a Cover
    // or NotABook, since both may be settled before the file ends.
    Case const cases[] = {
        { "a book", book, true, Peeked::Cover, "Tide", "Ana" },
        // The pages are never needed: the first bytes do.
        { "cut in its pages", book.left(book.indexOf("<text>")), false, Peeked::Cover, "Tide", "Ana" },
        { "cut in its colour", book.left(book.indexOf("</color>")), false, Peeked::NeedMore },
        { "the whole file ends in its colour", book.left(book.indexOf("</color>")), true, Peeked::NotABook },
        { "references and blanks", "<book><title>\n  A &amp; B &#x1F409; </title><author> &lt;Jo&gt; </author><color>red</color></book>", true,
            Peeked::Cover, "A & B \U0001F409", "<Jo>" },
        { "a declaration, a doctype, comments and CDATA", "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE book [<!-- ] > -->]><!-- c --><book><!-- x --><title><![CDATA[<T>]]></title><?pi?><author/><color>green</color></book>",
            true, Peeked::Cover, "<T>", "" },
        { "a '>' in a quoted value", "<book><title a=\">\">X</title><author>Y</author><color>pink</color>", false, Peeked::Cover, "X", "Y" },
        { "a colour of another case", "<book><title>A</title><author>B</author><color>Blue</color></book>", true, Peeked::NotABook },
        { "no colour", "<book><title>A</title><author>B</author></book>", true, Peeked::NotABook },
        { "a colour that is none of the six", "<book><title>A</title><author>B</author><color>purple</color></book>", true, Peeked::NotABook },
        { "not XML", "hello, world", true, Peeked::NotABook },
        { "text before the root", "x<book><title>A</title><author>B</author><color>red</color></book>", true, Peeked::NotABook },
        { "a mismatched end tag", "<book><title>A</title><author>B</author><color>red</colour>", false, Peeked::NotABook },
        { "UTF-16", QByteArray("\xFF\xFE<\0b\0", 6), true, Peeked::NotABook },
        { "a title at its limit", "<book><title>" + longTitle + "</title><author>B</author><color>red</color>", false, Peeked::Cover, QString(longTitle), "B" },
        { "a title past its limit", "<book><title>" + longTitle + "a</title><author>B</author><color>red</color>", false, Peeked::NotABook },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new cover for each case, so that fields filled by an earlier row cannot pass for this
        // one's.
        CoverPeek::Cover cover;
        ASSERT_EQ(CoverPeek::peek(c.bytes, c.whole, &cover), c.expected);
        if (c.expected == Peeked::Cover) {
            EXPECT_EQ(cover.title, c.title);
            EXPECT_EQ(cover.author, c.author);
        }
    }
}

// Everything here is built on folder(), so a test that changes sub moves the helpers for writing
// and listing to another folder at once.
class CoverPeekFolder : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        CoverPeek::forget();
    }
    // Files that the temporary folder cannot remove by their names.
    void TearDown() override
    {
        // This runs before dir is destroyed, so the files are gone when the temporary folder
        // removes itself. The result of unlink is not looked at, since a name is noted before its
        // file is made and the file may not exist.
        for (auto const& f : strays)
            unlink(f.constData());
    }
    std::vector<QByteArray> strays;

    QString folder() const { return dir.filePath(sub); }
    QString path(QString const& name) const { return folder() + '/' + name; }
    // Encodes the folder alone and appends the name's bytes untouched, so that a name which is not
    // UTF-8 reaches the system calls as it is.
    QByteArray raw(QByteArray const& name) const { return QFile::encodeName(folder()) + '/' + name; }
    // A book written with a modification time `minutes` after a fixed hour.
    void write(QString const& name, QByteArray const& content, int minutes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
        // Closing comes before setting the time: bytes still in the buffer would be written on
        // close and move the modification time to now.
        f.close();
        setTime(QFile::encodeName(path(name)), minutes);
    }
    static void setTime(QByteArray const& file, int minutes)
    {
        // Whole minutes apart, so the order does not depend on how fast the files are written:
        // minute 2 gives 1,700,000,120 seconds.
        timespec times[2] = { { 1'700'000'000 + minutes * 60, 0 }, { 1'700'000'000 + minutes * 60, 0 } };
        ASSERT_EQ(utimensat(AT_FDCWD, file.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
    static QByteArray cover(QString const& title, QString const& colour = QStringLiteral("blue"))
    {
        // Both values go in with one call of arg, so a "%2" within a title would stay as it is.
        // The title is not escaped, so callers must pass it without markup characters.
        return QStringLiteral("<book><title>%1</title><author>Ana</author><color>%2</color></book>").arg(title, colour).toUtf8();
    }
    QStringList titles() const
    {
        QStringList out;
        for (auto const& b : CoverPeek::books(folder()))
            out << b.cover.title;
        return out;
    }

    QTemporaryDir dir;
    // The folder within it that the books are in.
    QString sub { QStringLiteral(".") };
};

TEST_F(CoverPeekFolder, BooksComeNewestFirstAndWhatIsNotABookIsLeftOut)
{
    write("old.xml", cover("Old"), 1);
    write("NEW.XML", cover("New", "rainbow"), 3);
    write("middle.Xml", cover("Middle"), 2);
    // These last four files are newer than the three good ones, so any that were taken for a book
    // would stand at the front of the list.
    write("notes.xml", "hello", 4);
    write("purple.xml", cover("Purple", "purple"), 5);
    write("book.xml.bak", cover("Backup"), 6);
    write("book.txt", cover("Text"), 7);
    EXPECT_EQ(titles(), QStringList({ "New", "Middle", "Old" }));
    // The slash at the end of the folder must not show up doubled in the paths that come back.
    auto const books = CoverPeek::books(folder() + '/');
    ASSERT_EQ(books.size(), 3u);
    EXPECT_EQ(books[0].path, path("NEW.XML"));
    EXPECT_EQ(books[0].cover.colour, "rainbow");
    EXPECT_TRUE(CoverPeek::books(path("missing")).empty());
}

// Whatever the folder holds, listing it neither blocks, nor crashes, nor
// opens what is not a regular file: each row is beside one good book.
TEST_F(CoverPeekFolder, AHostileFolderShowsOnlyItsBooks)
{
    struct Row {
        char const* what;
        std::function<bool(CoverPeekFolder&)> make; // false: skip the row
    };
    Row const rows[] = {
        { "a FIFO", [](CoverPeekFolder& t) { return mkfifo(t.raw("fifo.xml").constData(), 0644) == 0; } },
        { "a link to a device", [](CoverPeekFolder& t) { return symlink("/dev/zero", t.raw("zero.xml").constData()) == 0; } },
        { "a link to /dev/null", [](CoverPeekFolder& t) { return symlink("/dev/null", t.raw("null.xml").constData()) == 0; } },
        { "a link to itself", [](CoverPeekFolder& t) { return symlink("loop.xml", t.raw("loop.xml").constData()) == 0; } },
        { "a folder", [](CoverPeekFolder& t) { return QDir(t.folder()).mkdir("folder.xml"); } },
        // The file holds a book, but a path to it could not be given on.
        { "a name that is not UTF-8", [](CoverPeekFolder& t) {
             // Noted before the file is made, so that TearDown removes it even if a later step
             // fails.
             t.strays.push_back(t.raw("\xff\xfe.xml"));
             int fd = open(t.raw("\xff\xfe.xml").constData(), O_WRONLY | O_CREAT, 0644);
             // The leading colons are needed: within this test a plain write would name the
             // fixture's own helper.
             bool ok = fd >= 0 && ::write(fd, book.constData(), static_cast<size_t>(book.size())) == book.size();
             return close(fd) == 0 && ok;
         } },
        // Past what the reader takes: never opened.
        { "a sparse file of 1 GB", [](CoverPeekFolder& t) {
             QFile f(t.path("huge.xml"));
             // Its first bytes are a cover, but it would never open.
             return f.open(QIODevice::WriteOnly) && f.write(book.left(book.indexOf("<pages>"))) > 0 && f.resize(1ll << 30);
         } },
        // Within it, but only its first bytes are read.
        { "a sparse file of 60 MB", [](CoverPeekFolder& t) {
             // All that follows the opened title is a hole of NUL bytes up to 62,914,560 bytes, so
             // the title has no end to be found.
             QFile f(t.path("big.xml"));
             return f.open(QIODevice::WriteOnly) && f.write("<book><title>") > 0 && f.resize(60ll << 20);
         } },
        // Root reads it all the same.
        { "a file without read rights", [](CoverPeekFolder& t) {
             if (geteuid() == 0)
                 return false;
             // Written first and locked afterwards, since writing needs the rights. It is a good
             // book and newer than good.xml, so it would be listed first if it could be read.
             t.write("locked.xml", book, 9);
             return chmod(t.raw("locked.xml").constData(), 0) == 0;
         } },
        { "empty", [](CoverPeekFolder& t) { t.write("empty.xml", {}, 9); return true; } },
    };
    int n = 0;
    for (auto const& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a numbered folder of its own, "1" for the FIFO, "2" for the link to a
        // device, so that what one row made is not listed again in the next.
        sub = QString::number(++n);
        ASSERT_TRUE(QDir(dir.path()).mkdir(sub));
        write("good.xml", cover("Good"), 1);
        if (row.make(*this)) {
            EXPECT_EQ(titles(), QStringList({ "Good" }));
        }
    }
}

TEST_F(CoverPeekFolder, CoversAreKeptForTheSessionByPathSizeAndTime)
{
    write("a.xml", cover("A"), 1);
    write("b.xml", cover("B"), 2);
    write("c.xml", "not a book", 3);
    EXPECT_EQ(titles(), QStringList({ "B", "A" }));
    // The count is compared with itself later, so it does not matter how many reads the first
    // listing took. The second listing adds none even though c.xml is no book, so a refusal is
    // kept as well as a cover.
    auto const reads = CoverPeek::fileReads();
    EXPECT_EQ(titles(), QStringList({ "B", "A" }));
    EXPECT_EQ(CoverPeek::fileReads(), reads);
    // A book saved again is read again, and only it.
    write("a.xml", cover("A again"), 4);
    EXPECT_EQ(titles(), QStringList({ "A again", "B" }));
    EXPECT_EQ(CoverPeek::fileReads(), reads + 1);
}

TEST_F(CoverPeekFolder, AShelfShowsAtMostItsNewestBooks)
{
    // Five books too many, each a minute newer than the one before. The last written, n - 1, must
    // come first, and the oldest one shown is n - MaxBooks, which is 5: books 0 to 4 fall off.
    int const n = static_cast<int>(CoverPeek::MaxBooks) + 5;
    for (int i = 0; i < n; ++i)
        write(QStringLiteral("b%1.xml").arg(i), cover(QString::number(i)), i);
    QStringList const shown = titles();
    // Stops the test on a wrong size, as front and back may not be called on an empty list.
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(CoverPeek::MaxBooks));
    EXPECT_EQ(shown.front(), QString::number(n - 1));
    EXPECT_EQ(shown.back(), QString::number(n - static_cast<int>(CoverPeek::MaxBooks)));
}

}
