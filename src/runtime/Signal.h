// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

}
