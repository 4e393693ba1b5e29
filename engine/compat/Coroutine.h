#pragma once
// C++20 coroutines under their standard names. The browser build's standard library (libc++ 13)
// has only the Coroutines TS's <experimental/coroutine>, which its compiler (clang 14) also
// accepts; its types are named here as std ones, so code writes std::coroutine_handle either way.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
