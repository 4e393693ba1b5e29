#pragma once
// Draws the 3D scene through a camera: the primitives and rail pieces of the world's DrawList,
// each mesh's copies in one instanced call (rail pieces of the same shape share one mesh), then
// sprites and 3D text; lit by the sun with an ambient fill and faded into the sky by distance.
// What lies outside the camera's view is left out; opaque copies are drawn nearest first, so the
// depth test spares the rasteriser the pixels they hide, and see-through ones after them, farthest
// first. Spheres and cylinders far from the camera are drawn with fewer triangles.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/HierarchyOrder.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class DrawList;
class GlProgram;
class GlyphAtlas;
class Material;
class Materials;
class QuadBatch;
class SpriteRenderer;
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
    static Color skyColor(const World& world, const Camera* camera);
    // Into the bound framebuffer and viewport; returns the draw calls made.
    int draw(World& world, const DrawList& list, const Camera& camera, const GlyphAtlas& atlas);
    // The triangles the last draw sent to the rasteriser.
    long long triangles() const { return triangles_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vertices = 0, indices = 0;
        int count = 0;
        float radius = 0;  // of a sphere round the origin holding every vertex
    };
    struct Instance {
        Mat4 model;
        Vec4 color;
    };
    struct Placed {
        float distance;  // from the eye, to sort by
        Instance instance;
    };
    // The copies of one mesh in one frame; mirrored ones (negative scale) apart, as their winding
    // is turned over.
    struct Batch {
        const GpuMesh* mesh = nullptr;
        bool twoSided = false;
        std::array<std::vector<Placed>, 2> copies;  // [mirrored]
    };
    struct SeeThrough {
        float distance;
        const GpuMesh* mesh;
        bool twoSided, mirrored;
        Instance instance;
    };
    // A rail mesh and the pieces drawn with it.
    struct RailMesh {
        GpuMesh mesh;
        std::uint64_t shape = 0;  // a hash of its vertices and indices
        int users = 0;
        std::size_t batch = 0;
    };

    SceneDrawer() = default;
    GpuMesh upload(const MeshData& mesh);
    void release(GpuMesh& mesh);
    void syncRails(const DrawList& list);
    std::size_t railMeshFor(const MeshData& data);
    Vec4 colorOf(const Material* material, const Color& own, const Materials* swatches);
    void place(const GpuMesh& mesh, std::size_t batch, const Mat4& model, const Vec4& color);
    int drawBatches();
    void cullFor(bool twoSided, bool mirrored);
    int drawInstanced(const GpuMesh& mesh, const Instance* instances, std::size_t count);
    void addTextMeshes(const DrawList& list, const GlyphAtlas& atlas);
    void sortSprites(const DrawList& list);

    std::unique_ptr<GlProgram> lit_, batchProgram_;
    std::unique_ptr<QuadBatch> textBatch_;
    // The unit shapes (MeshShape order), then the far versions of the sphere and the cylinder.
    std::array<GpuMesh, 6> shapes_{};
    unsigned instanceBuffer_ = 0;
    // The shapes' batches first, then one per rail mesh.
    std::vector<Batch> batches_;
    std::vector<SeeThrough> seeThrough_;
    std::vector<Instance> upload_;
    std::vector<Instance> sprites_;
    // Sprites bottom first: by sorting order, then the hierarchy's order.
    struct SpriteEntry {
        SpriteRenderer* sprite;
        int order;
        HierarchyPath place;
    };
    std::vector<SpriteEntry> spriteOrder_;
    std::uint64_t spritesVersion_ = 0, spritesHierarchy_ = 0;
    std::vector<RailMesh> railMeshes_;
    // Each listed piece's rail mesh, by its number in the list, and in the list's order.
    std::unordered_map<std::uint64_t, std::size_t> pieceMeshes_;
    std::vector<std::size_t> railOrder_;
    std::uint64_t railsVersion_ = 0;
    // The colour each material shows, worked out once a frame however many renderers share it.
    struct Shown {
        std::uint64_t frame = 0;
        Vec4 color;
    };
    std::unordered_map<const Material*, Shown> shown_;
    std::uint64_t frame_ = 0;
    // This frame's view, for leaving out what it cannot see and sorting by distance.
    std::array<Vec4, 6> frustum_{};
    Vec3 eye_{0, 0, 0};
    long long triangles_ = 0;
};

}  // namespace engine
