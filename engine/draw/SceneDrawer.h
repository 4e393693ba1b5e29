#pragma once
// Draws the 3D scene through a camera: instanced primitives, rail pieces, sprites and 3D text,
// lit by the sun with an ambient fill and faded into the sky by distance.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Component;
class DrawCache;
class GlProgram;
class GlyphAtlas;
class QuadBatch;
class World;
struct MeshData;

class SceneDrawer {
public:
    // Needs a current OpenGL context. Null, with error set to the shader log, if the shaders fail.
    static std::unique_ptr<SceneDrawer> create(std::string& error);
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;
    ~SceneDrawer();

    // The colour behind everything: the sky material's, else the camera's background.
    static Color skyColor(World& world, const Camera* camera);
    // Into the bound framebuffer and viewport; returns the draw calls made.
    int draw(World& world, DrawCache& cache, const Camera& camera, const GlyphAtlas& atlas);

private:
    struct GpuMesh {
        unsigned vao = 0, vertices = 0, indices = 0;
        int count = 0;
    };
    struct Instance {
        Mat4 model;
        Vec4 color;
    };
    SceneDrawer() = default;
    GpuMesh upload(const MeshData& mesh);
    void release(GpuMesh& mesh);
    int drawInstanced(const GpuMesh& mesh, const std::vector<Instance>& instances);
    void syncRails(const DrawCache& cache);
    void addTextMeshes(const DrawCache& cache, const GlyphAtlas& atlas);

    std::unique_ptr<GlProgram> lit_, batchProgram_;
    std::unique_ptr<QuadBatch> textBatch_;
    std::array<GpuMesh, 4> shapes_{};
    unsigned instanceBuffer_ = 0;
    // Per shape; mirrored ones (negative scale) apart, as their winding is turned over.
    std::array<std::vector<Instance>, 4> instances_, mirroredInstances_;
    std::vector<Instance> sprites_;
    std::unordered_map<const Component*, GpuMesh> rails_;
};

}  // namespace engine
