// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

// Binding a handler, the one way: a signal's connect() gives a Connection,
// and the binding lasts as long as that is held. Dropping it does not
// compile, so no handler is left bound by mistake, nor ended at once:
//
//     m_connections += button->clicked.connect(rt::weakly(this, &Screen::next));
//
// `m_connections` is the set that every display object owns; a binding that
// must end before its owner does gets a Connection member of its own
// (`m_clipWatch = clip->enterFrame.connect(...)`, later `m_clipWatch.disconnect()`).
// The handler is a member bound through weakly(), which does nothing once its
// object has gone. An owner that no shared pointer holds (the window) binds
// `this` under a set of its own, which ends with it.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept
        : m_slots(std::move(other.m_slots))
        , m_id(other.m_id)
        , m_ops(other.m_ops)
    {
        other.m_slots.reset();
    }
    // Ends the binding held before.
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            disconnect();
            m_slots = std::move(other.m_slots);
            m_id = other.m_id;
            m_ops = other.m_ops;
            other.m_slots.reset();
        }
        return *this;
    }
    Connection(Connection const&) = delete;
    Connection& operator=(Connection const&) = delete;
    ~Connection() { disconnect(); }

    // Disconnecting twice, or after the signal has gone, does nothing.
    void disconnect()
    {
        if (auto slots = m_slots.lock())
            m_ops->erase(slots.get(), m_id);
        m_slots.reset();
    }
    bool isConnected() const
    {
        auto slots = m_slots.lock();
        return slots && m_ops->contains(slots.get(), m_id);
    }

private:
    template<typename... Args>
    friend class Signal;
    // What a signal of any argument types does with one of its handlers.
    struct Ops {
        void (*erase)(void* slots, std::uint64_t id);
        bool (*contains)(void const* slots, std::uint64_t id);
    };
    Connection(std::weak_ptr<void> slots, std::uint64_t id, Ops const* ops)
        : m_slots(std::move(slots))
        , m_id(id)
        , m_ops(ops)
    {
    }
    std::weak_ptr<void> m_slots;
    std::uint64_t m_id { 0 };
    Ops const* m_ops { nullptr };
};

// The bindings that an object holds: each ends when the set does, or at
// disconnectAll().
class Connections {
public:
    Connections() = default;
    Connections(Connections const&) = delete;
    Connections& operator=(Connections const&) = delete;

    Connections& operator+=(Connection connection)
    {
        // A screen that rebuilds its buttons binds again and again: let go
        // of the bindings whose signals have gone, now and then.
        if (m_list.size() >= 2 * m_afterPrune + 16) {
            std::erase_if(m_list, [](Connection const& c) { return !c.isConnected(); });
            m_afterPrune = m_list.size();
        }
        m_list.push_back(std::move(connection));
        return *this;
    }
    void disconnectAll()
    {
        // NOTE: Ending a binding frees its handler, whose captures may
        // reach back here: the list is taken out first.
        auto list = std::move(m_list);
        m_list.clear();
        m_afterPrune = 0;
    }
    std::size_t size() const { return m_list.size(); }

private:
    std::vector<Connection> m_list;
    std::size_t m_afterPrune { 0 };
};

// A list of handlers that an object notifies. Connecting or disconnecting
// while the signal is being emitted is safe: a handler disconnected during an
// emit is not called afterwards, and one connected during it waits for the
// next emit.
template<typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    using Slots = std::vector<Slot>;

public:
    Signal() = default;
    // A handler may destroy the object that owns this signal while it is
    // being emitted; emptying the list here stops that emit before it calls
    // handlers whose captures died with the owner.
    ~Signal()
    {
        if (m_slots)
            m_slots->clear();
    }
    Signal(Signal const&) = delete;
    Signal& operator=(Signal const&) = delete;

    // The handler stays bound while the connection returned is held.
    [[nodiscard]] Connection connect(Handler handler)
    {
        auto id = ++m_nextId;
        // Most objects never hear most of their signals: the list is made
        // on the first connection.
        if (!m_slots)
            m_slots = std::make_shared<Slots>();
        m_slots->push_back({ id, std::make_shared<Handler>(std::move(handler)) });
        static constexpr Connection::Ops ops {
            [](void* slots, std::uint64_t id) { erase(*static_cast<Slots*>(slots), id); },
            [](void const* slots, std::uint64_t id) { return contains(*static_cast<Slots const*>(slots), id); },
        };
        return Connection(std::weak_ptr<void>(m_slots), id, &ops);
    }

    void disconnectAll()
    {
        if (m_slots)
            m_slots->clear();
    }
    bool isEmpty() const { return !m_slots || m_slots->empty(); }
    std::size_t size() const { return m_slots ? m_slots->size() : 0; }

    void emit(Args... args) const
    {
        // Handlers may connect, disconnect or destroy the emitter; walk a
        // snapshot and keep the slot list alive until we return. Nothing
        // below touches `this` once the first handler has run.
        if (isEmpty())
            return;
        auto slots = m_slots;
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> snapshot;
        snapshot.reserve(slots->size());
        for (auto const& s : *slots)
            snapshot.emplace_back(s.id, s.handler);
        for (auto const& [id, handler] : snapshot) {
            if (!contains(*slots, id))
                continue;
            (*handler)(args...);
        }
    }

private:
    static bool contains(Slots const& slots, std::uint64_t id)
    {
        for (auto const& s : slots)
            if (s.id == id)
                return true;
        return false;
    }
    static void erase(Slots& slots, std::uint64_t id)
    {
        std::erase_if(slots, [id](Slot const& s) { return s.id == id; });
    }

    std::shared_ptr<Slots> m_slots;
    std::uint64_t m_nextId { 0 };
};

namespace detail {
// How many arguments a member function takes.
template<typename F>
struct MemberArity;
template<typename R, typename C, typename... A>
struct MemberArity<R (C::*)(A...)> : std::integral_constant<std::size_t, sizeof...(A)> { };
template<typename R, typename C, typename... A>
struct MemberArity<R (C::*)(A...) const> : std::integral_constant<std::size_t, sizeof...(A)> { };
}

// A handler that calls `method` on `self` for as long as `self` lives, and
// does nothing once it has gone; `self` stays alive until the call returns,
// even if the call takes it out of the scene. The signal's arguments are
// passed on when the method takes them and dropped when it takes none. A
// callable taking `T&` may stand for the method, to bind arguments of its
// own. `self` must already be held by a shared pointer.
template<typename T, typename F>
auto weakly(T* self, F f)
{
    std::weak_ptr<T> weak = std::static_pointer_cast<T>(self->shared_from_this());
    if constexpr (!std::is_member_function_pointer_v<F>) {
        return [weak, f](auto&&...) {
            if (auto strong = weak.lock())
                f(*strong);
        };
    } else if constexpr (detail::MemberArity<F>::value == 0) {
        return [weak, f](auto&&...) {
            if (auto strong = weak.lock())
                (strong.get()->*f)();
        };
    } else {
        return [weak, f](auto&&... args) {
            if (auto strong = weak.lock())
                (strong.get()->*f)(std::forward<decltype(args)>(args)...);
        };
    }
}

}
