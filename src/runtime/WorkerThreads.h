// SPDX-License-Identifier: MIT
#pragma once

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

}
