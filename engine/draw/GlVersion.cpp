#include "engine/draw/GlVersion.h"

#include "engine/compat/Gl.h"

namespace engine {

bool hasGl33(std::string& why) {
    if (compat::glVersion() >= compat::kGlMajor * 10 + compat::kGlMinor) return true;
    why = std::string(compat::kGlName) + " is not available (this context offers " + glDescription() + ")";
    return false;
}

std::string glDescription() {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return "OpenGL " + text(GL_VERSION) + " " + text(GL_RENDERER);
}

bool isSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    const std::string renderer(name);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace engine
