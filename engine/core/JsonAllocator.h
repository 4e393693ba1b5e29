#pragma once
// Where the engine's JSON documents keep their pieces. A scene file parses into tens of thousands
// of small blocks (a member, a string, a short array) that all go again when the scene is built:
// they are carved from slabs of one block size each, a block given back serves the next one
// asked for, and a slab whose blocks are all given back returns to the heap for whatever comes
// next (the scene's objects). Larger blocks come from the heap directly.
//
// A document is made, changed and freed on one thread: each thread has slabs of its own.

#include <cstddef>

namespace engine {

namespace jsonMemory {
void* take(std::size_t bytes);
void give(void* block, std::size_t bytes) noexcept;
}  // namespace jsonMemory

template <class T>
class JsonAllocator {
public:
    using value_type = T;

    JsonAllocator() noexcept = default;
    template <class U>
    JsonAllocator(const JsonAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= 16, "blocks are aligned to 16 bytes");
        return static_cast<T*>(jsonMemory::take(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { jsonMemory::give(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const JsonAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
