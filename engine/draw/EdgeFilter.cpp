#include "engine/draw/EdgeFilter.h"

#include "engine/compat/Gl.h"

#include "engine/draw/GlProgram.h"
#include "engine/draw/Shaders.h"

namespace engine {

std::unique_ptr<EdgeFilter> EdgeFilter::create(std::string& error) {
    auto filter = std::unique_ptr<EdgeFilter>(new EdgeFilter());
    filter->program_ = GlProgram::build("edge filter", shaders::edgeVertex, shaders::edgeFragment, error);
    if (!filter->program_) return nullptr;
    // The pass's one triangle is made from the vertex number alone; core OpenGL still wants a
    // vertex array bound to draw it.
    glGenVertexArrays(1, &filter->vao_);
    return filter;
}

EdgeFilter::~EdgeFilter() {
    glDeleteVertexArrays(1, &vao_);
}

void EdgeFilter::apply(unsigned texture, int width, int height, unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_->use();
    glUniform2f(program_->uniform("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
