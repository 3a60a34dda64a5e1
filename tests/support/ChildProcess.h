// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <functional>
#include <string>

// A piece of a test run in a process of its own: this test binary started
// afresh on a named entry, so that a fault can be made there alone (a size
// limit on the process, a disk mounted for it) without touching the tests
// around it. A fresh process rather than a fork, since a fork of a Qt app
// keeps none of its worker threads and may wait on them for ever.
namespace ChildProcess {

// What an entry says: empty when all went well, "skip: WHY" when the fault
// cannot be made on this machine, otherwise what went wrong.
using Entry = std::function<std::string(QStringList const& args)>;

// Registers an entry; for a namespace-scope initialiser.
bool add(char const* name, Entry entry);

// Runs entry `name` with `args` in a new process and gives back what it said,
// or why it could not be run. `environment` ("NAME=value" each) is set for
// the child on top of this process's own, for what Qt reads only as it
// starts (a screen's scale factor).
std::string run(char const* name, QStringList const& args, QStringList const& environment = {});

// Called by the test main once the application is made: runs the entry the
// environment asks for, if any, and then gives the exit code to end with.
bool runIfAsked(int& exitCode);

}
