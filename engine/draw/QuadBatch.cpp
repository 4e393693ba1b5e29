/*
 * Gathers triangles in a CPU-side vector and sends them to the GPU in one draw. The add methods
 * only append vertices; flush uploads them, draws them and empties the list. Blending, depth
 * testing and the target framebuffer are left as the caller set them.
 */
#include "engine/draw/QuadBatch.h"

#include "engine/compat/Gl.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/draw/GlProgram.h"

namespace engine {

QuadBatch::QuadBatch(const GlProgram& program) : program_(program) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The vertex array records this buffer with each attribute pointer, so it must be bound before
    // they are set.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(4096);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::addQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], const Vec4& color) {
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to corner 2, so corners out
    // of order would fold the quad.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], color});
}

void QuadBatch::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& uv, const Vec4& color) {
    // One uv for all three corners samples the atlas at a single point, so the triangle gets one
    // flat colour.
    for (const Vec3* p : {&a, &b, &c}) vertices_.push_back({*p, uv, color});
}

int QuadBatch::flush(const Mat4& matrix, unsigned atlasTexture) {
    if (vertices_.empty()) return 0;
    program_.use();
    glUniformMatrix4fv(program_.uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(program_.uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Keeps the capacity, so later frames refill the list without allocating until they outgrow
    // it.
    vertices_.clear();
    return 1;
}

}  // namespace engine
