// SPDX-License-Identifier: MIT
// fablewick-book-app: the command-line companion with the app inside, to
// which fablewick-book hands every command but a plain `info`. Its `info`
// reads a book with the app's own reader, on a main object that no window
// shows, and prints what the app would make of it as one JSON object, as
// fablewick-book's own reader does without the app;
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
#include "tools/ToolOptions.h"
#include "codec/NumberFormat.h"
#include "harness/AppBookInfo.h"
#include "harness/HeadlessBook.h"
#include "runtime/Art.h"
#include "runtime/Language.h"
#include "runtime/MemoryUse.h"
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
                                           "       fablewick-book export FILE OUT.epub [--lang CODE]\n"
                                           "       fablewick-book export FILE OUT.html [--lang CODE]\n"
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
                                           "        --screen keeps them, as the screen shows them. The EPUB and the\n"
                                           "        page say the book is in the language CODE (en, fr, pt-BR), or\n"
                                           "        without --lang in the system's (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
                                           "        LANG; en where they say C).\n"
                                           "compact writes FILE again with only its newest pages (every save in the\n"
                                           "        app adds the whole book once more), to OUT or over FILE, safely:\n"
                                           "        a failed write leaves the file as it was. Prints both sizes.\n"
                                           "\n"
                                           "A file that is not a book prints \"not a book: REASON\" and exits with 2;\n"
                                           "an unknown option prints this text and exits with 2; other misuse and a\n"
                                           "failed write exit with 1. Everything is written whole or not at all.\n").toLocal8Bit();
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
    std::string const json = BookInfo::toJson(appBookInfo(mode, book->opens()));
    std::fwrite(json.data(), 1, json.size(), stdout);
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
    rt::MemoryUse::setUp();
    // The messages, and the words of an exported book's screens, speak the
    // system's language; the JSON of info stays as it is, for programs.
    // --lang is the language an EPUB or a web page says its book is in.
    rt::Language::use(rt::Language::choose(QString()));
    QStringList args { QStringLiteral("fablewick-book") };
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 1) {
        std::fputs(usageText().constData(), stderr);
        return 1;
    }

    QCommandLineParser parser;
    ToolOptions const options;
    options.addTo(parser);
    auto const& [help, version, mode, png, scale, screen, lang] = options;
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
    bool const exportOptions = options.exportOptions(parser);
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
        if (parser.isSet(lang))
            request.lang = parser.value(lang).isNull() ? QStringLiteral("") : parser.value(lang);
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
