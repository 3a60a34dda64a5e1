// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace xml {

namespace detail {
// Memory for children vectors: while a parse runs on this thread, taken in
// runs from blocks of the parse's own, each block given back whole once
// nothing in it is in use; otherwise from the heap. A book's tree is many
// thousands of small vectors, which then cost a pointer's bump to make and
// a count's decrement to free, rather than a heap search and a merge each.
void* allocateChildren(std::size_t bytes);
void freeChildren(void* p, std::size_t bytes) noexcept;
}

struct Region;

// While one lives, the children vectors made on this thread come from the
// blocks of a region of their own: for a scope that makes a large tree, as
// a parse does. Scopes nest; each ends the way it was entered.
class ChildrenRegion {
public:
    ChildrenRegion();
    ~ChildrenRegion();
    ChildrenRegion(ChildrenRegion const&) = delete;
    ChildrenRegion& operator=(ChildrenRegion const&) = delete;

private:
    Region* m_outer;
    Region* m_region;
};

// The allocator of an element's children; every one is like every other.
template <class T>
struct ChildAllocator {
    using value_type = T;

    ChildAllocator() = default;
    template <class U>
    ChildAllocator(ChildAllocator<U> const&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(detail::allocateChildren(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { detail::freeChildren(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(ChildAllocator const&, ChildAllocator<U> const&) noexcept
    {
        return true;
    }
};

// One element of a book file: its name, its own text and its children in
// document order. A book carries no attributes and no mixed content worth
// keeping, so this is the whole model. The reader hands out text already
// trimmed; the writer trims whatever it is given.
struct Element {
    using Children = std::vector<Element, ChildAllocator<Element>>;

    std::string name;
    std::string text;
    Children children;

    // nullptr when `i` is out of range, so that a lookup in a damaged book
    // can be checked instead of trusted.
    Element const* child(std::size_t i) const { return i < children.size() ? &children[i] : nullptr; }
    Element* child(std::size_t i) { return i < children.size() ? &children[i] : nullptr; }
    std::size_t numChildren() const { return children.size(); }

    friend bool operator==(Element const&, Element const&) = default;
};

}
