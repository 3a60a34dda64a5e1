// SPDX-License-Identifier: MIT
// fablewick-book: a companion on the command line for book files. A plain
// `info FILE [--mode cover|read]` is read here, through the book format
// alone: no GUI, no platform plugin and no fonts are started, as a script
// that asks a thousand books what they hold wants it. Every other command,
// the usage and every misuse go to the tool with the app inside
// (fablewick-book-app, beside this program or in its libexec folder),
// which says and does what it always has.
#include "tools/ToolOptions.h"
#include "codec/XmlReader.h"
#include "runtime/FileRead.h"
#include "runtime/Language.h"
#include "tools/info/BookInfo.h"

#include <QStringList>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

struct InfoRequest {
    QString file;
    QString mode;
};

// The request when it is a plain info, exactly as the other program would
// take it; anything else is that program's to answer.
std::optional<InfoRequest> plainInfo(int argc, char** argv)
{
    QStringList args { QStringLiteral("fablewick-book") };
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    ToolOptions const options;
    options.addTo(parser);
    if (args.size() == 1 || !parser.parse(args) || parser.isSet(options.help) || parser.isSet(options.version))
        return std::nullopt;
    QStringList const positional = parser.positionalArguments();
    if (positional.size() != 2 || positional[0] != QStringLiteral("info") || options.exportOptions(parser))
        return std::nullopt;
    // The last --mode counts, as it always has.
    QString const mode = parser.isSet(options.mode) ? parser.values(options.mode).constLast() : QStringLiteral("cover");
    if (mode != QStringLiteral("cover") && mode != QStringLiteral("read"))
        return std::nullopt;
    return InfoRequest { positional[1], mode };
}

int notABook(QString const& reason)
{
    std::fprintf(stderr, "%s\n", rt::Language::translate("Tool", "not a book: %1").arg(reason).toUtf8().constData());
    return 2;
}

int runInfo(InfoRequest const& request)
{
    // The reader's size limit first: a file past it is not even read. Only
    // a regular file is opened, so a FIFO or a device never holds the tool.
    xml::Limits const limits;
    rt::FileRead const file = rt::readFile(request.file, static_cast<qint64>(limits.maxBytes));
    if (!file.ok())
        return notABook(file.tooBig ? rt::Language::translate("Tool", "too big: %1 bytes, more than the limit of %2").arg(file.size).arg(limits.maxBytes)
                                    : rt::Language::translate("Tool", "cannot read %1: %2").arg(request.file, file.reason));
    QString refusal;
    auto const report = BookInfo::read(file.bytes, request.mode, &refusal);
    if (!report)
        return notABook(refusal);
    std::string const json = BookInfo::toJson(*report);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The tool with the app inside: beside this program in a build, in its
// libexec folder once installed.
std::string appTool()
{
    char self[PATH_MAX];
    ssize_t const n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/') + 1);
    std::string const beside = dir + "fablewick-book-app";
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return dir + FABLEWICK_LIBEXEC_TOOL;
}

}

int main(int argc, char** argv)
{
    if (auto request = plainInfo(argc, argv))
        return runInfo(*request);
    std::string const tool = appTool();
    ::execv(tool.c_str(), argv);
    std::fprintf(stderr, "fablewick-book: %s\n",
        rt::Language::translate("Tool", "cannot start %1: %2").arg(QString::fromStdString(tool), QString::fromLocal8Bit(std::strerror(errno))).toUtf8().constData());
    return 1;
}
