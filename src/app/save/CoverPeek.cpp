// SPDX-License-Identifier: MIT
#include "save/CoverPeek.h"

#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "codec/XmlReader.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// The first bytes of a file: where its root's third child ends, or its
// root, whichever comes first. Only markup is told apart here; the book
// reader then reads those bytes with all of its rules.
struct Cut {
    // The bytes to parse and the root's name are set only when this is Cover; the other verdicts
    // leave them at their defaults.
    CoverPeek::Peeked what;
    std::size_t at { 0 };
    // True when the cut falls right after the third child, so the root's end tag is not among the
    // bytes and peek has to add it.
    bool rootOpen { false };
    // A view into the scanned bytes, good only as long as they are.
    std::string_view rootName;
};

// Looser than XML, as a digit or '-' may start a name here; the parser judges that later. Bytes
// from 0x80 up count, so names in UTF-8 stay in one piece, and the cast is needed because char may
// be signed.
bool nameChar(char c)
{
    auto const u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':' || u >= 0x80;
}

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Walks the bytes once from the start and keeps no state between runs, so a longer prefix is
// scanned again from its first byte.
class Scanner {
public:
    Scanner(std::string_view s, bool whole)
        : m_s(s)
        , m_whole(whole)
    {
    }

    Cut run()
    {
        std::size_t p = m_s.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        // The prolog: declaration, comments, processing instructions, a doctype.
        for (;;) {
            while (p < m_s.size() && blank(m_s[p]))
                ++p;
            // Two characters are needed to tell what a '<' opens, so a lone one at the end asks
            // for more bytes.
            if (p + 1 >= m_s.size())
                return more();
            if (m_s[p] != '<')
                return refused();
            std::size_t next = 0;
            if (m_s.substr(p).starts_with("<?"))
                next = past(p + 2, "?>");
            else if (m_s.substr(p).starts_with("<!--"))
                next = past(p + 4, "-->");
            else if (m_s.substr(p).starts_with("<!DOCTYPE"))
                next = pastDoctype(p + 9);
            else if (nameChar(m_s[p + 1]))
                break;
            else
                return refused();
            if (next == Incomplete)
                return more();
            p = next;
        }
        std::size_t nameEnd = p + 1;
        while (nameEnd < m_s.size() && nameChar(m_s[nameEnd]))
            ++nameEnd;
        std::string_view const root = m_s.substr(p + 1, nameEnd - p - 1);
        bool selfClosed = false;
        std::size_t const tagEnd = pastTag(nameEnd, selfClosed);
        if (tagEnd == Incomplete)
            return more();
        // A root such as <b/> has no children, and its own tag is all there is to parse.
        if (selfClosed)
            return { CoverPeek::Peeked::Cover, tagEnd, false, root };

        // Counts the open elements, the root included: 1 means directly inside the root, 0 that
        // the root has ended.
        int depth = 1;
        int children = 0;
        p = tagEnd;
        for (;;) {
            // Text between tags is skipped unread. Comments and CDATA have to be told apart below,
            // since a '<' inside them opens nothing.
            std::size_t const lt = m_s.find('<', p);
            if (lt == std::string_view::npos || lt + 1 >= m_s.size())
                return more();
            std::string_view const at = m_s.substr(lt);
            std::size_t next = 0;
            bool ended = false;
            if (at.starts_with("<!--")) {
                next = past(lt + 4, "-->");
            } else if (at.starts_with("<![CDATA[")) {
                next = past(lt + 9, "]]>");
            } else if (at.starts_with("<?")) {
                next = past(lt + 2, "?>");
            } else if (at[1] == '/') {
                // An end tag holds no quoted values, so the first '>' closes it.
                next = m_s.find('>', lt);
                next = next == std::string_view::npos ? Incomplete : next + 1;
                --depth;
                ended = true;
            } else if (nameChar(at[1])) {
                bool closed = false;
                std::size_t n = lt + 2;
                while (n < m_s.size() && nameChar(m_s[n]))
                    ++n;
                next = pastTag(n, closed);
                // A self-closed element leaves the depth alone and ends a child only directly
                // under the root. An open one goes a level deeper, and past the parser's own depth
                // limit the scan gives up.
                if (closed)
                    ended = depth == 1;
                else if (++depth > xml::Limits {}.maxDepth)
                    return refused();
            } else {
                return refused();
            }
            if (next == Incomplete)
                return more();
            p = next;
            if (depth == 0)
                return { CoverPeek::Peeked::Cover, p, false, root };
            // The order of the tests matters: the count goes up only when a direct child has just
            // ended. In <b><t/><a>x</a><c>y</c> it reaches 1 after <t/>, 2 after </a> and 3 after
            // </c>, where the cut is made.
            if (ended && depth == 1 && ++children == 3)
                return { CoverPeek::Peeked::Cover, p, true, root };
        }
    }

private:
    static constexpr std::size_t Incomplete = std::string_view::npos;

    // Running out of bytes means "read on" for a prefix but "not a book" for a whole file, so a
    // whole file never gets NeedMore.
    Cut more() const { return { m_whole ? CoverPeek::Peeked::NotABook : CoverPeek::Peeked::NeedMore }; }
    static Cut refused() { return { CoverPeek::Peeked::NotABook }; }

    std::size_t past(std::size_t from, std::string_view terminator) const
    {
        std::size_t const found = m_s.find(terminator, from);
        return found == std::string_view::npos ? Incomplete : found + terminator.size();
    }

    // Moves `p` from an opening quote to its closing one; false when the
    // prefix ends first.
    bool skipQuoted(std::size_t& p) const
    {
        // On success `p` rests on the closing quote and the caller's loop steps over it. On
        // failure it is npos, so callers return at once instead of counting on from there.
        p = m_s.find(m_s[p], p + 1);
        return p != std::string_view::npos;
    }

    // Past the '>' of a tag whose name ends at `from`, over quoted values.
    std::size_t pastTag(std::size_t from, bool& selfClosed) const
    {
        for (std::size_t p = from; p < m_s.size(); ++p) {
            char const c = m_s[p];
            if (c == '"' || c == '\'') {
                if (!skipQuoted(p))
                    return Incomplete;
            } else if (c == '>') {
                // In <a b="x/"> the character before '>' is the quote, so a slash that ends a
                // value does not close the element.
                selfClosed = p > from && m_s[p - 1] == '/';
                return p + 1;
            }
        }
        return Incomplete;
    }

    // A '>' inside the [ ] subset ends a declaration there and not the doctype, so only one
    // outside the brackets counts. Comments in the subset are skipped whole, as they may hold
    // quotes or brackets.
    std::size_t pastDoctype(std::size_t from) const
    {
        bool subset = false;
        for (std::size_t p = from; p < m_s.size(); ++p) {
            char const c = m_s[p];
            if (c == '"' || c == '\'') {
                if (!skipQuoted(p))
                    return Incomplete;
            } else if (subset && m_s.substr(p).starts_with("<!--")) {
                p = past(p + 4, "-->");
                if (p == Incomplete)
                    return Incomplete;
                // `p` is already past the comment, and the loop adds one more.
                --p;
            } else if (c == '[') {
                subset = true;
            } else if (c == ']') {
                subset = false;
            } else if (c == '>' && !subset) {
                return p + 1;
            }
        }
        return Incomplete;
    }

    std::string_view m_s;
    bool m_whole;
};

// A text as the book reader decodes it.
QString qstr(std::string const& s)
{
    // With ConvertInitialBom a leading byte order mark stays in the text as a character instead of
    // being dropped.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

// The number of code points of a text, as the book's limits count them.
qsizetype codePoints(QString const& s)
{
    // A surrogate pair counts once and a lone surrogate counts as one: a letter followed by an
    // emoji has size 3 and gives 2.
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n)
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
    return n;
}

// What a file looked like when it was read. An empty cover is kept too, so a file that is no book
// is not opened again until it changes.
struct Kept {
    qint64 size;
    qint64 mtimeNs;
    ino_t inode;
    std::optional<CoverPeek::Cover> cover;
};

std::unordered_map<std::string, Kept>& kept()
{
    static std::unordered_map<std::string, Kept> k;
    return k;
}

std::size_t s_reads = 0;

// Reads the cover of the regular file `name` in `dir`, which fstatat found
// to be `st`. Opened without blocking and checked again once open, so that
// a file swapped for a FIFO or a device in between is never read.
std::optional<CoverPeek::Cover> readCover(int dir, char const* name, struct stat const& st)
{
    // Counted before the open, so a file that fails to open counts as well.
    ++s_reads;
    int const fd = openat(dir, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat opened {};
    std::optional<CoverPeek::Cover> cover;
    // An inode number is unique only within its device, so both are compared.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev) {
        QByteArray bytes;
        // The prefix grows from 4096 to 16384 to 65536 bytes, so a short cover costs one small
        // read.
        qsizetype want = std::min<qsizetype>(4096, CoverPeek::MaxPeekBytes);
        bool eof = false;
        for (;;) {
            qsizetype const had = bytes.size();
            // The bytes already read stay in front, and the file's position carries on from them.
            bytes.resize(want);
            qsizetype got = had;
            while (got < want) {
                ssize_t const n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(want - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    eof = true;
                    break;
                }
                got += n;
            }
            bytes.resize(got);
            CoverPeek::Cover c;
            // At the end of the file or at the cap the prefix is passed as whole. NeedMore cannot
            // come back then, which is what ends this loop.
            auto const peeked = CoverPeek::peek(bytes, eof || got >= CoverPeek::MaxPeekBytes, &c);
            if (peeked == CoverPeek::Peeked::Cover)
                cover = std::move(c);
            if (peeked != CoverPeek::Peeked::NeedMore)
                break;
            want = std::min<qsizetype>(want * 4, CoverPeek::MaxPeekBytes);
        }
    }
    ::close(fd);
    return cover;
}

bool endsInXml(char const* name)
{
    std::size_t const n = std::strlen(name);
    // The length test leaves out a file named just ".xml"; "a.XML" passes.
    return n > 4 && strncasecmp(name + n - 4, ".xml", 4) == 0;
}

qint64 mtimeNs(struct stat const& st)
{
    // In nanoseconds, so that two saves within the same second still differ.
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}

// Cuts the bytes with Scanner, parses the cut as a small document of its own, then checks the
// fields. `cover` may be null when only the verdict is wanted, and is written only when that is
// Cover.
CoverPeek::Peeked CoverPeek::peek(QByteArrayView bytes, bool wholeFile, Cover* cover)
{
    std::string_view const s(bytes.data(), static_cast<std::size_t>(bytes.size()));
    Cut const cut = Scanner(s, wholeFile).run();
    if (cut.what != Peeked::Cover)
        return cut.what;
    std::string text(s.substr(0, cut.at));
    // A cut after the third child leaves <b>…</c>; adding </b> makes it a document the parser can
    // take.
    if (cut.rootOpen) {
        text += "</";
        text += cut.rootName;
        text += '>';
    }
    auto const parsed = xml::parse(text);
    if (!parsed)
        return Peeked::NotABook;
    xml::Element const& root = *parsed.root;
    QString fields[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // A child that is not there leaves its field empty, and the checks below still run on it.
        if (auto const* c = root.child(i))
            fields[i] = qstr(c->text);
        // A line past its limit keeps the book from opening.
        if (codePoints(fields[i]) > BookLimits::maxCoverFieldChars)
            return Peeked::NotABook;
    }
    if (!Catalog::colour(fields[2]))
        return Peeked::NotABook;
    if (cover)
        *cover = { fields[0], fields[1], fields[2] };
    return Peeked::Cover;
}

// Lists and stats the candidates first, sorts them, and only then opens files, so the limits on
// books and reads favour the newest. A folder that cannot be opened gives an empty list.
std::vector<CoverPeek::Book> CoverPeek::books(QString const& folder)
{
    std::vector<Book> out;
    QByteArray const dirPath = QFile::encodeName(folder);
    DIR* dir = opendir(dirPath.constData());
    if (!dir)
        return out;
    // Belongs to `dir` and is closed by closedir, so it must not be closed by itself. `dir` stays
    // open until the covers are read, because readCover opens names relative to it.
    int const dirFd = dirfd(dir);
    struct Candidate {
        std::string name;
        struct stat st;
    };
    std::vector<Candidate> candidates;
    while (dirent* e = readdir(dir)) {
        if (!endsInXml(e->d_name))
            continue;
        // A name that does not come back the same through a QString could
        // never be opened by its path.
        QByteArray const raw(e->d_name);
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            continue;
        struct stat st {};
        // Follows links: a link to a book is a book; a loop fails here.
        if (fstatat(dirFd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Larger than the book reader takes: never a book that opens.
        if (static_cast<std::size_t>(st.st_size) > xml::Limits {}.maxBytes)
            continue;
        candidates.push_back({ e->d_name, st });
    }
    std::sort(candidates.begin(), candidates.end(), [](Candidate const& a, Candidate const& b) {
        qint64 const ta = mtimeNs(a.st), tb = mtimeNs(b.st);
        // Equal times fall back to the name, as readdir gives no fixed order.
        return ta != tb ? ta > tb : a.name < b.name;
    });
    std::string const base = dirPath.toStdString() + (dirPath.endsWith('/') ? "" : "/");
    std::size_t reads = 0;
    for (auto const& c : candidates) {
        if (out.size() >= MaxBooks)
            break;
        std::string const path = base + c.name;
        auto& cache = kept();
        auto it = cache.find(path);
        // The inode tells a file replaced by another of the same size and time.
        bool const fresh = it != cache.end() && it->second.size == c.st.st_size && it->second.mtimeNs == mtimeNs(c.st) && it->second.inode == c.st.st_ino;
        if (!fresh) {
            // Goes on instead of stopping: older files whose covers are already kept can still be
            // shown after the reads are used up.
            if (reads >= MaxReads)
                continue;
            ++reads;
            // Keeps the size and time from the listing, not from after the read, so a file changed
            // in between no longer matches at the next listing and is read again.
            Kept k { c.st.st_size, mtimeNs(c.st), c.st.st_ino, readCover(dirFd, c.name.c_str(), c.st) };
            it = cache.insert_or_assign(path, std::move(k)).first;
        }
        if (it->second.cover)
            out.push_back({ QFile::decodeName(QByteArray::fromStdString(path)), *it->second.cover });
    }
    closedir(dir);
    return out;
}

std::size_t CoverPeek::fileReads()
{
    return s_reads;
}

void CoverPeek::forget()
{
    // The next listing reads its files anew; the count of reads is not reset.
    kept().clear();
}
