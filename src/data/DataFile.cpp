// SPDX-License-Identifier: MIT
// The app's data file: the art, the pictures and the fonts in one Qt
// resource that both programs share instead of each carrying its own copy.
// It is looked for in share/fablewick beside the program's folder and
// beside its parent and grandparent: /usr/bin/fablewick finds
// /usr/share/fablewick, as /usr/libexec/fablewick/fablewick-book-app does, and a
// program in the build tree (the app, the tool, the tests one folder
// down) finds the build tree's own. It is registered before main(), as a
// resource compiled in would be, so that nothing that reads ":/" needs to
// know where it came from. Mapped, not read: its fonts are used where
// they lie.
#include <QFileInfo>
#include <QResource>
#include <QString>
#include <cstdio>
#include <filesystem>

namespace {

struct DataFile {
    DataFile()
    {
        std::error_code error;
        std::filesystem::path const program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) {
            QString const folder = QString::fromStdString(program.parent_path().string());
            for (auto const& at : { QStringLiteral("/share/fablewick/fablewick.rcc"), QStringLiteral("/../share/fablewick/fablewick.rcc"),
                     QStringLiteral("/../../share/fablewick/fablewick.rcc") }) {
                QString const path = folder + at;
                if (QFileInfo(path).isFile() && QResource::registerResource(path))
                    return;
            }
        }
        // The program still runs, without its pictures and faces; the
        // reason says what to mend.
        std::fprintf(stderr, "fablewick: its data file share/fablewick/fablewick.rcc is missing beside %s: reinstall the package\n",
            error ? "the program" : program.parent_path().c_str());
    }
};

DataFile const dataFile;

}
