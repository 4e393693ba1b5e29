/*
 * Answers questions about the current context from the strings and version it reports, so a
 * context must be current before any of these calls.
 */
#include "engine/draw/GlVersion.h"

#include "engine/compat/Gl.h"

namespace engine {

bool hasGl33(std::string& why) {
    // Versions compare as major times ten plus minor: 3.3 becomes 33, so a 4.1 context (41)
    // passes.
    if (compat::glVersion() >= compat::kGlMajor * 10 + compat::kGlMinor) return true;
    why = std::string(compat::kGlName) + " is not available (this context offers " + glDescription() + ")";
    return false;
}

std::string glDescription() {
    auto text = [](const char* s) { return std::string(s ? s : "?"); };
    return "OpenGL " + text(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " " +
           text(compat::glRendererName());
}

bool isSoftwareRenderer() {
    const char* name = compat::glRendererName();
    if (!name) return false;
    const std::string renderer(name);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace engine
