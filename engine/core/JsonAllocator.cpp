#include "engine/core/JsonAllocator.h"

#include <sanitizer/asan_interface.h>
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

namespace engine::jsonMemory {

namespace {

constexpr std::size_t kSlabBytes = 32 * 1024;  // well under the heap's threshold for a mapping of its own
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 8;  // blocks of 16, 32, ... 128 bytes

struct Pool;

// A slab's header, at its start; its blocks follow, with no header of their own.
struct Slab {
    Slab* prev;  // among its class's slabs with room
    Slab* next;
    void* given;   // blocks given back, each holding the next
    char* unused;  // blocks never handed out start here
    std::uint32_t live;
    std::uint32_t blockBytes;
    bool listed;
};
constexpr std::size_t kHeaderBytes = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

struct Pool {
    Slab* withRoom[kClasses] = {};
    // Every slab, by address: a block given back belongs to the last that starts at or below it.
    std::vector<Slab*> slabs;
    // The slab each class last gave a block back to: a document is freed in the order it was
    // made, so the next block is most often there too.
    Slab* lastGiven[kClasses] = {};

    bool idle() const {
        return std::all_of(slabs.begin(), slabs.end(), [](const Slab* s) { return s->live == 0; });
    }
    ~Pool() {
        for (Slab* s : slabs) {
            ASAN_UNPOISON_MEMORY_REGION(s, kSlabBytes);
            std::free(s);
        }
    }
};

thread_local Pool* current = nullptr;

// A thread that ends with no document alive takes its slabs with it. One whose documents outlive
// it (statics, at exit) leaves them: they may still give blocks back.
struct PoolOwner {
    ~PoolOwner() {
        if (current && current->idle()) {
            delete current;
            current = nullptr;
        }
    }
};
thread_local PoolOwner owner;

Pool& pool() {
    if (!current) {
        current = new Pool;
        static_cast<void>(&owner);  // its end is the thread's
    }
    return *current;
}

std::size_t classOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kGrain;
}

bool holds(const Slab* s, const void* block) {
    const auto* start = reinterpret_cast<const char*>(s);
    return s && std::less_equal<>()(start, block) && std::less<>()(block, start + kSlabBytes);
}

Slab* slabOf(Pool& p, void* block, std::size_t c) {
    if (holds(p.lastGiven[c], block)) return p.lastGiven[c];
    const auto after = std::upper_bound(p.slabs.begin(), p.slabs.end(), block,
                                        [](const void* b, const Slab* s) { return std::less<>()(b, s); });
    assert(after != p.slabs.begin() && "a JSON block given back on another thread than the one it came from");
    return p.lastGiven[c] = *(after - 1);
}

bool full(const Slab& s) {
    return !s.given &&
           reinterpret_cast<const char*>(&s) + kSlabBytes - s.unused < std::ptrdiff_t(s.blockBytes);
}

void list(Pool& p, Slab& s, std::size_t c) {
    s.prev = nullptr;
    s.next = p.withRoom[c];
    if (s.next) s.next->prev = &s;
    p.withRoom[c] = &s;
    s.listed = true;
}

void unlist(Pool& p, Slab& s, std::size_t c) {
    if (s.prev)
        s.prev->next = s.next;
    else
        p.withRoom[c] = s.next;
    if (s.next) s.next->prev = s.prev;
    s.prev = s.next = nullptr;
    s.listed = false;
}

Slab& newSlab(Pool& p, std::size_t c) {
    void* memory = std::malloc(kSlabBytes);
    if (!memory) throw std::bad_alloc();
    auto* s = new (memory) Slab{nullptr, nullptr,
                                nullptr, static_cast<char*>(memory) + kHeaderBytes,
                                0,       static_cast<std::uint32_t>((c + 1) * kGrain),
                                false};
    p.slabs.insert(std::upper_bound(p.slabs.begin(), p.slabs.end(), s, std::less<>()), s);
    list(p, *s, c);
    // The address sanitizer sees a block as in use only while it is handed out, as it would a
    // block of the heap (nothing without it).
    ASAN_POISON_MEMORY_REGION(s->unused, kSlabBytes - kHeaderBytes);
    return *s;
}

void freeSlab(Pool& p, Slab& s, std::size_t c) {
    unlist(p, s, c);
    if (p.lastGiven[c] == &s) p.lastGiven[c] = nullptr;
    p.slabs.erase(std::lower_bound(p.slabs.begin(), p.slabs.end(), &s, std::less<>()));
    ASAN_UNPOISON_MEMORY_REGION(&s, kSlabBytes);
    std::free(&s);
}

}  // namespace

void* take(std::size_t bytes) {
    const std::size_t c = classOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    Pool& p = pool();
    Slab& s = p.withRoom[c] ? *p.withRoom[c] : newSlab(p, c);
    void* block;
    if (s.given) {
        block = s.given;
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(void*));
        s.given = *static_cast<void**>(block);
    } else {
        block = s.unused;
        s.unused += s.blockBytes;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    ++s.live;
    if (full(s)) unlist(p, s, c);
    return block;
}

void give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t c = classOf(bytes);
    if (c >= kClasses) return ::operator delete(block);
    Pool& p = pool();
    Slab& s = *slabOf(p, block, c);
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(void*));
    *static_cast<void**>(block) = s.given;
    ASAN_POISON_MEMORY_REGION(block, s.blockBytes);
    s.given = block;
    --s.live;
    if (!s.listed) {
        list(p, s, c);
    } else if (s.live == 0 && (s.prev || s.next)) {
        // Empty, and not its class's only slab with room: back to the heap. The last one stays, so a
        // document made and freed over and over does not make a slab each time.
        freeSlab(p, s, c);
    }
}

}  // namespace engine::jsonMemory
