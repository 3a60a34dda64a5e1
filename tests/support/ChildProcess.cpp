// SPDX-License-Identifier: MIT
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <cstdio>

namespace ChildProcess {

namespace {

// The request reaches the child through its environment: run() sets both variables, and
// runIfAsked() reads them in the new process.
char const EntryVariable[] = "FABLEWICK_TEST_CHILD";
char const ArgsVariable[] = "FABLEWICK_TEST_CHILD_ARGS";
// What the entry said follows this on the child's output, which may also
// carry Qt's and the sanitizers' own lines.
QByteArray const Marker = "\n== child said ==\n";

// A local static is built on first use, so add() works from initialisers in other source files,
// whatever order they run in.
QMap<QString, Entry>& entries()
{
    static QMap<QString, Entry> all;
    return all;
}

}

bool add(char const* name, Entry entry)
{
    entries().insert(QString::fromLatin1(name), std::move(entry));
    return true;
}

std::string run(char const* name, QStringList const& args, QStringList const& environment)
{
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    // Only the first '=' splits: "A=b=c" sets A to "b=c".
    for (QString const& variable : environment)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    env.insert(QString::fromLatin1(EntryVariable), QString::fromLatin1(name));
    // A newline separates arguments, so none may contain one.
    env.insert(QString::fromLatin1(ArgsVariable), args.join(u'\n'));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Also false when the child could not be started.
    if (!child.waitForFinished(60'000)) {
        child.kill();
        child.waitForFinished();
        return "the child did not end";
    }
    QByteArray const out = child.readAllStandardOutput();
    qsizetype const at = out.lastIndexOf(Marker);
    // A missing marker counts as failure even with exit code 0, since the entry never finished.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || at < 0)
        return "the child ended with code " + std::to_string(child.exitCode()) + ": " + out.toStdString();
    return out.mid(at + Marker.size()).toStdString();
}

bool runIfAsked(int& exitCode)
{
    QByteArray const name = qgetenv(EntryVariable);
    if (name.isEmpty())
        return false;
    auto it = entries().constFind(QString::fromUtf8(name));
    if (it == entries().constEnd()) {
        std::fprintf(stderr, "no child entry \"%s\"\n", name.constData());
        exitCode = 3;
        return true;
    }
    // An empty argument list arrives as one empty string, not as an empty list.
    QStringList const args = qEnvironmentVariable(ArgsVariable).split(u'\n');
    std::string const said = (*it)(args);
    // Written only after the entry returns, so whatever it flushed to stdout stays ahead of the
    // marker, and run() cuts it off.
    std::fwrite(Marker.constData(), 1, static_cast<std::size_t>(Marker.size()), stdout);
    std::fwrite(said.data(), 1, said.size(), stdout);
    std::fflush(stdout);
    exitCode = 0;
    return true;
}

}
