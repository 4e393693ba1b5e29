#pragma once
// A cheap anti-aliasing for software rasterisers: the frame is drawn once per pixel and a pass
// over the finished picture blends each pixel on a contrast edge with its neighbours along the
// edge (the usual fast approximate method: luma of the four neighbours, a blend along the edge's
// normal). On a CPU rasteriser this costs one pass over the picture, where 4x multisampling
// multiplies every depth test and colour write of the frame by four.

#include <memory>
#include <string>

namespace engine {

class GlProgram;

class EdgeFilter {
public:
    // Needs a current OpenGL context. Null, with error set to the shader log, if the shader fails.
    static std::unique_ptr<EdgeFilter> create(std::string& error);
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;
    ~EdgeFilter();

    // Draws the filtered picture of `texture` (width x height) into the whole of `framebuffer`.
    void apply(unsigned texture, int width, int height, unsigned framebuffer);

private:
    EdgeFilter() = default;
    std::unique_ptr<GlProgram> program_;
    unsigned vao_ = 0;
};

}  // namespace engine
