// SPDX-License-Identifier: MIT
// fablewick-book: a companion on the command line for book files. `info`
// reads a book with the app's own reader, on a main object that no window
// shows, and prints what the app would make of it as one JSON object;
// `export` writes a book to share it (EPUB, a web page, PDF or PNG), and
// `compact` writes a book file again without the pages of its older saves.
#include "BookMessages.h"
#include "Compact.h"
#include "CoverCreator.h"
#include "Export.h"
#include "Fablewick.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "codec/NumberFormat.h"
#include "harness/HeadlessBook.h"
#include "runtime/Art.h"
#include "runtime/Language.h"
#include "runtime/Stage.h"
#include "runtime/WorkerThreads.h"
#include "save/BookFormat.h"
#include "save/SaveXML.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The usage, in the language the messages speak.
QByteArray usageText()
{
    return rt::Language::translate("Tool", "usage: fablewick-book info FILE [--mode cover|read]\n"
                                           "       fablewick-book export FILE OUT.epub\n"
                                           "       fablewick-book export FILE OUT.html\n"
                                           "       fablewick-book export FILE OUT.pdf [--screen]\n"
                                           "       fablewick-book export FILE DIR --png [--scale N] [--screen]\n"
                                           "       fablewick-book compact FILE [OUT]\n"
                                           "       fablewick-book --help | --version\n"
                                           "\n"
                                           "info    reads FILE as the app reads a book, for editing (cover, the\n"
                                           "        default) or for the reader (read), and prints one JSON object:\n"
                                           "        the cover fields, whether the book would open, every page with\n"
                                           "        its items, and where the reading stopped if it did (at an item\n"
                                           "        it does not know, or past one of a book's limits).\n"
                                           "export  writes the book in FILE as the reader shows it, the cover first\n"
                                           "        and \"The End\" last: OUT.epub, an EPUB 3 with a fixed layout for\n"
                                           "        e-readers (text as text, pictures as SVG, fonts embedded, a last\n"
                                           "        page of credits); OUT.html, one web page holding everything, the\n"
                                           "        pages one after another, a page a sheet when printed; OUT.pdf,\n"
                                           "        a page a screen drawn as vectors; or with --png, DIR/cover.png,\n"
                                           "        DIR/page-001.png, ..., DIR/the-end.png, N times 1024x600. The PDF\n"
                                           "        and the PNGs print the book without the reader's buttons;\n"
                                           "        --screen keeps them, as the screen shows them.\n"
                                           "compact writes FILE again with only its newest pages (every save in the\n"
                                           "        app adds the whole book once more), to OUT or over FILE, safely:\n"
                                           "        a failed write leaves the file as it was. Prints both sizes.\n"
                                           "\n"
                                           "A file that is not a book prints \"not a book: REASON\" and exits with 2;\n"
                                           "an unknown option prints this text and exits with 2; other misuse and a\n"
                                           "failed write exit with 1. Everything is written whole or not at all.\n").toLocal8Bit();
}

class Json {
public:
    void raw(std::string_view s) { m_out += s; }
    void number(double v) { m_out += xml::formatNumber(v); }
    void string(QString const& s)
    {
        m_out += '"';
        QByteArray const bytes = s.toUtf8();
        for (char c : bytes) {
            auto const u = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    m_out += buf;
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }
    void key(std::string_view k)
    {
        m_out += '"';
        m_out += k;
        m_out += "\": ";
    }
    std::string const& text() const { return m_out; }

private:
    std::string m_out;
};

void writeItem(Json& j, rt::DisplayObject const& item)
{
    auto const* t = dynamic_cast<Text const*>(&item);
    auto const* p = dynamic_cast<PictureIcon const*>(&item);
    j.raw("{");
    j.key("kind");
    // A picture item in the editor goes by its iconName, a read-only
    // picture by its picture, the name of its art.
    j.string(t ? t->iconName() : p ? p->iconName() : item.name());
    // The fields as the book file holds them.
    using BookFormat::Property;
    for (auto const& f : BookFormat::fieldsOf(t ? BookFormat::Item::Text : BookFormat::Item::Picture)) {
        j.raw(", ");
        j.key(f.name);
        if (f.property == Property::Text)
            j.string(t->text());
        else
            j.number(BookFormat::valueOf(item, f.property));
    }
    j.raw("}");
}

int notABook(QString const& reason)
{
    std::fprintf(stderr, "%s\n", rt::Language::translate("Tool", "not a book: %1").arg(reason).toUtf8().constData());
    return 2;
}

int runInfo(QString const& path, QString const& mode)
{
    QString refusal;
    auto book = HeadlessBook::read(path, mode, &refusal);
    if (!book)
        return notABook(refusal);
    bool const opens = book->opens();

    Json j;
    j.raw("{");
    j.key("mode");
    j.string(mode);
    j.raw(", ");
    j.key("title");
    j.string(CoverCreator::titleStr);
    j.raw(", ");
    j.key("author");
    j.string(CoverCreator::authorStr);
    j.raw(", ");
    j.key("color");
    j.string(CoverCreator::colorStr);
    j.raw(", ");
    j.key("opens");
    j.raw(opens ? "true" : "false");
    j.raw(", ");
    j.key("pages");
    j.raw("[");
    bool firstPage = true;
    for (int n = 1; n < static_cast<int>(PageEditor::pages.size()); ++n) {
        auto page = PageEditor::page(n);
        if (!page)
            continue;
        j.raw(firstPage ? "{" : ", {");
        firstPage = false;
        j.key("number");
        j.number(n);
        j.raw(", ");
        j.key("items");
        j.raw("[");
        for (int c = 1; c < page->numChildren(); ++c) {
            if (c > 1)
                j.raw(", ");
            writeItem(j, *page->childAt(c));
        }
        j.raw("]}");
    }
    j.raw("], ");
    j.key("stopped");
    if (auto const& stop = SaveXML::lastStop) {
        j.raw("{");
        j.key("page");
        j.number(stop->page);
        j.raw(", ");
        j.key("element");
        j.string(stop->element);
        // Past one of the book's limits, rather than at an unknown item.
        if (stop->limit != SaveXML::Limit::None) {
            j.raw(", ");
            j.key("limit");
            j.string(BookMessages::limitText(stop->limit));
        }
        j.raw("}");
    } else {
        j.raw("null");
    }
    j.raw("}\n");
    std::fwrite(j.text().data(), 1, j.text().size(), stdout);
    return 0;
}

// Qt's own chatter (a missing runtime folder, fonts) is not this tool's
// output: stderr carries only its verdicts.
void quiet(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail and say so, rather than end the
    // tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The messages, and the words of an exported book's screens, speak the
    // system's language; the JSON of info stays as it is, for programs. (A
    // language asked for on the command line is used the same way:
    // rt::Language::use(rt::Language::choose(CODE)); the EPUB and the web
    // page take theirs from rt::Language::tag().)
    rt::Language::use(rt::Language::choose(QString()));
    QStringList args { QStringLiteral("fablewick-book") };
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 1) {
        std::fputs(usageText().constData(), stderr);
        return 1;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption const help({ QStringLiteral("h"), QStringLiteral("help") }, rt::Language::translate("Tool", "Shows the usage."));
    QCommandLineOption const version(QStringLiteral("version"), rt::Language::translate("Tool", "Shows the version."));
    QCommandLineOption const mode(QStringLiteral("mode"), rt::Language::translate("Tool", "info: read for editing or for the reader."), QStringLiteral("cover|read"));
    QCommandLineOption const png(QStringLiteral("png"), rt::Language::translate("Tool", "export: PNG files into a folder."));
    QCommandLineOption const scale(QStringLiteral("scale"), rt::Language::translate("Tool", "export --png: times the screen's size."), QStringLiteral("N"));
    QCommandLineOption const screen(QStringLiteral("screen"), rt::Language::translate("Tool", "export to PDF or PNG: the reader's buttons too."));
    for (auto const& o : { help, version, mode, png, scale, screen })
        parser.addOption(o);
    if (!parser.parse(args)) {
        std::fprintf(stderr, "%s\n%s", parser.errorText().toLocal8Bit().constData(), usageText().constData());
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(usageText().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("fablewick-book %s\n", FABLEWICK_VERSION);
        return 0;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        std::fputs(usageText().constData(), stderr);
        return 1;
    }
    QString const command = positional.takeFirst();
    auto misuse = [](QString const& problem) {
        std::fprintf(stderr, "%s\n%s", problem.toLocal8Bit().constData(), usageText().constData());
        return 1;
    };
    bool const exportOptions = parser.isSet(png) || parser.isSet(scale) || parser.isSet(screen);
    if (command == QStringLiteral("info")) {
        if (positional.size() != 1 || exportOptions)
            return misuse(rt::Language::translate("Tool", "info takes one book file and --mode"));
    } else if (command == QStringLiteral("export")) {
        if (positional.size() != 2)
            return misuse(rt::Language::translate("Tool", "export takes a book file and where to write it"));
        if (parser.isSet(mode))
            return misuse(rt::Language::translate("Tool", "--mode is for info"));
    } else if (command == QStringLiteral("compact")) {
        if (positional.isEmpty() || positional.size() > 2)
            return misuse(rt::Language::translate("Tool", "compact takes a book file and, if it is to go elsewhere, where to write it"));
        if (parser.isSet(mode) || exportOptions)
            return misuse(rt::Language::translate("Tool", "compact takes no options"));
    } else {
        return misuse(rt::Language::translate("Tool", "unknown command"));
    }
    // The last --mode counts, as it always has.
    QString const infoMode = parser.isSet(mode) ? parser.values(mode).constLast() : QStringLiteral("cover");
    if (infoMode != QStringLiteral("cover") && infoMode != QStringLiteral("read")) {
        std::fputs(usageText().constData(), stderr);
        return 1;
    }

    // Nothing here opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication qapp(argc, argv);
    rt::Language::installInto();
    rt::WorkerThreadsEnd const threadsEnd;
    QApplication::setApplicationName(QStringLiteral("fablewick-book"));
    QApplication::setApplicationVersion(QStringLiteral(FABLEWICK_VERSION));

    if (command == QStringLiteral("export")) {
        ExportRequest request;
        request.file = positional[0];
        request.out = positional[1];
        request.png = parser.isSet(png);
        request.scale = parser.isSet(scale) ? parser.value(scale) : QString();
        if (parser.isSet(scale) && request.scale.isEmpty())
            request.scale = QStringLiteral("none");
        request.screen = parser.isSet(screen);
        return runExport(request);
    }
    if (command == QStringLiteral("compact"))
        return runCompact(positional[0], positional.value(1));
    int const rc = runInfo(positional[0], infoMode);
    // The book's pages, items and tree are the process's to drop: a
    // tool that has said what it has to say leaves without taking a
    // long book apart piece by piece. Builds that look for leaks take
    // it apart.
#if !defined(__SANITIZE_ADDRESS__)
    std::fflush(stdout);
    std::_Exit(rc);
#endif
    return rc;
}
