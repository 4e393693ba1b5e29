// A file that breaks each rule of cmake/CompatCheck.cmake once (tests/CMakeLists.txt runs the
// check on this folder and expects each to be named).
#include <EGL/egl.h>
#include <epoxy/gl.h>
#include <charconv>
#include <coroutine>
#include <string>

#if defined(__EMSCRIPTEN__)
int planted = 1;
#endif
