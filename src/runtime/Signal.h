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

public:
    // A handle to one connection; disconnecting a stale handle does nothing.
    class Connection {
    public:
        Connection() = default;
        void disconnect()
        {
            if (auto slots = m_slots.lock())
                Signal::erase(*slots, m_id);
            m_slots.reset();
        }
        bool isConnected() const
        {
            auto slots = m_slots.lock();
            if (!slots)
                return false;
            for (auto const& s : *slots)
                if (s.id == m_id)
                    return true;
            return false;
        }

    private:
        friend class Signal;
        Connection(std::weak_ptr<std::vector<Slot>> slots, std::uint64_t id)
            : m_slots(std::move(slots))
            , m_id(id)
        {
        }
        std::weak_ptr<std::vector<Slot>> m_slots;
        std::uint64_t m_id { 0 };
    };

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

    Connection connect(Handler handler)
    {
        auto id = ++m_nextId;
        // Most objects never hear most of their signals: the list is made
        // on the first connection.
        if (!m_slots)
            m_slots = std::make_shared<std::vector<Slot>>();
        m_slots->push_back({ id, std::make_shared<Handler>(std::move(handler)) });
        return Connection(m_slots, id);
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
    static bool contains(std::vector<Slot> const& slots, std::uint64_t id)
    {
        for (auto const& s : slots)
            if (s.id == id)
                return true;
        return false;
    }
    static void erase(std::vector<Slot>& slots, std::uint64_t id)
    {
        std::erase_if(slots, [id](Slot const& s) { return s.id == id; });
    }

    std::shared_ptr<std::vector<Slot>> m_slots;
    std::uint64_t m_nextId { 0 };
};

// A connection that ends when its holder does: disconnects when destroyed
// or given another connection. Move-only.
class ScopedConnection {
public:
    ScopedConnection() = default;
    template<typename C>
    ScopedConnection(C connection) // NOLINT: made from any signal's connection
        : m_disconnect(std::make_shared<Holder<C>>(std::move(connection)))
    {
    }
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            disconnect();
            m_disconnect = std::move(other.m_disconnect);
        }
        return *this;
    }
    ScopedConnection(ScopedConnection const&) = delete;
    ScopedConnection& operator=(ScopedConnection const&) = delete;
    ~ScopedConnection() { disconnect(); }

    void disconnect()
    {
        if (m_disconnect)
            m_disconnect->disconnect();
        m_disconnect.reset();
    }
    bool isConnected() const { return m_disconnect && m_disconnect->isConnected(); }

private:
    struct Base {
        virtual ~Base() = default;
        virtual void disconnect() = 0;
        virtual bool isConnected() const = 0;
    };
    template<typename C>
    struct Holder final : Base {
        explicit Holder(C c)
            : connection(std::move(c))
        {
        }
        void disconnect() override { connection.disconnect(); }
        bool isConnected() const override { return connection.isConnected(); }
        C connection;
    };
    std::shared_ptr<Base> m_disconnect;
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
