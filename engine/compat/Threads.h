#pragma once
// Whether this build can start threads. The browser build cannot (threads there need
// SharedArrayBuffer, which a page only gets when its server isolates it): what would run on a
// thread of its own runs on the main thread at the point it would have been waited for.

namespace engine::compat {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace engine::compat
