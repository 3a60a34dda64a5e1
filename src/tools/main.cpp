// SPDX-License-Identifier: MIT
// fablewick-book: a companion on the command line for book files. `info`
// reads a book with the app's own reader, on a main object that no window
// shows, and prints what the app would make of it as one JSON object;
// `export` renders a book to PDF or PNG.
#include "CoverCreator.h"
#include "Export.h"
#include "Fablewick.h"
#include "HeadlessBook.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "codec/NumberFormat.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"
#include "save/SaveXML.h"

#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

char const usage[] = "usage: fablewick-book info FILE [--mode cover|read]\n"
                     "       fablewick-book export FILE OUT.pdf\n"
                     "       fablewick-book export FILE DIR --png [--scale N]\n"
                     "       fablewick-book --help\n"
                     "\n"
                     "info   reads FILE as the app reads a book, for editing (cover, the\n"
                     "       default) or for the reader (read), and prints one JSON object:\n"
                     "       the cover fields, whether the book would open, every page with\n"
                     "       its items, and where the reading stopped if it did (at an item\n"
                     "       it does not know, or past one of a book's limits). A file that\n"
                     "       is not a book prints \"not a book: REASON\" and exits with 2.\n"
                     "export renders FILE's cover and pages to a PDF or to PNG files.\n";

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
    void key(char const* k)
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
    j.raw("{");
    if (auto const* t = dynamic_cast<Text const*>(&item)) {
        j.key("kind");
        j.string(t->iconName());
        j.raw(", ");
        j.key("x");
        j.number(t->x());
        j.raw(", ");
        j.key("y");
        j.number(t->y());
        j.raw(", ");
        j.key("text");
        j.string(t->text());
        j.raw("}");
        return;
    }
    j.key("kind");
    // A picture item in the editor goes by its iconName, a read-only
    // picture by its picture, the name of its art.
    if (auto const* p = dynamic_cast<PictureIcon const*>(&item))
        j.string(p->iconName());
    else
        j.string(item.name());
    struct Field {
        char const* name;
        double value;
    };
    Field const fields[] = {
        { "x", item.x() }, { "y", item.y() }, { "scaleX", item.scaleX() }, { "scaleY", item.scaleY() }, { "rotation", item.rotation() }
    };
    for (auto const& f : fields) {
        j.raw(", ");
        j.key(f.name);
        j.number(f.value);
    }
    j.raw("}");
}

int notABook(QString const& reason)
{
    std::fprintf(stderr, "not a book: %s\n", reason.toUtf8().constData());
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
            j.string(SaveXML::limitText(stop->limit));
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
    // No tick ever comes to refine a quick first view: every paint is final.
    rt::Art::setDeferRendering(false);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty() || args[0] == QStringLiteral("--help") || args[0] == QStringLiteral("-h")) {
        std::fputs(usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 1 : 0;
    }
    // Nothing here opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fablewick-book"));

    QString const command = args.takeFirst();
    if (command == QStringLiteral("export"))
        return runExport(args);
    if (command == QStringLiteral("info")) {
        QString file;
        QString mode = QStringLiteral("cover");
        for (int i = 0; i < args.size(); ++i) {
            if (args[i] == QStringLiteral("--mode") && i + 1 < args.size()) {
                mode = args[++i];
            } else if (args[i].startsWith(QStringLiteral("--mode="))) {
                mode = args[i].mid(7);
            } else if (file.isEmpty() && !args[i].startsWith(QStringLiteral("--"))) {
                file = args[i];
            } else {
                file.clear();
                break;
            }
        }
        if (file.isEmpty() || (mode != QStringLiteral("cover") && mode != QStringLiteral("read"))) {
            std::fputs(usage, stderr);
            return 1;
        }
        int const rc = runInfo(file, mode);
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
    std::fputs(usage, stderr);
    return 1;
}
