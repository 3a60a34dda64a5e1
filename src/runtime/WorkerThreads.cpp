// SPDX-License-Identifier: MIT
#include "runtime/WorkerThreads.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <dlfcn.h>
#include <limits>
#include <sched.h>
#include <thread>

namespace rt {

namespace {

// The thread that Qt's pool counts as its own, so that it fills in place.
std::atomic<QThread const*> inPlaceThread { nullptr };

}

int poolThreads()
{
    // Qt names the pool's threads so.
    int n = 0;
    QDir const tasks(QStringLiteral("/proc/self/task"));
    for (QString const& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        n += comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)");
    }
    return n;
}

WorkerThreadsEnd::~WorkerThreadsEnd()
{
    // The pool's wait ends its idle threads too; a thread that has said it
    // is done may still be leaving, so wait until the system no longer
    // lists it, for a moment at most. Other threads (a platform's event
    // reader) end with the application, as before.
    QThreadPool::globalInstance()->waitForDone();
    using namespace std::chrono_literals;
    auto const until = std::chrono::steady_clock::now() + 2s;
    while (poolThreads() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(2ms);
}

double cpusOfQuota(QByteArrayView cpuMax)
{
    auto const fields = cpuMax.trimmed().toByteArray().split(' ');
    bool quotaOk = false, periodOk = false;
    double const quota = fields.value(0).toDouble(&quotaOk);
    double const period = fields.value(1).toDouble(&periodOk);
    if (fields.size() != 2 || !quotaOk || !periodOk || quota <= 0 || period <= 0)
        return std::numeric_limits<double>::infinity();
    return quota / period;
}

double usableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    double cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : QThread::idealThreadCount();
    // Under cgroup v2, each level of the process's group may cap it.
    QFile groups(QStringLiteral("/proc/self/cgroup"));
    if (!groups.open(QIODevice::ReadOnly))
        return cpus;
    for (QByteArray const& line : groups.readAll().split('\n')) {
        if (!line.startsWith("0::"))
            continue;
        QString group = QString::fromUtf8(line.mid(3));
        while (group.startsWith(u'/')) {
            QFile max(QStringLiteral("/sys/fs/cgroup") + group + QStringLiteral("/cpu.max"));
            if (max.open(QIODevice::ReadOnly))
                cpus = std::min(cpus, cpusOfQuota(max.readAll()));
            if (group == QStringLiteral("/"))
                break;
            group.truncate(std::max<qsizetype>(1, group.lastIndexOf(u'/')));
        }
    }
    return cpus;
}

bool fillInPlaceOnOneCpu()
{
    if (usableCpus() > 1)
        return false;
    inPlaceThread = QThread::currentThread();
    return true;
}

}

// Qt's own answer, but for the thread that fills in place. Defined in the
// program, it is the one that Qt's libraries call; Qt's is found behind it.
bool QThreadPool::contains(QThread const* thread) const
{
    if (thread && thread == rt::inPlaceThread.load(std::memory_order_relaxed))
        return true;
    using Contains = bool (*)(QThreadPool const*, QThread const*);
    static Contains const qt = std::bit_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    // Not found: every thread fills in place, which is always safe.
    return qt ? qt(this, thread) : true;
}
