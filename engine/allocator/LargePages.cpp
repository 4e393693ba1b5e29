// Linked into every executable of a build that allocates through mimalloc (see
// trackside_allocator in cmake/Modules.cmake).
//
// The heap asks the system for large pages (transparent huge pages, where the system gives them
// only on request). A big scene's objects are reached through pointers all over its heap: the
// processor's address cache covers a few megabytes of it in 4 KB pages, and all of a scene of a
// hundred megabytes in 2 MB pages.

#include <mimalloc.h>

namespace {

// Before the static initialisers of the game, so their heap is in large pages too.
[[gnu::constructor(101)]] void useLargePages() {
    mi_option_enable(mi_option_large_os_pages);
}

}  // namespace
