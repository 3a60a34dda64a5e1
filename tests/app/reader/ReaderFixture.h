// SPDX-License-Identifier: MIT
#pragma once

#include "support/AppFixture.h"

#include "BookReader.h"
#include "PageEditor.h"

#include <QImage>
#include <vector>

// The app with a book read from a fixture for the reader: Read on the menu,
// the file chosen in the scripted dialog, then the reader's own controls.
class ReaderFixture : public AppFixture {
protected:
    static QString dataPath(QString const& file) { return QStringLiteral(FABLEWICK_TEST_DATA "/") + file; }

    // Read on the menu with `file` chosen; the reader, or null when the app
    // refused the book.
    std::shared_ptr<BookReader> read(QString const& file)
    {
        run.chooseFromMenu(QStringLiteral("read"), dataPath(file));
        return reader();
    }

    std::shared_ptr<BookReader> reader() const { return run.reader(); }

    // OPEN, then the whole opening clip: the page view of page 1.
    void open(BookReader& r)
    {
        click(r.openBtn());
        ticks(OpeningTicks);
    }

    // The clip starts on frame 1 and shows its last frame, 41, on this tick.
    static constexpr int OpeningTicks = 40;

    // A picture as the test found it: the object and its place.
    struct Placed {
        rt::DisplayObject const* object;
        QPointF at;
        bool operator==(Placed const&) const = default;
    };
    static std::vector<Placed> placesFrom(rt::Container const& c, int first)
    {
        std::vector<Placed> out;
        for (int i = first; i < c.numChildren(); ++i)
            out.push_back({ c.childAt(i).get(), c.childAt(i)->position() });
        return out;
    }

    static QStringList const& menu()
    {
        static QStringList const m { "MainBG", "CreateBtn", "LoadBtn", "ReadBtn", "InstructionsBtn", "AboutBtn" };
        return m;
    }
    static QStringList fullBGAndMenu()
    {
        QStringList out { "FullBG" };
        out << menu();
        return out;
    }

    // Rows of the stage image, inside `area`, where something darker than
    // light grey is drawn.
    std::vector<int> inkRows(QRectF const& area)
    {
        QImage img = stage.renderToImage(1.0);
        std::vector<int> rows;
        QRect r = area.toAlignedRect().intersected(img.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 90) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }
};
