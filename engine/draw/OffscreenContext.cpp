/*
 * Makes an OpenGL 3.3 core context that needs neither a display server nor a window. create walks
 * the EGL steps in order: check the extension, open the display, choose a configuration, make the
 * context, make it current. A step that fails returns null, and whatever the half-built object
 * already holds is released by its destructor. On success the context is left current on the
 * calling thread, ready for GL calls there.
 */
#include "engine/draw/OffscreenContext.h"

#include "engine/compat/Egl.h"
#include "engine/compat/Gl.h"

#include "engine/draw/GlVersion.h"

namespace engine {

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string& why) {
    // Without a display this asks for client extensions, which can be read before any display is
    // opened.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        why =
            "no offscreen OpenGL: EGL has no surfaceless platform (install libegl-mesa0 and libgl1-mesa-dri)";
        return nullptr;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        why = "no offscreen OpenGL: the surfaceless EGL display cannot be opened";
        return nullptr;
    }
    auto context = std::unique_ptr<OffscreenContext>(new OffscreenContext());
    context->display_ = display;
    // Surfaceless displays offer no window configurations, which EGL asks for by default.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // OpenGL ES is EGL's default API, so desktop OpenGL is bound before the context is made;
    // eglChooseConfig can succeed with zero matches, hence the count check.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, configAttributes, &config, 1, &configs) ||
        configs < 1) {
        why = "no offscreen OpenGL: EGL offers no desktop OpenGL configuration";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext egl = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl == EGL_NO_CONTEXT) {
        why = "no offscreen OpenGL: EGL cannot make an OpenGL 3.3 core context";
        return nullptr;
    }
    // Stored before the steps that can still fail, so the destructor destroys it on those returns
    // too.
    context->context_ = egl;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl)) {
        why = "no offscreen OpenGL: the context cannot be made current without a surface";
        return nullptr;
    }
    if (!hasGl33(why)) return nullptr;
    context->description_ = glDescription();
    return context;
}

OffscreenContext::~OffscreenContext() {
    auto display = static_cast<EGLDisplay>(display_);
    if (!display) return;
    // A context that is still current is only marked for deletion, so it is let go first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised: terminating it unloads the driver, and the leak checker
    // could then no longer tell the driver's own allocations from ours.
}

}  // namespace engine
