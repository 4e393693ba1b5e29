#pragma once
// Coloured, textured triangles gathered on the CPU and drawn in one call: the UI, text and 3D text
// all draw through one of these with the glyph atlas bound.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GlProgram;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

class QuadBatch {
public:
    // Needs a current OpenGL context; the program must outlive the batch.
    explicit QuadBatch(const GlProgram& program);
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    // Corners in order around the quad; uv from uvMin (at corner 0's side) to uvMax.
    void addQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], const Vec4& color);
    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& uv, const Vec4& color);
    bool empty() const { return vertices_.empty(); }
    // Draws what was added with the atlas texture through matrix, then starts over. Returns the
    // number of draw calls made (0 or 1).
    int flush(const Mat4& matrix, unsigned atlasTexture);

private:
    const GlProgram& program_;
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<BatchVertex> vertices_;
};

}  // namespace engine
