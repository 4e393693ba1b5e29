#pragma once
// EGL for the offscreen context (engine/draw/OffscreenContext.cpp): libepoxy's on the desktop. The
// browser has no display-less OpenGL: there the stand-ins below report no surfaceless platform,
// so --screenshot says it cannot draw offscreen instead of failing to link.

#if defined(__EMSCRIPTEN__)
#include <EGL/egl.h>
#include <EGL/eglext.h>

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

inline bool epoxy_has_egl_extension(EGLDisplay, const char*) {
    return false;
}
template <class NativeDisplay>
EGLDisplay eglGetPlatformDisplayEXT(EGLenum, NativeDisplay, const EGLint*) {
    return EGL_NO_DISPLAY;
}
#else
#include <epoxy/egl.h>
#endif
