// SPDX-License-Identifier: MIT
#include "runtime/Signal.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace rt;

namespace {

TEST(Signal, CallsHandlersInTheOrderTheyConnected)
{
    Connections connections;
    Signal<int> s;
    std::string log;
    // Appended piece by piece: GCC 12 warns falsely about "a" + std::string.
    connections += s.connect([&](int v) { log.append("a").append(std::to_string(v)); });
    connections += s.connect([&](int v) { log.append("b").append(std::to_string(v)); });
    s.emit(1);
    s.emit(2);
    EXPECT_EQ(log, "a1b1a2b2");
    EXPECT_EQ(s.size(), 2u);
}

TEST(Signal, ADisconnectedHandlerIsNotCalled)
{
    Signal<> s;
    int calls = 0;
    auto c = s.connect([&] { ++calls; });
    EXPECT_TRUE(c.isConnected());
    c.disconnect();
    c.disconnect(); // a stale handle does nothing
    s.emit();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(c.isConnected());
    EXPECT_TRUE(s.isEmpty());
}

TEST(Signal, DisconnectingDuringAnEmit)
{
    Connections connections;
    Signal<> s;
    std::string log;
    Connection self, later;
    connections += s.connect([&] { log += "a"; });
    self = s.connect([&] {
        log += "b";
        self.disconnect(); // itself, while it runs
        later.disconnect(); // one not yet called
    });
    later = s.connect([&] { log += "c"; });
    connections += s.connect([&] { log += "d"; });
    s.emit();
    s.emit();
    EXPECT_EQ(log, "abdad");
}

TEST(Signal, ConnectingDuringAnEmitWaitsForTheNext)
{
    Connections connections;
    Signal<> s;
    std::string log;
    bool once = false;
    connections += s.connect([&] {
        log += "a";
        if (!once) {
            once = true;
            connections += s.connect([&] { log += "n"; });
        }
    });
    s.emit();
    EXPECT_EQ(log, "a");
    s.emit();
    EXPECT_EQ(log, "aan");
}

TEST(Signal, DisconnectAllDuringAnEmitStopsIt)
{
    Connections connections;
    Signal<> s;
    std::string log;
    connections += s.connect([&] {
        log += "a";
        s.disconnectAll();
    });
    connections += s.connect([&] { log += "b"; });
    s.emit();
    s.emit();
    EXPECT_EQ(log, "a");
}

TEST(Signal, TheEmitterDestroyedByAHandler)
{
    Connections connections;
    // The owner of the signal dies in its first handler; the handlers after
    // it (whose captures may have died with it) are not called, and nothing
    // touches the freed signal.
    struct Owner {
        Signal<std::string const&> changed;
    };
    auto owner = std::make_unique<Owner>();
    std::string log;
    auto handle = owner->changed.connect([&](std::string const& v) {
        log += "first:" + v;
        owner.reset();
    });
    connections += owner->changed.connect([&](std::string const&) { log += " second"; });
    owner->changed.emit("x");
    EXPECT_EQ(log, "first:x");
    EXPECT_EQ(owner, nullptr);
    handle.disconnect(); // the signal is gone; the handle knows it
    EXPECT_FALSE(handle.isConnected());
}

TEST(Signal, AHandlerLivesUntilItReturnsEvenWhenDisconnected)
{
    Signal<> s;
    auto state = std::make_shared<int>(0);
    Connection c;
    c = s.connect([&c, state] {
        c.disconnect(); // drops the signal's copy of this handler
        *state += 1; // its captures are still alive
    });
    std::weak_ptr<int> watch = state;
    state.reset();
    s.emit();
    EXPECT_TRUE(watch.expired());
}

struct Owner : std::enable_shared_from_this<Owner> {
    int value = 0, calls = 0;
    Signal<int>* leaveOn = nullptr;
    std::shared_ptr<Owner>* holder = nullptr;
    void take(int v) { value = v, ++calls; }
    void poke() { ++calls; }
    void leave()
    {
        // Drops the last outside reference while the call runs.
        holder->reset();
        ++calls;
    }
};

TEST(Signal, AWeaklyBoundHandlerPassesOnWhatTheMethodTakesAndStopsWithItsOwner)
{
    Connections connections;
    auto owner = std::make_shared<Owner>();
    Signal<int> s;
    connections += s.connect(weakly(owner.get(), &Owner::take));
    connections += s.connect(weakly(owner.get(), &Owner::poke));
    connections += s.connect(weakly(owner.get(), [](Owner& o) { o.value += 100; }));
    s.emit(7);
    EXPECT_EQ(owner->value, 107);
    EXPECT_EQ(owner->calls, 2);
    std::weak_ptr<Owner> gone = owner;
    owner.reset();
    EXPECT_TRUE(gone.expired());
    s.emit(8); // nothing left to call, nothing crashes

    // The owner outlives a call that lets it go.
    auto leaving = std::make_shared<Owner>();
    leaving->holder = &leaving;
    Signal<> t;
    connections += t.connect(weakly(leaving.get(), &Owner::leave));
    std::weak_ptr<Owner> watch = leaving;
    t.emit();
    EXPECT_TRUE(watch.expired());
    t.emit();
}

TEST(Signal, AConnectionEndsWithItsHolder)
{
    Signal<int> s;
    int calls = 0;
    {
        Connection c = s.connect([&](int) { ++calls; });
        EXPECT_TRUE(c.isConnected());
        s.emit(1);
    }
    s.emit(2);
    EXPECT_EQ(calls, 1);
    Connection c = s.connect([&](int) { ++calls; });
    c = s.connect([&](int) { calls += 10; }); // the first ends here
    s.emit(3);
    EXPECT_EQ(calls, 11);
    Connection moved = std::move(c);
    EXPECT_FALSE(c.isConnected());
    EXPECT_TRUE(moved.isConnected());
    moved.disconnect();
    s.emit(4);
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(s.isEmpty());
}

TEST(Signal, ASetOfConnectionsEndsWithItsHolderOrWhenEmptied)
{
    Signal<> s;
    int calls = 0;
    {
        Connections set;
        set += s.connect([&] { ++calls; });
        set += s.connect([&] { calls += 10; });
        s.emit();
    }
    s.emit();
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(s.isEmpty());

    // Bindings whose signals have gone are let go of as the set grows.
    Connections set;
    for (int i = 0; i < 100; ++i) {
        Signal<> brief;
        set += brief.connect([] { });
    }
    EXPECT_LT(set.size(), 40u);
    set += s.connect([&] { calls += 100; });
    set.disconnectAll();
    s.emit();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(set.size(), 0u);
}

}
