// SPDX-License-Identifier: MIT
// A whole process timed as a user waits for it, for the benchmarks of the
// command-line tool.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct ProcessRun {
    double ms { 0 };
    double peakMiB { 0 };
    bool ok { false };
};

// Runs a command to its end, its output thrown away: the wall time and its
// peak resident memory, and whether it exited with 0.
//
// The peak is GNU time's, which starts the command from a small process of
// its own: a process spawned from this one counts this one's memory in its
// peak (the kernel keeps the larger of the two across the exec).
inline ProcessRun runProcess(std::vector<std::string> const& command)
{
    static bool const timed = ::access("/usr/bin/time", X_OK) == 0;
    char peakFile[] = "/tmp/fablewick-peak-XXXXXX";
    int const peakFd = timed ? ::mkstemp(peakFile) : -1;
    std::vector<std::string> argv;
    if (peakFd >= 0) {
        ::close(peakFd);
        argv = { "/usr/bin/time", "-q", "-f", "%M", "-o", peakFile };
    }
    argv.insert(argv.end(), command.begin(), command.end());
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
    if (peakFd >= 0) {
        if (std::FILE* f = std::fopen(peakFile, "r")) {
            long kib = 0;
            if (std::fscanf(f, "%ld", &kib) == 1)
                r.peakMiB = static_cast<double>(kib) / 1024;
            std::fclose(f);
        }
        ::unlink(peakFile);
    }
    return r;
}
