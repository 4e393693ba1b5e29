#pragma once
// The OpenGL entry points of the drawing path, and the API it draws with: OpenGL 3.3 core
// through libepoxy on the desktop; OpenGL ES 3.0 (WebGL 2) in the browser build, where the few
// desktop names the offscreen path uses map onto ES ones (the browser has no offscreen path:
// engine/compat/Egl.h).

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>

#include <cstdio>

// The page's (web/library.js): the renderer the browser draws with, where it tells.
extern "C" const char* trackside_gl_renderer();

#define GL_SAMPLES_PASSED GL_ANY_SAMPLES_PASSED
inline void glGetQueryObjectui64v(GLuint query, GLenum name, GLuint64* value) {
    GLuint result = 0;
    glGetQueryObjectuiv(query, name, &result);
    *value = result;
}
#else
#include <epoxy/gl.h>
#endif

namespace engine::compat {

#if defined(__EMSCRIPTEN__)
inline constexpr bool kGlEs = true;
inline constexpr int kGlMajor = 3, kGlMinor = 0;
inline constexpr const char* kGlName = "OpenGL ES 3.0";
// Put before every shader's source (which starts after its #version line).
inline constexpr const char* kShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The current context's version as major * 10 + minor: "OpenGL ES 3.0 (WebGL 2.0)" is 30.
inline int glVersion() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    return text && std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) == 2 ? major * 10 + minor : 0;
}

// The renderer behind WebGL ("ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device ...") where the
// browser tells, not its "WebKit WebGL".
inline const char* glRendererName() {
    return trackside_gl_renderer();
}
#else
inline constexpr bool kGlEs = false;
inline constexpr int kGlMajor = 3, kGlMinor = 3;
inline constexpr const char* kGlName = "OpenGL 3.3";
inline constexpr const char* kShaderPreamble = "#version 330 core\n";

inline int glVersion() {
    return epoxy_gl_version();
}

inline const char* glRendererName() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}
#endif

}  // namespace engine::compat
