// SPDX-License-Identifier: MIT
#include "runtime/WorkerThreads.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <chrono>
#include <thread>

namespace rt {

namespace {

// The pool's threads that the system still lists: Qt names them so.
bool poolThreadsLeft()
{
    QDir const tasks(QStringLiteral("/proc/self/task"));
    for (QString const& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            return true;
    }
    return false;
}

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
    while (poolThreadsLeft() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(2ms);
}

}
