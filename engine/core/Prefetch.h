#pragma once
// Asks the processor to start loading an object's memory now. A walk over objects that lie all
// over the heap calls it for items a few places ahead, so each is in cache when the walk gets
// there; in a scene too large for the cache that wait was most of the walk.
//
// Always inlined, here and in the walks' helpers: GCC takes a function that only prefetches for
// one without effects, and drops its calls.

#include <cstddef>

namespace engine {

[[gnu::always_inline]] inline void prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t line = 64;
    const char* at = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += line) __builtin_prefetch(at + offset);
}

template <class T>
[[gnu::always_inline]] inline void prefetch(const T* object) {
    prefetch(object, sizeof(T));
}

}  // namespace engine
