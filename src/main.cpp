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
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <csignal>
#include <cstdio>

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

}

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail, which a save reports, rather
    // than end the app with the child's book in it.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool offscreen = args.contains(QStringLiteral("--screenshot"));
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setOrganizationName(QStringLiteral("Fablewick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/AppIcon.svg")));
    AppSetup::init();

    if (int i = args.indexOf(QStringLiteral("--screenshot")); i >= 0) {
        if (i + 2 >= args.size()) {
            std::fprintf(stderr, "usage: fablewick --screenshot SCREEN OUT.png [--scale N]\n       fablewick --screenshot all FOLDER [--scale N]\n");
            return 2;
        }
        double scale = 1;
        if (int s = args.indexOf(QStringLiteral("--scale")); s >= 0 && s + 1 < args.size())
            scale = args[s + 1].toDouble();
        return screenshot(args[i + 1], args[i + 2], scale > 0 ? scale : 1);
    }

    rt::Stage stage;
    auto app = Fablewick::create();
    stage.root()->addChild(app);
    rt::StageWindow window(stage);
    // The dialogs belong to the window and hold it while they are up.
    rt::FileDialogs::setInstance(std::make_shared<rt::QtFileDialogs>(&window));
    // For the start-up measurement: when the first frame is on screen.
    if (qEnvironmentVariableIsSet("FABLEWICK_REPORT_FIRST_FRAME"))
        window.firstFramePainted.connect([] {
            std::fprintf(stderr, "first-frame-painted %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        });
    window.start(!args.contains(QStringLiteral("--windowed")));
    if (args.contains(QStringLiteral("--tour")))
        Tour::start(stage, *app, [] {
            std::printf("peak-rss-kb %ld\n", peakResidentKb());
            std::fflush(stdout);
            QApplication::quit();
        });
    return QApplication::exec();
}
