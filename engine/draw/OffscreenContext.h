#pragma once
// An OpenGL 3.3 core context with no display and no window: EGL on Mesa's surfaceless platform
// (the llvmpipe software rasteriser when there is no GPU). Draw into a RenderTarget.

#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
public:
    // Null, with why set to one line, when no such context can be made here.
    static std::unique_ptr<OffscreenContext> create(std::string& why);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    // "OpenGL 4.5 (Core Profile) Mesa ... llvmpipe"
    const std::string& description() const { return description_; }

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string description_;
};

}  // namespace engine
