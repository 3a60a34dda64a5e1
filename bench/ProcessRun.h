// SPDX-License-Identifier: MIT
// A whole process timed as a user waits for it, for the benchmarks of the
// command-line tool.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct ProcessRun {
    double ms { 0 };
    double peakMiB { 0 };
    bool ok { false };
};

// Runs a command to its end, its output thrown away: the wall time and its
// peak resident memory, and whether it exited with 0.
inline ProcessRun runProcess(std::vector<std::string> const& argv)
{
    std::vector<char*> args;
    for (auto const& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    auto const start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    ProcessRun r;
    if (posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ) == 0) {
        int status = 0;
        rusage usage {};
        if (wait4(pid, &status, 0, &usage) == pid) {
            r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
            r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&files);
    return r;
}
