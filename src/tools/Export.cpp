// SPDX-License-Identifier: MIT
#include "Export.h"

#include "runtime/Language.h"

#include "CoverCreator.h"
#include "Epub.h"
#include "Html.h"
#include "Language.h"
#include "Progress.h"
#include "harness/BookScreens.h"
#include "runtime/FileWrite.h"
#include "runtime/MemoryUse.h"
#include "runtime/Stage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A page of the PDF is the screen at 96 pixels to the inch, so that it
// prints at its own size on A4 or Letter in landscape.
constexpr double PdfPixelsPerInch = 96;
constexpr double MaxScale = 8;

int usageError(QString const& problem)
{
    std::fprintf(stderr, "%s\n%s", problem.toUtf8().constData(),
        rt::Language::translate("Tool", "usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]\n"
                                        "       fablewick-book export FILE OUT.pdf [--screen]\n"
                                        "       fablewick-book export FILE DIR --png [--scale N] [--screen]\n")
            .toUtf8()
            .constData());
    return 1;
}

int cannotWrite(QString const& path, QString const& reason)
{
    std::fprintf(stderr, "%s\n", rt::Language::translate("Tool", "cannot write %1: %2").arg(path, reason).toUtf8().constData());
    return 1;
}

// Where the screens go: a PDF, one page a screen, or a folder of PNGs.
class Sink {
public:
    virtual ~Sink() = default;
    // False, with the reason, when the screen cannot be written.
    virtual bool add(QString const& name, rt::Stage const& stage) = 0;
    virtual bool finish() = 0;
    QString const& error() const { return m_error; }
    QString const& errorPath() const { return m_errorPath; }

protected:
    bool fail(QString path, QString reason)
    {
        m_errorPath = std::move(path);
        m_error = std::move(reason);
        return false;
    }

private:
    QString m_error, m_errorPath;
};

// Writes into the new file of a safe write as the pages come, each page's
// drawing given back once it is out: a long book's PDF is far too big to
// be made in memory first. A failed export still leaves no half a PDF.
class PdfSink final : public Sink {
public:
    PdfSink(QString path, QIODevice& out, QString const& title)
        : m_path(std::move(path))
    {
        m_writer.emplace(&out);
        QSizeF const inches(rt::Stage::Width / PdfPixelsPerInch, rt::Stage::Height / PdfPixelsPerInch);
        QPageSize const size(inches, QPageSize::Inch, QStringLiteral("Fablewick screen"), QPageSize::ExactMatch);
        m_writer->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        m_writer->setResolution(static_cast<int>(PdfPixelsPerInch));
        m_writer->setTitle(title);
        m_writer->setCreator(QStringLiteral("Fablewick"));
    }

    bool add(QString const&, rt::Stage const& stage) override
    {
        if (!m_writer)
            return false;
        if (!m_painter.isActive()) {
            if (!m_painter.begin(&*m_writer))
                return fail(m_path, rt::Language::translate("Tool", "the PDF cannot be started"));
        } else if (!m_writer->newPage()) {
            return fail(m_path, rt::Language::translate("Tool", "no room for another page"));
        }
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        QTransform const toPage = QTransform::fromScale(m_writer->width() / double(rt::Stage::Width),
            m_writer->height() / double(rt::Stage::Height));
        stage.render(m_painter, toPage, QRectF(0, 0, rt::Stage::Width, rt::Stage::Height));
        return true;
    }

    bool finish() override
    {
        if (!m_writer)
            return false;
        if (m_painter.isActive())
            m_painter.end();
        m_writer.reset();
        return true;
    }

private:
    QString m_path;
    std::optional<QPdfWriter> m_writer;
    QPainter m_painter;
};

// The pictures go into a new folder of their own and take their places
// only once all are made: a failure on the way leaves the folder as it was.
class PngSink final : public Sink {
public:
    PngSink(QString dir, double scale)
        : m_dir(std::move(dir))
        , m_scale(scale)
    {
    }

    ~PngSink() override
    {
        if (!m_temp.isEmpty())
            QDir(m_temp).removeRecursively();
    }

    bool add(QString const& name, rt::Stage const& stage) override
    {
        if (m_temp.isEmpty() && !start())
            return false;
        QString const file = name + QStringLiteral(".png");
        QString const path = QDir(m_dir).filePath(file);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage const image = stage.renderToImage(m_scale);
        if (image.isNull() || !image.save(&png, "PNG"))
            return fail(path, rt::Language::translate("Tool", "the picture cannot be made"));
        if (QString reason = rt::writeFile(QDir(m_temp).filePath(file), png.data(), rt::Language::translate("Tool", "The picture %1").arg(file)); !reason.isEmpty())
            return fail(path, reason);
        m_files << file;
        return true;
    }

    bool finish() override
    {
        if (m_temp.isEmpty())
            return true;
        QByteArray const temp = QFile::encodeName(m_temp);
        if (!m_into) {
            // A new folder: the whole set appears at once.
            if (::rename(temp.constData(), QFile::encodeName(m_dir).constData()) != 0)
                return fail(m_dir, rt::writeFailureReason(errno));
            m_temp.clear();
            syncFolder(QFileInfo(m_dir).absolutePath());
            return true;
        }
        // Into a folder that is there: each picture whole, and the pages of
        // an earlier, longer export taken away, so the folder holds one book.
        // Only pictures are replaced, and all are looked at before any is.
        for (QString const& file : m_files) {
            struct stat st { };
            QString const to = QDir(m_dir).filePath(file);
            if (::lstat(QFile::encodeName(to).constData(), &st) == 0 && !S_ISREG(st.st_mode))
                return fail(to, rt::Language::translate("FileWrite", "This is not a file: choose another name."));
        }
        for (QString const& file : m_files) {
            QByteArray const from = QFile::encodeName(QDir(m_temp).filePath(file));
            if (::rename(from.constData(), QFile::encodeName(QDir(m_dir).filePath(file)).constData()) != 0)
                return fail(QDir(m_dir).filePath(file), rt::writeFailureReason(errno));
        }
        static QRegularExpression const page(QStringLiteral("^page-[0-9]{3,}\\.png$"));
        for (QString const& old : QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
            if (page.match(old).hasMatch() && !m_files.contains(old))
                QFile::remove(QDir(m_dir).filePath(old));
        QDir().rmdir(m_temp);
        m_temp.clear();
        syncFolder(m_dir);
        return true;
    }

private:
    bool start()
    {
        QFileInfo const out(m_dir);
        QString base;
        if (out.exists() && !out.isDir())
            return fail(m_dir, rt::writeFailureReason(ENOTDIR));
        if (out.isDir()) {
            m_into = true;
            base = m_dir;
        } else {
            base = out.absolutePath();
            if (!QDir().mkpath(base))
                return fail(m_dir, rt::Language::translate("Tool", "the folder cannot be made"));
        }
        QByteArray pattern = QFile::encodeName(base) + "/.fablewick-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return fail(m_dir, rt::writeFailureReason(errno));
        m_temp = QFile::decodeName(pattern);
        // A new folder gets the rights any new folder would, not the private
        // ones of a temporary.
        if (!m_into) {
            mode_t const mask = ::umask(0);
            ::umask(mask);
            (void)::chmod(pattern.constData(), 0777 & ~mask);
        }
        return true;
    }

    static void syncFolder(QString const& folder)
    {
        if (int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            (void)::fsync(dir);
            ::close(dir);
        }
    }

    QString m_dir;
    double m_scale;
    QString m_temp;
    bool m_into { false };
    QStringList m_files;
};

// Whether `out` is the very file `in` is: an export must never take the
// place of its own book.
bool sameFile(QString const& in, QString const& out)
{
    struct stat a { }, b { };
    return ::stat(QFile::encodeName(in).constData(), &a) == 0 && ::stat(QFile::encodeName(out).constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}

int runExport(ExportRequest const& request)
{
    double scale = 1;
    if (!request.scale.isEmpty()) {
        if (!request.png)
            return usageError(rt::Language::translate("Tool", "--scale is for --png; a PDF is drawn as vectors"));
        bool ok = false;
        scale = request.scale.toDouble(&ok);
        if (!ok || !(scale > 0) || scale > MaxScale)
            return usageError(rt::Language::translate("Tool", "--scale takes a number above 0 and at most 8"));
    }
    QString const suffix = QFileInfo(request.out).suffix().toLower();
    bool const epub = !request.png && suffix == QStringLiteral("epub");
    bool const html = !request.png && (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm"));
    if (request.screen && (epub || html))
        return usageError(rt::Language::translate("Tool", "--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone"));
    if (!request.lang.isNull() && !epub && !html)
        return usageError(rt::Language::translate("Tool", "--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own"));
    QString const language = request.lang.isNull() ? Language::system() : Language::tag(request.lang);
    if (language.isEmpty()) {
        std::fprintf(stderr, "fablewick-book: --lang %s: %s\n", request.lang.toUtf8().constData(),
            rt::Language::translate("Tool", "a language is a tag such as en, fr or pt-BR").toUtf8().constData());
        return 2;
    }

    if (sameFile(request.file, request.out))
        return cannotWrite(request.out, rt::Language::translate("Tool", "This is the book itself: choose another name."));
    bool const pdf = !request.png && !epub && !html;
    if (pdf && suffix != QStringLiteral("pdf")) {
        // A place that cannot be written says so first, as it would after.
        if (QString reason = rt::checkWritable(request.out); !reason.isEmpty())
            return cannotWrite(request.out, reason);
        // A PDF under another ending opens in nothing that trusts the name.
        std::fprintf(stderr, "fablewick-book: %s\n",
            rt::Language::translate("Tool", "%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png")
                .arg(QString::fromLocal8Bit(QFile::encodeName(request.out)))
                .toLocal8Bit()
                .constData());
        return 2;
    }

    int status = 0;
    auto opened = BookScreens::open(request.file, &status);
    if (!opened)
        return status;

    if (epub || html) {
        QString reason;
        QByteArray const bytes = epub ? Epub::write(*opened, request.file, language, &reason) : Html::write(*opened, language, &reason);
        if (bytes.isEmpty())
            return cannotWrite(request.out, reason);
        if (QString failed = rt::writeFile(request.out, bytes, epub ? rt::Language::translate("Tool", "The EPUB") : rt::Language::translate("Tool", "The web page")); !failed.isEmpty())
            return cannotWrite(request.out, failed);
        return 0;
    }

    rt::Stage& stage = opened->book->stage();
    auto const controls = request.screen ? BookScreens::Controls::Shown : BookScreens::Controls::Hidden;
    Progress progress(rt::Language::translate("Tool", "writing screen"), BookScreens::count());
    int done = 0;
    auto const writeAll = [&](Sink& sink) {
        return sink.error().isEmpty()
            && BookScreens::showEvery(*opened, controls,
                [&](BookScreens::Screen const& screen) {
                    progress.step(++done);
                    bool const added = sink.add(screen.name, stage);
                    // The page is out: what was made for it goes back.
                    rt::MemoryUse::giveBack();
                    return added;
                })
            && sink.finish();
    };
    if (request.png) {
        PngSink sink(request.out, scale);
        if (!writeAll(sink))
            return cannotWrite(sink.errorPath(), sink.error());
        return 0;
    }
    QString const failed = rt::writeFile(request.out, [&](QIODevice& out) {
        PdfSink sink(request.out, out, CoverCreator::titleStr);
        if (writeAll(sink))
            return QString();
        return sink.error().isEmpty() ? rt::Language::translate("Tool", "the PDF cannot be made") : sink.error();
    }, rt::Language::translate("Tool", "The PDF"));
    if (!failed.isEmpty())
        return cannotWrite(request.out, failed);
    return 0;
}
