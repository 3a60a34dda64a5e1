// SPDX-License-Identifier: MIT
#include "codec/XmlElement.h"

#include <atomic>
#include <cstdint>
#include <new>

// Under the address sanitizer, a run that is not in use is poisoned, so that
// a read of freed children is caught as a heap one would be.
#if defined(__SANITIZE_ADDRESS__)
#define CODEC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CODEC_ASAN 1
#endif
#endif

#if defined(CODEC_ASAN)
#include <sanitizer/asan_interface.h>
#define CODEC_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define CODEC_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define CODEC_POISON(p, n) ((void)(p), (void)(n))
#define CODEC_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace xml {

namespace {

constexpr std::size_t Align = 16;
constexpr std::size_t BlockBytes = 64 << 10;
// Vectors larger than this come from the heap even during a parse.
constexpr std::size_t LargestRun = 4 << 10;

// A block's head: how many runs in it are in use, the parse's hold on the
// block it is filling counted as one.
struct alignas(Align) Block {
    std::atomic<std::size_t> live { 1 };
};

// Before every run: the block it lies in, or nullptr for one from the heap.
struct alignas(Align) Head {
    Block* block;
};

// A few blocks given back are kept on their thread for the next parse, so
// that parsing one book after another does not hand the same memory back
// and forth with the heap.
struct Spares {
    static constexpr int Most = 16;
    void* blocks[Most];
    int count { 0 };
    // Trees that outlive their thread's spares (static ones, freed at
    // exit) give their blocks straight back.
    bool open { true };
    ~Spares()
    {
        open = false;
        while (count > 0)
            ::operator delete(blocks[--count]);
    }
};

thread_local Spares t_spares;

void release(Block* block) noexcept
{
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        CODEC_UNPOISON(block, BlockBytes);
        if (t_spares.open && t_spares.count < Spares::Most)
            t_spares.blocks[t_spares.count++] = block;
        else
            ::operator delete(static_cast<void*>(block));
    }
}

void* newBlock()
{
    if (t_spares.count > 0)
        return t_spares.blocks[--t_spares.count];
    return ::operator new(BlockBytes);
}

}

struct Region {
    Block* block { nullptr };
    char* next { nullptr };
    char* end { nullptr };

    void* take(std::size_t bytes)
    {
        std::size_t const need = sizeof(Head) + (bytes + Align - 1) / Align * Align;
        if (!block || static_cast<std::size_t>(end - next) < need) {
            if (block)
                release(block);
            char* memory = static_cast<char*>(newBlock());
            block = new (memory) Block;
            next = memory + sizeof(Block);
            end = memory + BlockBytes;
            CODEC_POISON(next, static_cast<std::size_t>(end - next));
        }
        CODEC_UNPOISON(next, need);
        auto* head = new (next) Head { block };
        next += need;
        block->live.fetch_add(1, std::memory_order_relaxed);
        return head + 1;
    }

    ~Region()
    {
        if (block)
            release(block);
    }
};

namespace {

thread_local Region* t_region = nullptr;

}

ChildrenRegion::ChildrenRegion()
    : m_outer(t_region)
    , m_region(new Region)
{
    t_region = m_region;
}

ChildrenRegion::~ChildrenRegion()
{
    t_region = m_outer;
    delete m_region;
}

void* detail::allocateChildren(std::size_t bytes)
{
    if (t_region && bytes <= LargestRun)
        return t_region->take(bytes);
    auto* head = new (::operator new(sizeof(Head) + bytes)) Head { nullptr };
    return head + 1;
}

void detail::freeChildren(void* p, std::size_t bytes) noexcept
{
    Head* head = static_cast<Head*>(p) - 1;
    if (Block* block = head->block) {
        CODEC_POISON(head, sizeof(Head) + bytes);
        release(block);
        return;
    }
    ::operator delete(static_cast<void*>(head));
}

}
