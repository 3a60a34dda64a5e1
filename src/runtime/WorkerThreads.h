// SPDX-License-Identifier: MIT
#pragma once

namespace rt {

// Ends the process's worker threads before it leaves main. Qt converts
// large images on its global thread pool, whose threads would otherwise be
// taken down by the exit handlers themselves, while the last of them run:
// the leak checker, which runs last of all, would find threads half gone.
// One lives in each main, for every way out of it.
class WorkerThreadsEnd {
public:
    WorkerThreadsEnd() = default;
    WorkerThreadsEnd(WorkerThreadsEnd const&) = delete;
    WorkerThreadsEnd& operator=(WorkerThreadsEnd const&) = delete;
    ~WorkerThreadsEnd();
};

}
