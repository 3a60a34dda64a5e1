// SPDX-License-Identifier: MIT
#include "AppSetup.h"
#include "Fablewick.h"
#include "harness/Screens.h"
#include "harness/Tour.h"
#include "keyboard/Keyboard.h"
#include "runtime/FileWrite.h"
#include "runtime/Language.h"
#include "runtime/MemoryUse.h"
#include "runtime/QtFileDialogs.h"
#include "runtime/QtSpeech.h"
#include "runtime/SessionEnd.h"
#include "runtime/Stage.h"
#include "runtime/StageWindow.h"
#include "runtime/WorkerThreads.h"
#include "save/BookFile.h"
#include "save/BooksFolder.h"
#include "save/SaveXML.h"
#include "sheet/SheetDialogs.h"
#include "shelf/ShelfDialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <variant>

namespace {

// With no session bus, the D-Bus library would launch one of its own for the
// accessibility bridge (autolaunch), and that daemon outlives the app. Point
// the library at where a session bus would be instead: if none is there, the
// bridge stays off and nothing is started.
void useOnlyARunningSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        runtimeDir = "/run/user/" + QByteArray::number(getuid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimeDir + "/bus");
}

// The window walks ask (SIGUSR1) and wait for "screen-settled N", the answer
// to their Nth request, instead of sleeping: it comes once nothing on the
// stage has changed for a few frames since the request, and nothing on it
// refuses presses (a screen just come up does, for its first moments).
volatile std::sig_atomic_t settledRequests = 0;
// The handler's note to the event loop that a request came: the watch
// sleeps between requests, as the app does at rest.
int settledPipe[2] = { -1, -1 };

bool anythingRefusesPresses(rt::DisplayObject const& object)
{
    if (!object.takesPresses())
        return true;
    if (auto const* container = dynamic_cast<rt::Container const*>(&object))
        for (auto const& child : container->children())
            if (child->isVisible() && anythingRefusesPresses(*child))
                return true;
    return false;
}

void reportSettledScreens(rt::Stage& stage)
{
    if (pipe2(settledPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    std::signal(SIGUSR1, [](int) {
        settledRequests = settledRequests + 1;
        char const note = 1;
        [[maybe_unused]] auto const written = write(settledPipe[1], &note, 1);
    });
    struct Watch {
        int seen = 0;
        int answered = 0;
        std::uint64_t changes = 0;
        std::int64_t changedAt = 0;
        std::int64_t requestedAt = 0;
    };
    auto watch = std::make_shared<Watch>();
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [&stage, watch, timer] {
        constexpr std::int64_t SteadyMs = 1000 * 3 / rt::Stage::FramesPerSecond;
        std::int64_t const now = stage.now();
        if (stage.changeCount() != watch->changes) {
            watch->changes = stage.changeCount();
            watch->changedAt = now;
        }
        int const requests = settledRequests;
        if (requests == watch->answered) {
            timer->stop();
            return;
        }
        // Input sent just before the request may still be on its way: the
        // steady frames count from the request.
        if (requests != watch->seen) {
            watch->seen = requests;
            watch->requestedAt = now;
        }
        if (now - std::max(watch->changedAt, watch->requestedAt) < SteadyMs || stage.isDirty()
            || anythingRefusesPresses(*stage.root()))
            return;
        watch->answered = requests;
        std::fprintf(stderr, "screen-settled %d\n", requests);
    });
    auto* notes = new QSocketNotifier(settledPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notes, &QSocketNotifier::activated, [timer] {
        char drained[64];
        while (read(settledPipe[0], drained, sizeof drained) > 0) { }
        if (!timer->isActive())
            timer->start(10);
    });
}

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

// The help's own lines, which Qt's catalogues do not have in every
// language: ours, installed after Qt's, answer for them.
[[maybe_unused]] char const* const helpWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

// The CODE of --lang CODE or --lang=CODE, before the parser (whose help is
// in that language) is made.
QString requestedLanguage(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        QByteArray const a(argv[i]);
        if ((a == "--lang" || a == "-lang") && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (a.startsWith("--lang="))
            return QString::fromLocal8Bit(a.mid(7));
        if (a == "--")
            break;
    }
    return {};
}

// What the command line asks for.
struct Options {
    QString screenshot;
    QString out;
    double scale { 1 };
    bool windowed { false };
    bool tour { false };
    QString book;
    QString books;
    Keyboard::Mode keyboard { Keyboard::Mode::Auto };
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
    // The help is in the language the app will speak.
    rt::Language::use(rt::Language::choose(requestedLanguage(argc, argv)));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Make picture storybooks, save them and read them back.\n"
                                                                          "With BOOK.xml, opens that book in the reader."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption const windowed(QStringLiteral("windowed"), QCoreApplication::translate("main", "Start in a window rather than full screen."));
    QCommandLineOption const screenshot(QStringLiteral("screenshot"),
        QCoreApplication::translate("main", "Draw SCREEN into OUT.png without a window and exit; \"all\" draws every screen into the folder OUT."),
        QStringLiteral("SCREEN"));
    QCommandLineOption const scale(QStringLiteral("scale"), QCoreApplication::translate("main", "With --screenshot: draw at N times 1024x600."), QStringLiteral("N"));
    QCommandLineOption const tour(QStringLiteral("tour"), QCoreApplication::translate("main", "Walk through every screen, print the peak memory used and exit."));
    QCommandLineOption const books(QStringLiteral("books"),
        QCoreApplication::translate("main", "Keep the books in DIR rather than in the documents folder."), QStringLiteral("DIR"));
    QCommandLineOption const lang(QStringLiteral("lang"),
        QCoreApplication::translate("main", "Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) "
                                            "rather than the system's."),
        QStringLiteral("CODE"));
    QCommandLineOption const keyboard(QStringLiteral("keyboard"),
        QCoreApplication::translate("main", "The app's own keyboard on the screen: \"on\", \"off\", or \"auto\" (the default): where the platform shows none "
                                            "and no key has been typed on a hardware keyboard."),
        QStringLiteral("on|off|auto"));
    parser.addOptions({ windowed, screenshot, scale, tour, books, lang, keyboard });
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
    parser.addPositionalArgument(QStringLiteral("BOOK.xml"), QCoreApplication::translate("main", "A book to read."), QStringLiteral("[BOOK.xml]"));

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
    o.books = parser.value(books);
    if (parser.isSet(keyboard)) {
        QString const mode = parser.value(keyboard);
        if (mode == QStringLiteral("on"))
            o.keyboard = Keyboard::Mode::On;
        else if (mode == QStringLiteral("off"))
            o.keyboard = Keyboard::Mode::Off;
        else if (mode != QStringLiteral("auto"))
            return usageError(QCoreApplication::translate("main", "--keyboard takes on, off or auto."));
    }
    QStringList const positional = parser.positionalArguments();
    if (parser.isSet(screenshot)) {
        if (positional.size() != 1)
            return usageError(QCoreApplication::translate("main", "--screenshot SCREEN needs one OUT.png (or a folder for \"all\")."));
        o.screenshot = parser.value(screenshot);
        if (o.screenshot.isEmpty())
            return usageError(QCoreApplication::translate("main", "--screenshot needs a SCREEN."));
        o.out = positional.front();
        if (parser.isSet(scale)) {
            bool ok = false;
            o.scale = parser.value(scale).toDouble(&ok);
            if (!ok || !(o.scale > 0))
                return usageError(QCoreApplication::translate("main", "--scale needs a number above 0."));
        }
    } else {
        if (positional.size() > 1)
            return usageError(QCoreApplication::translate("main", "One book at a time."));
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
    rt::MemoryUse::setUp();
    useOnlyARunningSessionBus();
    auto parsed = parseCommandLine(argc, argv);
    if (int const* rc = std::get_if<int>(&parsed))
        return *rc;
    Options const& options = std::get<Options>(parsed);
    bool const offscreen = !options.screenshot.isEmpty();
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication qapp(argc, argv);
    rt::WorkerThreadsEnd const threadsEnd;
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setApplicationVersion(QStringLiteral(FABLEWICK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Fablewick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fablewick.fablewick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/AppIcon.svg")));
    rt::Language::installInto();
    AppSetup::init();

    if (offscreen)
        return screenshot(options.screenshot, options.out, options.scale);

    BooksFolder::setPath(options.books);
    rt::Stage stage;
    auto app = Fablewick::create();
    stage.root()->addChild(app);
    auto keyboard = Keyboard::create(app, options.keyboard);
    stage.root()->addChild(keyboard);
    rt::StageWindow window(stage);
    // A book is opened from the shelf and saved through the sheet, the
    // platform's dialogs behind them; those belong to the window, hold it
    // while they are up, and go before it.
    rt::FileDialogs::Installed dialogs(std::make_shared<SheetDialogs>(std::make_shared<ShelfDialogs>(stage, std::make_shared<rt::QtFileDialogs>(&window)), stage));
    // The reader reads a page aloud at a tap where the platform has speech;
    // its engine is made at the first tap, and ends before the window.
    rt::Speech::Installed speech(std::make_shared<rt::QtSpeech>());
    SaveXML::tellRefusals = true;
    // Nothing lost on leaving: the book's changes are written first. A
    // close whose write fails keeps the window, with the message up; the
    // end of the session cannot wait, and says why on stderr.
    window.setCloseGuard([weak = std::weak_ptr<Fablewick>(app)] {
        QString const why = BookFile::saveBeforeLeaving();
        if (why.isEmpty())
            return true;
        if (auto main = weak.lock())
            main->saveFailed({ SaveFailure::Why::WriteFailed, why });
        return false;
    });
    rt::SessionEnd::watch([](int) {
        if (QString why = BookFile::saveBeforeLeaving(); !why.isEmpty())
            std::fprintf(stderr, "fablewick: your book could not be saved: %s\n", qPrintable(why));
    });
    // For the start-up measurement: when the first frame is on screen.
    rt::Connection firstFrameReport;
    if (qEnvironmentVariableIsSet("FABLEWICK_REPORT_FIRST_FRAME"))
        firstFrameReport = window.firstFramePainted.connect([] {
            std::fprintf(stderr, "first-frame-painted %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        });
    if (qEnvironmentVariableIsSet("FABLEWICK_REPORT_SETTLED"))
        reportSettledScreens(stage);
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
