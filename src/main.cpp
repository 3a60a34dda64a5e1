// SPDX-License-Identifier: MIT
#include "AppSetup.h"
#include "Fablewick.h"
#include "harness/Screens.h"
#include "harness/Tour.h"
#include "runtime/FileWrite.h"
#include "runtime/QtFileDialogs.h"
#include "runtime/Stage.h"
#include "runtime/StageWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <csignal>
#include <cstdio>
#include <variant>

namespace {

int screenshot(QString const& name, QString const& out, double scale)
{
    // Every screen at once, into a folder.
    if (name == QStringLiteral("all")) {
        QDir().mkpath(out);
        for (QString const& n : Screens::names())
            if (int rc = screenshot(n, QDir(out).filePath(n + QStringLiteral(".png")), scale))
                return rc;
        return 0;
    }
    QImage img = Screens::render(name, scale);
    if (img.isNull()) {
        std::fprintf(stderr, "unknown screen \"%s\"; known: %s\n", qPrintable(name), qPrintable(Screens::names().join(u' ')));
        return 2;
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    img.save(&png, "PNG");
    if (QString reason = rt::writeFile(out, png.data()); !reason.isEmpty()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(out), qPrintable(reason));
        return 1;
    }
    return 0;
}

// The peak resident memory of this process, in kB.
long peakResidentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// What the command line asks for.
struct Options {
    QString screenshot;
    QString out;
    double scale { 1 };
    bool windowed { false };
    bool tour { false };
    QString book;
};

// Reads the command line. Help, the version and mistakes are printed here
// and end the program with the exit code returned instead of the options.
std::variant<Options, int> parseCommandLine(int argc, char** argv)
{
    // The parser's help needs an application; no window yet, so that
    // --help and --version work without a display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fablewick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FABLEWICK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Make picture storybooks, save them and read them back.\n"
                                                    "With BOOK.xml, opens that book in the reader."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption const windowed(QStringLiteral("windowed"), QStringLiteral("Start in a window rather than full screen."));
    QCommandLineOption const screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Draw SCREEN into OUT.png without a window and exit; \"all\" draws every screen into the folder OUT."),
        QStringLiteral("SCREEN"));
    QCommandLineOption const scale(QStringLiteral("scale"), QStringLiteral("With --screenshot: draw at N times 1024x600."), QStringLiteral("N"));
    QCommandLineOption const tour(QStringLiteral("tour"), QStringLiteral("Walk through every screen, print the peak memory used and exit."));
    parser.addOptions({ windowed, screenshot, scale, tour });
    // Qt's own options, which the application takes out before the app
    // sees its arguments ("-platform offscreen", "-reverse").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (char const* name : { "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "qwindowgeometry",
             "qwindowicon", "qwindowtitle", "style", "stylesheet", "session" }) {
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (char const* name : { "reverse", "nograb", "dograb", "sync", "widgetcount" }) {
        QCommandLineOption qt(QString::fromLatin1(name));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    parser.addPositionalArgument(QStringLiteral("BOOK.xml"), QStringLiteral("A book to read."), QStringLiteral("[BOOK.xml]"));

    auto usageError = [&](QString const& problem) {
        std::fprintf(stderr, "fablewick: %s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
        return 2;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("fablewick %s\n", FABLEWICK_VERSION);
        return 0;
    }

    Options o;
    o.windowed = parser.isSet(windowed);
    o.tour = parser.isSet(tour);
    QStringList const positional = parser.positionalArguments();
    if (parser.isSet(screenshot)) {
        if (positional.size() != 1)
            return usageError(QStringLiteral("--screenshot SCREEN needs one OUT.png (or a folder for \"all\")."));
        o.screenshot = parser.value(screenshot);
        if (o.screenshot.isEmpty())
            return usageError(QStringLiteral("--screenshot needs a SCREEN."));
        o.out = positional.front();
        if (parser.isSet(scale)) {
            bool ok = false;
            o.scale = parser.value(scale).toDouble(&ok);
            if (!ok || !(o.scale > 0))
                return usageError(QStringLiteral("--scale needs a number above 0."));
        }
    } else {
        if (positional.size() > 1)
            return usageError(QStringLiteral("One book at a time."));
        o.book = positional.value(0);
    }
    return o;
}

}

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail, which a save reports, rather
    // than end the app with the child's book in it.
    std::signal(SIGXFSZ, SIG_IGN);
    auto parsed = parseCommandLine(argc, argv);
    if (int const* rc = std::get_if<int>(&parsed))
        return *rc;
    Options const& options = std::get<Options>(parsed);
    bool const offscreen = !options.screenshot.isEmpty();
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setApplicationVersion(QStringLiteral(FABLEWICK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Fablewick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fablewick.fablewick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/AppIcon.svg")));
    AppSetup::init();

    if (offscreen)
        return screenshot(options.screenshot, options.out, options.scale);

    rt::Stage stage;
    auto app = Fablewick::create();
    stage.root()->addChild(app);
    rt::StageWindow window(stage);
    // The dialogs belong to the window and hold it while they are up; they
    // go before it.
    rt::FileDialogs::Installed dialogs(std::make_shared<rt::QtFileDialogs>(&window));
    // For the start-up measurement: when the first frame is on screen.
    if (qEnvironmentVariableIsSet("FABLEWICK_REPORT_FIRST_FRAME"))
        window.firstFramePainted.connect([] {
            std::fprintf(stderr, "first-frame-painted %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        });
    window.start(!options.windowed);
    if (options.tour)
        Tour::start(stage, *app, [] {
            std::printf("peak-rss-kb %ld\n", peakResidentKb());
            std::fflush(stdout);
            QApplication::quit();
        });
    else if (!options.book.isEmpty())
        app->readBookAt(options.book);
    return QApplication::exec();
}
