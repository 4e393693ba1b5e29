#pragma once
// One offscreen renderer for a whole test or benchmark binary: making a context is slow, and
// frames measured side by side must be drawn in the same context and settings.

#include <memory>
#include <string>

#include "engine/draw/OffscreenRenderer.h"

namespace testsupport {

// Null, with why set, when there is no offscreen OpenGL here.
inline engine::OffscreenRenderer* sharedRenderer(std::string& why) {
    static std::string reason;
    static std::unique_ptr<engine::OffscreenRenderer> renderer = [] {
        std::string note;
        return engine::OffscreenRenderer::create(reason, note);
    }();
    why = reason;
    return renderer.get();
}

}  // namespace testsupport
