/*
 * Draws a world's 3D content in layers: instanced boxes, cylinders and spheres, then rails, quads,
 * sprites and text. create builds the programs and uploads the fixed shapes, and draw brings the
 * rail meshes in line with the cache before using them. Shapes and sprites share one instance
 * buffer that is refilled for each instanced call, while text is gathered in a batch and flushed
 * last. The order matters, because later layers depend on the depth and culling state the earlier
 * ones leave behind. An OpenGL context has to be current throughout, in the destructor too.
 */
#include "engine/draw/SceneDrawer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/draw/CameraMatrices.h"
#include "engine/draw/DrawCache.h"
#include "engine/draw/GlProgram.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/Meshes.h"
#include "engine/draw/QuadBatch.h"
#include "engine/draw/Shaders.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/Tint.h"
#include "engine/render/Camera.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RailCurve.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// Locations 0 to 2 are per vertex. A matrix takes four locations, here 3 to 6, which puts the
// colour at 7; the lit shader's inputs have to match.
constexpr int kFirstInstanceAttribute = 3;
constexpr int kInstanceColorAttribute = 7;

Vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

std::unique_ptr<SceneDrawer> SceneDrawer::create(std::string& error) {
    auto drawer = std::unique_ptr<SceneDrawer>(new SceneDrawer());
    drawer->lit_ = GlProgram::build("lit", shaders::litVertex, shaders::litFragment, error);
    if (!drawer->lit_) return nullptr;
    drawer->batchProgram_ = GlProgram::build("text", shaders::batchVertex, shaders::batchFragment, error);
    if (!drawer->batchProgram_) return nullptr;
    drawer->textBatch_ = std::make_unique<QuadBatch>(*drawer->batchProgram_);
    // Made before the shapes, because upload wires this buffer into each vertex array object.
    glGenBuffers(1, &drawer->instanceBuffer_);
    drawer->shapes_[static_cast<int>(MeshShape::Box)] = drawer->upload(boxMesh());
    drawer->shapes_[static_cast<int>(MeshShape::Cylinder)] = drawer->upload(cylinderMesh());
    drawer->shapes_[static_cast<int>(MeshShape::Sphere)] = drawer->upload(sphereMesh());
    drawer->shapes_[static_cast<int>(MeshShape::Quad)] = drawer->upload(quadMesh());
    return drawer;
}

SceneDrawer::~SceneDrawer() {
    for (GpuMesh& mesh : shapes_) release(mesh);
    for (auto& [component, mesh] : rails_) release(mesh);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Records the whole vertex layout in a vertex array object, so drawing needs just that one
// binding. A mesh without indices is accepted and gets a count of 0, which the drawing code skips.
SceneDrawer::GpuMesh SceneDrawer::upload(const MeshData& data) {
    GpuMesh mesh;
    mesh.count = static_cast<int>(data.indices.size());
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the vertex array object, so that object must be bound at
    // this point.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Per-instance model matrix (four columns) and colour, from the shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto instanceStride = static_cast<GLsizei>(sizeof(Instance));
    // Column 2 goes to location 5, 32 bytes into the matrix.
    for (int column = 0; column < 4; ++column) {
        const GLuint location = static_cast<GLuint>(kFirstInstanceAttribute + column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              reinterpret_cast<void*>(offsetof(Instance, model) + sizeof(Vec4) * column));
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(kInstanceColorAttribute);
    glVertexAttribPointer(kInstanceColorAttribute, 4, GL_FLOAT, GL_FALSE, instanceStride,
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(kInstanceColorAttribute, 1);
    glBindVertexArray(0);
    return mesh;
}

void SceneDrawer::release(GpuMesh& mesh) {
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
    glDeleteVertexArrays(1, &mesh.vao);
    mesh = {};
}

int SceneDrawer::drawInstanced(const GpuMesh& mesh, const std::vector<Instance>& instances) {
    if (instances.empty() || mesh.count == 0) return 0;
    // Refilling gives the buffer new contents without disturbing draws already issued, and the
    // vertex array objects still refer to it by name.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    return 1;
}

void SceneDrawer::syncRails(const DrawCache& cache) {
    // Rail meshes are built once per piece; pieces that went are let go.
    for (auto it = rails_.begin(); it != rails_.end();) {
        bool present = false;
        for (const RailItem& item : cache.rails) present = present || item.component == it->first;
        if (present) {
            ++it;
        } else {
            release(it->second);
            it = rails_.erase(it);
        }
    }
    // The component is the key, so a piece that already has a mesh keeps it and its curve is not
    // read again.
    for (const RailItem& item : cache.rails)
        if (!rails_.count(item.component)) rails_[item.component] = upload(railMesh(*item.curve));
}

// The named skybox material wins when it is found, then the camera's background, then opaque black
// when there is no camera. draw also uses the result as the fog colour.
Color SceneDrawer::skyColor(World& world, const Camera* camera) {
    const RenderSettings* settings = world.service<RenderSettings>();
    const Materials* materials = world.service<Materials>();
    if (settings && materials && !settings->skybox.empty())
        if (const Material* sky = materials->find(settings->skybox)) return sky->color;
    return camera ? camera->backgroundColor : Color{0, 0, 0, 1};
}

void SceneDrawer::addTextMeshes(const DrawCache& cache, const GlyphAtlas& atlas) {
    // Leaves the batch as it was, so without a font the flush in draw has nothing to send.
    if (!atlas.hasFont()) return;
    // Kept between calls for its capacity and cleared for each text.
    static thread_local std::vector<PlacedGlyph> placed;
    for (TextMesh* text : cache.textMeshes) {
        if (!text->isActiveAndEnabled() || text->text.empty()) continue;
        // Turns atlas units into object units so that a line is characterSize tall: 0.5 over a
        // line height of 50 gives 0.01 per unit.
        const float scale = text->characterSize / atlas.lineHeight();
        TextBox box;
        box.wrap = false;
        box.lineHeight = atlas.lineHeight();
        box.align = {0.5f, 0.5f};
        placed.clear();
        layoutText(
            decodeUtf8(text->text), box, [&](char32_t c) { return atlas.glyph(c).advance; }, placed);
        const Mat4 model = text->transform().localToWorld();
        const Vec4 color = rgba(text->color);
        for (const PlacedGlyph& p : placed) {
            const Glyph& g = atlas.glyph(p.character);
            // Box space is y-down around the centre; the object's +y is up and it faces -z.
            const float x0 = p.position.x * scale, x1 = (p.position.x + g.width) * scale;
            // A glyph at y = -10, 20 high, at scale 0.01 spans from y0 = 0.1 at its top to y1 =
            // -0.1 at its bottom. The corners start at the bottom, so they pair with uvMax.y
            // first.
            const float y0 = -p.position.y * scale, y1 = -(p.position.y + g.height) * scale;
            const Vec3 corners[4] = {Vec3(model * Vec4(x0, y1, 0, 1)), Vec3(model * Vec4(x1, y1, 0, 1)),
                                     Vec3(model * Vec4(x1, y0, 0, 1)), Vec3(model * Vec4(x0, y0, 0, 1))};
            const Vec2 uvs[4] = {
                {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, g.uvMin};
            // The corners are already in world space, so texts with different transforms share one
            // batch and one matrix.
            textBatch_->addQuad(corners, uvs, color);
        }
    }
}

int SceneDrawer::draw(World& world, DrawCache& cache, const Camera& camera, const GlyphAtlas& atlas) {
    syncRails(cache);
    static const RenderSettings defaults;
    const RenderSettings* found = world.service<RenderSettings>();
    const RenderSettings& settings = found ? *found : defaults;
    const Mat4 view = viewMatrix(camera);
    const Mat4 viewProjection = projectionMatrix(camera) * view;
    // The view turns the scene's left-handed space into OpenGL's right-handed one, a mirror: what
    // winds counter-clockwise in the world winds clockwise on screen. A mirrored model turns it back.
    const bool viewMirrors = glm::determinant(glm::mat3(view)) < 0;
    const auto setFrontFace = [viewMirrors](bool modelMirrors) {
        glFrontFace(viewMirrors != modelMirrors ? GL_CW : GL_CCW);
    };
    const Color sky = skyColor(world, &camera);
    const Vec3 eye = camera.transform().position();

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    lit_->use();
    glUniformMatrix4fv(lit_->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Negated, so sunDirection is taken as the way the light travels. It must not be zero, as a
    // zero vector cannot be normalised.
    const Vec3 toSun = -glm::normalize(settings.sunDirection);
    glUniform3f(lit_->uniform("uToSun"), toSun.x, toSun.y, toSun.z);
    glUniform3f(lit_->uniform("uSunColor"), settings.sunColor.r, settings.sunColor.g, settings.sunColor.b);
    glUniform3f(lit_->uniform("uAmbient"), settings.ambientLight.r, settings.ambientLight.g,
                settings.ambientLight.b);
    glUniform3f(lit_->uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(lit_->uniform("uFogColor"), sky.r, sky.g, sky.b);
    glUniform2f(lit_->uniform("uFogRange"), settings.fogStart, settings.fogEnd);

    const Materials* swatches = world.service<Materials>();
    int calls = 0;
    for (auto& list : instances_) list.clear();
    for (auto& list : mirroredInstances_) list.clear();
    for (MeshRenderer* mesh : cache.meshes) {
        if (!mesh->isActiveAndEnabled()) continue;
        const Mat4 model = mesh->transform().localToWorld();
        // A mirroring scale turns the winding over; those draw with the other front face.
        auto& lists = glm::determinant(glm::mat3(model)) < 0 ? mirroredInstances_ : instances_;
        lists[static_cast<int>(mesh->shape)].push_back(
            {model, rgba(tintOf(mesh->sharedMaterial(), Color::white(), swatches))});
    }
    // Back faces of the closed shapes and rails are never seen: culling them spares the rasteriser
    // (the software one most of all) nearly half its triangles. Quads are two-sided.
    const auto quad = static_cast<std::size_t>(MeshShape::Quad);
    glEnable(GL_CULL_FACE);
    // The front face is fixed for a whole draw call, so mirrored and plain instances of a shape
    // need separate calls.
    for (bool mirrored : {false, true}) {
        setFrontFace(mirrored);
        auto& lists = mirrored ? mirroredInstances_ : instances_;
        for (std::size_t shape = 0; shape < shapes_.size(); ++shape)
            if (shape != quad) calls += drawInstanced(shapes_[shape], lists[shape]);
    }

    for (const RailItem& item : cache.rails) {
        if (!item.component->isActiveAndEnabled()) continue;
        // syncRails has given every rail in the cache an entry, active or not. A piece whose curve
        // has no length has an empty mesh.
        const GpuMesh& mesh = rails_[item.component];
        if (mesh.count == 0) continue;
        glBindVertexArray(mesh.vao);
        // One piece, one draw: the instance attributes are set as constants.
        const Mat4 model = item.component->transform().localToWorld();
        for (int column = 0; column < 4; ++column) {
            // With its array off, an attribute takes one constant value for the whole draw. The
            // switch is stored in this rail's vertex array object, so the shapes keep their arrays
            // on.
            glDisableVertexAttribArray(static_cast<GLuint>(kFirstInstanceAttribute + column));
            glVertexAttrib4fv(static_cast<GLuint>(kFirstInstanceAttribute + column),
                              glm::value_ptr(model[column]));
        }
        glDisableVertexAttribArray(kInstanceColorAttribute);
        // White leaves the steel and wood vertex colours as they are.
        glVertexAttrib4f(kInstanceColorAttribute, 1, 1, 1, 1);
        setFrontFace(glm::determinant(glm::mat3(model)) < 0);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    // Nothing is culled here, so both lists show whichever way they wind.
    for (auto* lists : {&instances_, &mirroredInstances_})
        calls += drawInstanced(shapes_[quad], (*lists)[quad]);

    // Sprites lie flat in their order, each over the last.
    sprites_.clear();
    for (SpriteRenderer* sprite : cache.sprites) {
        if (!sprite->isActiveAndEnabled() || sprite->color.a <= 0) continue;
        const Vec2 size = sprite->size;
        // The quad is 1 x 1, so scaling by size gives the sprite its size. A negative x flips it
        // and reverses the winding, which changes nothing about its visibility with culling off.
        Mat4 model = sprite->transform().localToWorld() *
                     glm::scale(Mat4(1), Vec3(sprite->flipX ? -size.x : size.x, size.y, 1));
        sprites_.push_back({model, rgba(tintOf(sprite->sharedMaterial(), sprite->color, swatches))});
    }
    if (!sprites_.empty()) {
        // Instances are drawn in list order, so without the depth test a later sprite covers an
        // earlier one and whatever was drawn before. No depth is written either, so sprites do not
        // hide the text that follows.
        glDisable(GL_DEPTH_TEST);
        calls += drawInstanced(shapes_[static_cast<int>(MeshShape::Quad)], sprites_);
        glEnable(GL_DEPTH_TEST);
    }
    glBindVertexArray(0);

    addTextMeshes(cache, atlas);
    // Text is hidden by nearer meshes but writes no depth itself, so the clear parts of one
    // glyph's quad cannot cut into another glyph.
    glDepthMask(GL_FALSE);
    calls += textBatch_->flush(viewProjection, atlas.texture());
    // Switched back on, as clearing the depth buffer obeys the mask too.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace engine
