// SPDX-License-Identifier: MIT
#include "runtime/WorkerThreads.h"

#include "support/ChildProcess.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sched.h>

namespace {

TEST(WorkerThreadsTest, ACgroupQuotaGivesItsShareOfACpu)
{
    double const none = std::numeric_limits<double>::infinity();
    struct Case {
        char const* cpuMax;
        double cpus;
    } const cases[] = {
        { "3000 10000\n", 0.3 },
        { "150000 100000", 1.5 },
        { "max 100000\n", none },
        { "", none },
        { "0 100000", none },
        { "3000", none },
        { "a lot", none },
    };
    for (auto const& c : cases)
        EXPECT_DOUBLE_EQ(rt::cpusOfQuota(c.cpuMax), c.cpus) << c.cpuMax;
}

// A frame's worth of large fills: a gradient over the screen and a turned
// picture as big as it.
void paintLargeFills()
{
    QImage frame(1024, 600, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QImage picture(1024, 600, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(200, 40, 40, 180));
    QPainter p(&frame);
    QLinearGradient g(0, 0, 1024, 600);
    g.setColorAt(0, QColor(0, 0, 255, 120));
    g.setColorAt(1, QColor(0, 255, 0, 200));
    p.fillRect(frame.rect(), g);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(512, 300);
    p.rotate(15);
    p.drawImage(QPointF(-512, -300), picture);
}

// In a process of one CPU (or of several, as it is), whether the painting
// thread filled in place, and what the pool says of each thread.
bool const fills = ChildProcess::add("fills", [](QStringList const& args) -> std::string {
    if (args.value(0) == QStringLiteral("one-cpu")) {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0)
            return "no affinity";
        int first = 0;
        while (!CPU_ISSET(first, &set))
            ++first;
        CPU_ZERO(&set);
        CPU_SET(first, &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0)
            return "could not keep to one CPU";
    }
    std::string problems;
    bool const oneCpu = rt::usableCpus() <= 1;
    if (rt::fillInPlaceOnOneCpu() != oneCpu)
        problems += "fills in place with several CPUs, or not with one\n";
    auto* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()) != oneCpu)
        problems += "the pool counts the painting thread wrongly\n";
    paintLargeFills();
    if (oneCpu && rt::poolThreads() != 0)
        problems += "the fills went to the pool\n";
    if (!oneCpu && rt::poolThreads() == 0)
        problems += "the fills never reached the pool: the test shows nothing\n";
    // Every other thread gets Qt's own answer.
    QSemaphore done;
    bool poolSaysItsOwn = false;
    pool->start([&] {
        poolSaysItsOwn = QThreadPool::globalInstance()->contains(QThread::currentThread());
        done.release();
    });
    done.acquire();
    if (!poolSaysItsOwn)
        problems += "a pool thread is not the pool's\n";
    bool otherIsNot = true;
    std::unique_ptr<QThread> other(QThread::create([&] { otherIsNot = !QThreadPool::globalInstance()->contains(QThread::currentThread()); }));
    other->start();
    other->wait();
    if (!otherIsNot)
        problems += "a thread of its own counts as the pool's\n";
    return problems;
});

// Large fills go to Qt's thread pool only where the process has more than
// one CPU: with one, the painting thread fills in place.
TEST(WorkerThreadsTest, FillsAreInPlaceOnOneCpuAndSharedOnSeveral)
{
    EXPECT_EQ(ChildProcess::run("fills", { QStringLiteral("one-cpu") }), "");
    EXPECT_EQ(ChildProcess::run("fills", {}), "");
}

}
