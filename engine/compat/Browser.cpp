/*
 * Forwards both calls to functions the page supplies in an Emscripten build; elsewhere the bodies
 * are empty and return at once.
 */
#include "engine/compat/Browser.h"

#if defined(__EMSCRIPTEN__)
// Both are the page's (web/library.js, web/pre.js).
extern "C" void trackside_wait_for_frame();
extern "C" void trackside_persist_data();
#endif

namespace engine::compat {

void waitForBrowserFrame() {
#if defined(__EMSCRIPTEN__)
    trackside_wait_for_frame();
#endif
}

void persistDataFolder() {
#if defined(__EMSCRIPTEN__)
    trackside_persist_data();
#endif
}

}  // namespace engine::compat
