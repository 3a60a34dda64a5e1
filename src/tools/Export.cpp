// SPDX-License-Identifier: MIT
#include "Export.h"
#include "HeadlessBook.h"

#include "BookReader.h"
#include "CoverCreator.h"
#include "Fablewick.h"
#include "book/Catalog.h"
#include "runtime/FileWrite.h"
#include "runtime/Stage.h"
#include "save/SaveXML.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

char const usage[] = "usage: fablewick-book export FILE OUT.pdf\n"
                     "       fablewick-book export FILE DIR --png [--scale N]\n"
                     "\n"
                     "Writes the cover and every page of the book in FILE as the reader\n"
                     "shows them: one PDF page each, drawn as vectors, or one PNG each in\n"
                     "DIR (cover.png, page-001.png, ...), N times the screen's 1024x600.\n";

// A page of the PDF is the screen at 96 pixels to the inch, so that it
// prints at its own size on A4 or Letter in landscape.
constexpr double PdfPixelsPerInch = 96;
constexpr double MaxScale = 8;
// The opening clip ends long before this; a clip that never did must not
// keep the tool running.
constexpr int MaxOpeningTicks = 1000;

struct Options {
    QString file;
    QString out;
    bool png { false };
    double scale { 1 };
};

int usageError(char const* problem)
{
    std::fprintf(stderr, "%s\n%s", problem, usage);
    return 1;
}

int notABook(QString const& reason)
{
    std::fprintf(stderr, "not a book: %s\n", reason.toUtf8().constData());
    return 2;
}

int cannotWrite(QString const& path, QString const& reason)
{
    std::fprintf(stderr, "cannot write %s: %s\n", path.toUtf8().constData(), reason.toUtf8().constData());
    return 1;
}

std::optional<Options> parseOptions(QStringList const& args, char const** problem)
{
    Options o;
    QStringList positional;
    bool scaleGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        QString const& a = args[i];
        if (a == QStringLiteral("--png")) {
            o.png = true;
        } else if (a == QStringLiteral("--scale") || a.startsWith(QStringLiteral("--scale="))) {
            QString value;
            if (a == QStringLiteral("--scale")) {
                if (i + 1 >= args.size()) {
                    *problem = "--scale needs a number";
                    return std::nullopt;
                }
                value = args[++i];
            } else {
                value = a.mid(8);
            }
            bool ok = false;
            o.scale = value.toDouble(&ok);
            if (!ok || !(o.scale > 0) || o.scale > MaxScale) {
                *problem = "--scale takes a number above 0 and at most 8";
                return std::nullopt;
            }
            scaleGiven = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            *problem = "unknown option";
            return std::nullopt;
        } else {
            positional << a;
        }
    }
    if (positional.size() != 2) {
        *problem = "export takes a book file and where to write it";
        return std::nullopt;
    }
    if (scaleGiven && !o.png) {
        *problem = "--scale is for --png; a PDF is drawn as vectors";
        return std::nullopt;
    }
    o.file = positional[0];
    o.out = positional[1];
    return o;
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

QString pageName(int n)
{
    return QStringLiteral("page-%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Why the app would not open a book that parses: its colour, or an item
// outside the catalogue.
QString refusal()
{
    if (!Catalog::colour(CoverCreator::colorStr)) {
        QStringList keys;
        for (auto const& c : Catalog::colours())
            keys << c.key;
        return QStringLiteral("the colour \"%1\" is not one of %2").arg(CoverCreator::colorStr, keys.join(QStringLiteral(", ")));
    }
    if (auto const& stop = SaveXML::lastStop) {
        if (stop->limit != SaveXML::Limit::None)
            return QStringLiteral("it goes past a book's limits: %1").arg(SaveXML::limitText(stop->limit));
        return QStringLiteral("page %1 holds \"%2\", which is not a picture of the catalogue").arg(stop->page).arg(stop->element);
    }
    return QStringLiteral("the reader cannot show it");
}

// Drives the reader as a child would: the cover, OPEN, the clip to its end,
// then every page with Page next. Each screen goes to `shot`.
bool showEveryScreen(rt::Stage& stage, BookReader& reader, std::function<bool(QString const&)> const& shot)
{
    if (!shot(QStringLiteral("cover")))
        return false;
    reader.openBook();
    for (int i = 0; i < MaxOpeningTicks && reader.state() == BookReader::State::Opening; ++i)
        stage.tick();
    while (reader.state() == BookReader::State::Page) {
        if (!shot(pageName(reader.pageNum())))
            return false;
        if (reader.onLastPage())
            break;
        reader.nextPageF();
    }
    return true;
}

}

int runExport(QStringList const& args)
{
    char const* problem = nullptr;
    auto options = parseOptions(args, &problem);
    if (!options)
        return usageError(problem);

    QString refusalReason;
    auto book = HeadlessBook::read(options->file, QStringLiteral("read"), &refusalReason);
    if (!book)
        return notABook(refusalReason);
    rt::Stage& stage = book->stage();
    Fablewick& app = book->app();

    std::shared_ptr<BookReader> reader;
    for (auto const& child : app.children())
        if (auto r = std::dynamic_pointer_cast<BookReader>(child))
            reader = r;

    int status = 0;
    if (!reader) {
        status = notABook(refusal());
    } else {
        std::unique_ptr<Sink> sink;
        if (options->png)
            sink = std::make_unique<PngSink>(options->out, options->scale);
        else
            sink = std::make_unique<PdfSink>(options->out, CoverCreator::titleStr);
        bool const ok = sink->error().isEmpty()
            && showEveryScreen(stage, *reader, [&](QString const& screen) { return sink->add(screen, stage); })
            && sink->finish();
        if (!ok)
            status = cannotWrite(sink->errorPath(), sink->error());
        reader->bcktoMain();
    }

    return status;
}
