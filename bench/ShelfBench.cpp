// SPDX-License-Identifier: MIT
// The shelf of a books folder.
//
//   OpenShelf/200     Read tapped with 200 books in the folder, never read
//                     before: the folder listed, every cover read, the shelf
//                     built and its first frame painted; must stay within
//                     150 ms. Beside it, in the same run, the reading of one
//                     book's cover (`oneCoverMs`), and the ratio of the two
//   OpenShelfSeen/200 the same once the covers are kept for the session
//   ScrollFrame/200   one frame of a drag over the shelf: the covers moved by
//                     a finger's step, the rows coming into view made, the
//                     view painted; must stay within a tick, 1/24 s. With
//                     the ratio to the reading of one cover
#include "BenchSupport.h"
#include "harness/HeadlessApp.h"
#include "save/BooksFolder.h"
#include "save/CoverPeek.h"
#include "shelf/Shelf.h"
#include "shelf/ShelfDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

char const* const colours[] = { "blue", "green", "pink", "red", "yellow", "rainbow" };

// A book as a child leaves it: a cover and a few pages of pictures.
QByteArray bookText(int n)
{
    QString out = QStringLiteral("<book>\n  <title>Story number %1 of the dragon</title>\n  <author>Child %1</author>\n  <color>%2</color>\n  <pages>\n")
                      .arg(n)
                      .arg(QString::fromLatin1(colours[n % 6]));
    for (int page = 1; page <= 6; ++page) {
        out += QStringLiteral("    <%1>\n      <Text>\n        <x>519</x>\n        <y>25</y>\n        <text>Once upon a time on page %1.</text>\n      </Text>\n").arg(page);
        for (int i = 0; i < 8; ++i)
            out += QStringLiteral("      <DogIcon>\n        <x>%1</x>\n        <y>200</y>\n        <scaleX>0.75</scaleX>\n        <scaleY>0.75</scaleY>\n        <rotation>0</rotation>\n      </DogIcon>\n").arg(i * 40);
        out += QStringLiteral("    </%1>\n").arg(page);
    }
    out += QStringLiteral("  </pages>\n</book>\n");
    return out.toUtf8();
}

void writeBook(QString const& path, int n)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bookText(n));
    f.close();
    timespec t[2] = { { 1'700'000'000 + n, 0 }, { 1'700'000'000 + n, 0 } };
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), t, 0);
}

// The app on the menu, with the shelf's dialogs and a folder of `books`
// books, and a folder of one beside it.
class Shelved {
public:
    explicit Shelved(int books)
    {
        for (int i = 0; i < books; ++i)
            writeBook(m_dir.filePath(QStringLiteral("book%1.xml").arg(i)), i);
        writeBook(m_one.filePath(QStringLiteral("one.xml")), 1);
        run.start();
        rt::FileDialogs::setInstance(std::make_shared<ShelfDialogs>(run.stage, run.dialogs));
        BooksFolder::setPath(m_dir.path());
        frame.fill(Qt::white);
        paint();
    }
    ~Shelved()
    {
        BooksFolder::setPath({});
        CoverPeek::forget();
    }

    // Read as a tap gives it, and the shelf's first frame.
    std::shared_ptr<Shelf> open()
    {
        run.app->readBtn()->clicked.emit(rt::PointerEvent { {}, run.app->readBtn(), 0 });
        paint();
        return shelf();
    }
    std::shared_ptr<Shelf> shelf() const
    {
        auto const& root = run.stage.root();
        return std::dynamic_pointer_cast<Shelf>(root->childAt(root->numChildren() - 1));
    }
    void close()
    {
        if (auto s = shelf())
            run.stage.root()->removeChild(s);
    }
    // One cover read from a folder of one, as the shelf reads each.
    double oneCoverMs()
    {
        CoverPeek::forget();
        auto t0 = Clock::now();
        auto books = CoverPeek::books(m_one.path());
        double const ms = msSince(t0);
        benchmark::DoNotOptimize(books.data());
        return ms;
    }
    void paint(QRectF area = QRectF(0, 0, rt::Stage::Width, rt::Stage::Height)) { paintLikeTheWindow(run.stage, frame, area); }

    HeadlessApp run;
    QImage frame { rt::Stage::Width, rt::Stage::Height, QImage::Format_ARGB32_Premultiplied };

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_one;
};

void OpenShelf(benchmark::State& state)
{
    Shelved s(static_cast<int>(state.range(0)));
    double open = 0, one = 0;
    std::size_t covers = 0;
    for (auto _ : state) {
        CoverPeek::forget();
        auto t0 = Clock::now();
        auto shelf = s.open();
        open += msSince(t0);
        covers = shelf ? shelf->covers().size() : 0;
        s.close();
        one += s.oneCoverMs();
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["openMs"] = open / n;
    state.counters["oneCoverMs"] = one / n;
    state.counters["ratio"] = one > 0 ? open / one : 0;
    state.counters["covers"] = static_cast<double>(covers);
}
BENCHMARK(OpenShelf)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void OpenShelfSeen(benchmark::State& state)
{
    Shelved s(static_cast<int>(state.range(0)));
    s.open();
    s.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.open().get());
        s.close();
    }
}
BENCHMARK(OpenShelfSeen)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void ScrollFrame(benchmark::State& state)
{
    Shelved s(static_cast<int>(state.range(0)));
    auto shelf = s.open();
    if (!shelf || shelf->maxScroll() <= 0) {
        state.SkipWithError("the shelf did not scroll");
        return;
    }
    double frames = 0, one = 0;
    double step = 12;
    for (auto _ : state) {
        if (shelf->scroll() + step > shelf->maxScroll() || shelf->scroll() + step < 0)
            step = -step;
        auto t0 = Clock::now();
        shelf->setScroll(shelf->scroll() + step);
        s.paint(s.run.stage.dirtyRect());
        frames += msSince(t0);
        state.PauseTiming();
        one += s.oneCoverMs();
        state.ResumeTiming();
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["frameMs"] = frames / n;
    state.counters["ratio"] = one > 0 ? frames / one : 0;
}
BENCHMARK(ScrollFrame)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}
