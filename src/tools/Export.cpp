// SPDX-License-Identifier: MIT
#include "Export.h"

#include "CoverCreator.h"
#include "Epub.h"
#include "Html.h"
#include "Progress.h"
#include "harness/BookScreens.h"
#include "runtime/FileWrite.h"
#include "runtime/Stage.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <optional>

namespace {

// A page of the PDF is the screen at 96 pixels to the inch, so that it
// prints at its own size on A4 or Letter in landscape.
constexpr double PdfPixelsPerInch = 96;
constexpr double MaxScale = 8;

int usageError(char const* problem)
{
    std::fprintf(stderr, "%s\nusage: fablewick-book export FILE OUT.epub|OUT.html|OUT.pdf [--screen]\n"
                         "       fablewick-book export FILE DIR --png [--scale N] [--screen]\n",
        problem);
    return 1;
}

int cannotWrite(QString const& path, QString const& reason)
{
    std::fprintf(stderr, "cannot write %s: %s\n", path.toUtf8().constData(), reason.toUtf8().constData());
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

class PdfSink final : public Sink {
public:
    explicit PdfSink(QString path, QString const& title)
        : m_path(std::move(path))
    {
        // Made in memory and written in one go at the end: a failed export
        // never leaves half a PDF where an earlier one was.
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.emplace(&m_buffer);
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
                return fail(m_path, QStringLiteral("the PDF cannot be started"));
        } else if (!m_writer->newPage()) {
            return fail(m_path, QStringLiteral("no room for another page"));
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
        if (QString reason = rt::writeFile(m_path, m_buffer.data()); !reason.isEmpty())
            return fail(m_path, reason);
        return true;
    }

private:
    QString m_path;
    QBuffer m_buffer;
    // Declared after the buffer, which it writes into: it goes first.
    std::optional<QPdfWriter> m_writer;
    QPainter m_painter;
};

class PngSink final : public Sink {
public:
    PngSink(QString dir, double scale)
        : m_dir(std::move(dir))
        , m_scale(scale)
    {
    }

    bool add(QString const& name, rt::Stage const& stage) override
    {
        if (!QDir().mkpath(m_dir))
            return fail(m_dir, QStringLiteral("the folder cannot be made"));
        QString const path = QDir(m_dir).filePath(name + QStringLiteral(".png"));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage const image = stage.renderToImage(m_scale);
        if (image.isNull() || !image.save(&png, "PNG"))
            return fail(path, QStringLiteral("the picture cannot be made"));
        if (QString reason = rt::writeFile(path, png.data()); !reason.isEmpty())
            return fail(path, reason);
        return true;
    }

    bool finish() override { return true; }

private:
    QString m_dir;
    double m_scale;
};

}

int runExport(ExportRequest const& request)
{
    double scale = 1;
    if (!request.scale.isEmpty()) {
        if (!request.png)
            return usageError("--scale is for --png; a PDF is drawn as vectors");
        bool ok = false;
        scale = request.scale.toDouble(&ok);
        if (!ok || !(scale > 0) || scale > MaxScale)
            return usageError("--scale takes a number above 0 and at most 8");
    }
    QString const suffix = QFileInfo(request.out).suffix().toLower();
    bool const epub = !request.png && suffix == QStringLiteral("epub");
    bool const html = !request.png && (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm"));
    if (request.screen && (epub || html))
        return usageError("--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone");

    int status = 0;
    auto opened = BookScreens::open(request.file, &status);
    if (!opened)
        return status;

    if (epub || html) {
        QString reason;
        QByteArray const bytes = epub ? Epub::write(*opened, request.file, &reason) : Html::write(*opened, &reason);
        if (bytes.isEmpty())
            return cannotWrite(request.out, reason);
        if (QString failed = rt::writeFile(request.out, bytes); !failed.isEmpty())
            return cannotWrite(request.out, failed);
        return 0;
    }

    std::unique_ptr<Sink> sink;
    if (request.png)
        sink = std::make_unique<PngSink>(request.out, scale);
    else
        sink = std::make_unique<PdfSink>(request.out, CoverCreator::titleStr);
    rt::Stage& stage = opened->book->stage();
    auto const controls = request.screen ? BookScreens::Controls::Shown : BookScreens::Controls::Hidden;
    Progress progress(QStringLiteral("writing screen"), BookScreens::count());
    int done = 0;
    bool const ok = sink->error().isEmpty()
        && BookScreens::showEvery(*opened, controls,
            [&](BookScreens::Screen const& screen) {
                progress.step(++done);
                return sink->add(screen.name, stage);
            })
        && sink->finish();
    if (!ok)
        return cannotWrite(sink->errorPath(), sink->error());
    return 0;
}
