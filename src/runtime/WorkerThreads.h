// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

namespace rt {

// Ends the process's worker threads before it leaves main. Qt converts
// large images on its global thread pool, whose idle threads would
// otherwise be taken down by the exit handlers themselves, in whatever
// order they run; ended here, every way out of main leaves with this one
// thread alone. One lives in each main.
class WorkerThreadsEnd {
public:
    WorkerThreadsEnd() = default;
    WorkerThreadsEnd(WorkerThreadsEnd const&) = delete;
    WorkerThreadsEnd& operator=(WorkerThreadsEnd const&) = delete;
    ~WorkerThreadsEnd();
};

// The threads of Qt's global pool that the system still lists: those
// that have ended but not yet left count too.
int poolThreads();

// The CPUs that the process may keep busy at once: those it may run on,
// fewer where its cgroup's CPU quota allows less.
double usableCpus();
// The CPUs that a cgroup's cpu.max ("3000 10000", "max 100000") allows;
// infinity where it sets no quota or cannot be read.
double cpusOfQuota(QByteArrayView cpuMax);

// Qt's raster engine hands a large fill to its global thread pool in
// slices and waits for them, unless the painting thread is one of the
// pool's own. With one CPU or less to run on (a single core, a quota under
// one), the handing over is all cost: two thread switches a slice, about a
// third of each frame on a slow tablet. Called on the thread that paints,
// this has that thread fill in place wherever the process has at most one
// CPU, and returns whether it does.
bool fillInPlaceOnOneCpu();

}
