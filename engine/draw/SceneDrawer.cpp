/*
 * Draws one camera's view of a DrawList: meshes and rails first, then sprites, then 3D text. draw
 * sets up the view and light, and place puts each visible mesh or rail piece into a batch for its
 * mesh or, if it is see-through, into a separate list. drawBatches then draws both and empties
 * them. Instances pass through a single shared buffer that is refilled for each draw call. Rail
 * meshes and the sprite order are kept between frames and brought up to date only when their
 * inputs change.
 */
#include "engine/draw/SceneDrawer.h"

#include "engine/compat/Gl.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/draw/CameraMatrices.h"
#include "engine/draw/GlProgram.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/Meshes.h"
#include "engine/draw/QuadBatch.h"
#include "engine/draw/Shaders.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/Tint.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RailCurve.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// Locations 0 to 2 hold the mesh's position, normal and colour; a model matrix fills four, 3 to 6,
// which leaves 7 for the instance colour.
constexpr int kFirstInstanceAttribute = 3;
constexpr int kInstanceColorAttribute = 7;
constexpr std::size_t kQuad = static_cast<std::size_t>(MeshShape::Quad);
// Indices into shapes_ and batches_: the MeshShape values must stay below 4, the far meshes take 4
// and 5, and batches from 6 on belong to rail meshes.
constexpr std::size_t kFarSphere = 4, kFarCylinder = 5;
constexpr std::size_t kShapeBatches = 6;
// A sphere or cylinder whose radius is under this part of its distance shows a few pixels across
// (under 16 at 720 lines and 60 degrees) and is drawn with its far mesh.
constexpr float kFarRatio = 0.025f;

Vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Measured from the mesh's own origin, not its middle, because place centres the bounding sphere
// on the model's translation.
float radiusOf(const MeshData& data) {
    float radius = 0;
    for (const MeshVertex& v : data.vertices) radius = std::max(radius, glm::length(v.position));
    return radius;
}

// FNV-1a over the mesh's bytes: rail pieces of one shape make the same bytes.
std::uint64_t shapeHash(const MeshData& data) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const void* bytes, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(data.vertices.data(), data.vertices.size() * sizeof(MeshVertex));
    mix(data.indices.data(), data.indices.size() * sizeof(std::uint32_t));
    return h;
}

// The six planes of what a view-projection matrix sees, each (normal, offset) with the normal
// pointing inside and of unit length.
std::array<Vec4, 6> frustumOf(const Mat4& m) {
    const auto rowOf = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 row[4] = {rowOf(0), rowOf(1), rowOf(2), rowOf(3)};
    // In clip space a point is inside when -w <= x <= w, and likewise for y and z; x >= -w becomes
    // dot(row 3 + row 0, point) >= 0, which is the first plane.
    std::array<Vec4, 6> planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                  row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    // With unit normals the dot product in seen is a true distance that can be compared with a
    // radius.
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
    return planes;
}

bool seen(const std::array<Vec4, 6>& frustum, const Vec3& centre, float radius) {
    // Rejects a sphere only when it lies wholly outside one plane: with radius 1, a centre 0.5
    // outside gives -0.5, not below -1, and is kept. A sphere near a corner may be kept although
    // nothing of it shows.
    for (const Vec4& p : frustum)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

float largestScale(const Mat4& model) {
    // The longest of the three axis columns: scales of 1, 2 and 3 give 3, so a sphere grown by it
    // still covers a mesh scaled that way.
    return std::sqrt(
        std::max({glm::dot(Vec3(model[0]), Vec3(model[0])), glm::dot(Vec3(model[1]), Vec3(model[1])),
                  glm::dot(Vec3(model[2]), Vec3(model[2]))}));
}

}  // namespace

std::unique_ptr<SceneDrawer> SceneDrawer::create(std::string& error) {
    auto drawer = std::unique_ptr<SceneDrawer>(new SceneDrawer());
    drawer->lit_ = GlProgram::build("lit", shaders::litVertex, shaders::litFragment, error);
    if (!drawer->lit_) return nullptr;
    drawer->batchProgram_ = GlProgram::build("text", shaders::batchVertex, shaders::batchFragment, error);
    if (!drawer->batchProgram_) return nullptr;
    drawer->textBatch_ = std::make_unique<QuadBatch>(*drawer->batchProgram_);
    glGenBuffers(1, &drawer->instanceBuffer_);
    drawer->shapes_[static_cast<int>(MeshShape::Box)] = drawer->upload(boxMesh());
    drawer->shapes_[static_cast<int>(MeshShape::Cylinder)] = drawer->upload(cylinderMesh());
    drawer->shapes_[static_cast<int>(MeshShape::Sphere)] = drawer->upload(sphereMesh());
    drawer->shapes_[kQuad] = drawer->upload(quadMesh());
    drawer->shapes_[kFarSphere] = drawer->upload(sphereMesh(5, 8));
    drawer->shapes_[kFarCylinder] = drawer->upload(cylinderMesh(8));
    drawer->batches_.resize(kShapeBatches);
    drawer->batches_[kQuad].twoSided = true;
    return drawer;
}

SceneDrawer::~SceneDrawer() {
    for (GpuMesh& mesh : shapes_) release(mesh);
    for (RailMesh& rail : railMeshes_) release(rail.mesh);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Builds a vertex array that mixes two sources: the mesh's own buffer, read per vertex, and
// instanceBuffer_, read per instance, which must therefore exist already. Attribute pointers
// remember the buffer's name, not its contents, so drawInstanced can refill it without setting
// them again.
SceneDrawer::GpuMesh SceneDrawer::upload(const MeshData& data) {
    GpuMesh mesh;
    mesh.count = static_cast<int>(data.indices.size());
    mesh.radius = radiusOf(data);
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is part of the vertex array, so the array must be bound here, and
    // is unbound at the end so that later binds cannot change it.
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

int SceneDrawer::drawInstanced(const GpuMesh& mesh, const Instance* instances, std::size_t count) {
    if (count == 0 || mesh.count == 0) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the whole storage, so draws already issued keep the data they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), instances,
                 GL_STREAM_DRAW);
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    triangles_ += static_cast<long long>(mesh.count / 3) * static_cast<long long>(count);
    return 1;
}

// Returns the slot of the mesh with this shape and counts one more user; the data is uploaded only
// if no slot in use has the same hash.
std::size_t SceneDrawer::railMeshFor(const MeshData& data) {
    const std::uint64_t shape = shapeHash(data);
    // A freed slot still carries its old hash, though its mesh is gone, so only slots with users
    // may match.
    for (std::size_t i = 0; i < railMeshes_.size(); ++i)
        if (railMeshes_[i].users > 0 && railMeshes_[i].shape == shape) {
            ++railMeshes_[i].users;
            return i;
        }
    // A slot a shape no longer drawn left, else a new one with a batch of its own.
    std::size_t slot = 0;
    while (slot < railMeshes_.size() && railMeshes_[slot].users > 0) ++slot;
    if (slot == railMeshes_.size()) {
        railMeshes_.emplace_back();
        railMeshes_[slot].batch = batches_.size();
        batches_.emplace_back();
    }
    RailMesh& rail = railMeshes_[slot];
    rail.mesh = upload(data);
    rail.shape = shape;
    rail.users = 1;
    return slot;
}

// Brings the rail meshes in line with the list when its version changed, and rebuilds railOrder_,
// which draw reads by the same index as list.rails().
void SceneDrawer::syncRails(const DrawList& list) {
    if (railsVersion_ == list.railsVersion()) return;
    railsVersion_ = list.railsVersion();
    // By the list's own number for each piece: a piece made where a gone one was (a level loaded
    // again) is a new piece, with a mesh of its own shape.
    std::unordered_map<std::uint64_t, std::size_t> kept;
    for (const DrawList::Rail& rail : list.rails())
        if (const auto it = pieceMeshes_.find(rail.id); it != pieceMeshes_.end()) kept.insert(*it);
    // Pieces that went let go of their mesh; a mesh no piece uses is freed.
    for (const auto& [id, mesh] : pieceMeshes_)
        if (!kept.count(id) && --railMeshes_[mesh].users == 0) release(railMeshes_[mesh].mesh);
    // Users were counted down before new pieces look for a mesh, so slots freed above can be
    // reused below. Of two pieces sharing a mesh, losing one takes users from 2 to 1 and the mesh
    // stays.
    pieceMeshes_ = std::move(kept);
    railOrder_.clear();
    for (const DrawList::Rail& rail : list.rails()) {
        auto [it, made] = pieceMeshes_.try_emplace(rail.id, 0);
        if (made) it->second = railMeshFor(railMesh(*rail.curve));
        railOrder_.push_back(it->second);
    }
}

Color SceneDrawer::skyColor(const World& world, const Camera* camera) {
    const RenderSettings* settings = world.service<RenderSettings>();
    const Materials* materials = world.service<Materials>();
    if (settings && materials && !settings->skybox.empty())
        if (const Material* sky = materials->find(settings->skybox)) return sky->color;
    return camera ? camera->backgroundColor : Color{0, 0, 0, 1};
}

// The material's tint is worked out once per frame and shared; own is multiplied in afterwards, so
// sprites of different colours can use the same entry. frame_ moves on with every draw, so a
// changed material shows in the next one.
Vec4 SceneDrawer::colorOf(const Material* material, const Color& own, const Materials* swatches) {
    if (!material) return rgba(own);
    Shown& shown = shown_[material];
    if (shown.frame != frame_) {
        shown.frame = frame_;
        shown.color = rgba(tintOf(material, Color::white(), swatches));
    }
    return shown.color * rgba(own);
}

// Drops what lies outside the frustum, then files the copy under a batch, or in seeThrough_ if its
// alpha is below 1. frustum_ and eye_ must already be set for this draw.
void SceneDrawer::place(const GpuMesh& mesh, std::size_t batch, const Mat4& model, const Vec4& color) {
    const Vec3 centre(model[3]);
    const float radius = mesh.radius * largestScale(model);
    if (!seen(frustum_, centre, radius)) return;
    // The radius compared here is the scaled bounding radius. A sphere of diameter 1 has 0.5 and
    // takes the far mesh beyond 0.5 / 0.025 = 20 units; an unscaled cylinder has sqrt(0.25 + 1),
    // about 1.118, and takes it beyond about 44.7.
    const float distance = glm::distance(centre, eye_);
    if (batch == static_cast<std::size_t>(MeshShape::Sphere) && radius < distance * kFarRatio)
        batch = kFarSphere;
    if (batch == static_cast<std::size_t>(MeshShape::Cylinder) && radius < distance * kFarRatio)
        batch = kFarCylinder;
    Batch& b = batches_[batch];
    // The pointer is used later in the frame; it stays valid because railMeshes_ grows in
    // syncRails, which draw runs before placing anything.
    b.mesh = batch < kShapeBatches ? &shapes_[batch] : &mesh;
    // A negative determinant, as from a scale of -1 on one axis, reverses the winding of the
    // triangles.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    if (color.w < 1) {
        seeThrough_.push_back({distance, b.mesh, b.twoSided, mirrored, {model, color}});
        return;
    }
    b.copies[mirrored ? 1 : 0].push_back({distance, {model, color}});
}

void SceneDrawer::cullFor(bool twoSided, bool mirrored) {
    if (twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glFrontFace(mirrored ? GL_CW : GL_CCW);
}

int SceneDrawer::drawBatches() {
    int calls = 0;
    // Opaque copies replace what is behind them: no blending, which a software rasteriser would
    // pay for at every sample.
    glDisable(GL_BLEND);
    const auto byDistance = [](const Placed& a, const Placed& b) { return a.distance < b.distance; };
    for (Batch& batch : batches_)
        for (std::size_t mirrored = 0; mirrored < 2; ++mirrored) {
            auto& copies = batch.copies[mirrored];
            if (copies.empty()) continue;
            // Nearest first, so the depth test can reject fragments of copies behind before they
            // are shaded.
            std::sort(copies.begin(), copies.end(), byDistance);
            upload_.clear();
            for (const Placed& p : copies) upload_.push_back(p.instance);
            cullFor(batch.twoSided, mirrored == 1);
            calls += drawInstanced(*batch.mesh, upload_.data(), upload_.size());
            copies.clear();
        }
    // See-through copies over what they let show, the farthest first.
    glEnable(GL_BLEND);
    // Sorted across all meshes, so each is drawn alone: blending needs everything farther to be in
    // the picture already.
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const SeeThrough& a, const SeeThrough& b) { return a.distance > b.distance; });
    for (const SeeThrough& s : seeThrough_) {
        cullFor(s.twoSided, s.mirrored);
        calls += drawInstanced(*s.mesh, &s.instance, 1);
    }
    seeThrough_.clear();
    return calls;
}

// Lays out each text and adds its glyphs as quads already in world space, so all texts, whatever
// their transforms, go out in the one flush that draw makes.
void SceneDrawer::addTextMeshes(const DrawList& list, const GlyphAtlas& atlas) {
    if (!atlas.hasFont()) return;
    static thread_local std::vector<PlacedGlyph> placed;
    for (TextMesh* text : list.textMeshes()) {
        if (text->text.empty()) continue;
        // Object units per atlas pixel: characterSize 2 with a line height of 50 gives 0.04, so a
        // cell 25 pixels wide becomes 1 unit.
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
            // At a scale of 0.04, a cell starting at y = -25 with height 50 gives y0 = 1 on top
            // and y1 = -1 below.
            const float y0 = -p.position.y * scale, y1 = -(p.position.y + g.height) * scale;
            const Vec3 corners[4] = {Vec3(model * Vec4(x0, y1, 0, 1)), Vec3(model * Vec4(x1, y1, 0, 1)),
                                     Vec3(model * Vec4(x1, y0, 0, 1)), Vec3(model * Vec4(x0, y0, 0, 1))};
            // The corners start at the lower left, and v grows downwards, so the lower two take
            // uvMax.y.
            const Vec2 uvs[4] = {
                {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, g.uvMin};
            textBatch_->addQuad(corners, uvs, color);
        }
    }
}

// Keeps spriteOrder_ sorted by sortingOrder, with the place in the hierarchy settling ties: orders
// 2, 0, 0 become the two zeros in hierarchy order, then 2. The paths are gathered again only when
// the sprite list or the hierarchy changes.
void SceneDrawer::sortSprites(const DrawList& list) {
    const std::uint64_t hierarchy = GameObject::hierarchyVersion();
    bool unsorted = false;
    if (spritesVersion_ != list.spritesVersion() || spritesHierarchy_ != hierarchy) {
        spritesVersion_ = list.spritesVersion();
        spritesHierarchy_ = hierarchy;
        spriteOrder_.resize(list.sprites().size());
        for (std::size_t i = 0; i < spriteOrder_.size(); ++i) {
            SpriteEntry& entry = spriteOrder_[i];
            entry.sprite = list.sprites()[i];
            hierarchyPathOf(entry.sprite->gameObject(), entry.place);
        }
        unsorted = true;
    }
    // A new sortingOrder is not expected to move either version, so it is compared for every
    // sprite on each draw; one difference triggers the sort.
    for (SpriteEntry& entry : spriteOrder_)
        if (entry.order != entry.sprite->sortingOrder || unsorted) {
            entry.order = entry.sprite->sortingOrder;
            unsorted = true;
        }
    if (!unsorted) return;
    std::sort(spriteOrder_.begin(), spriteOrder_.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        return a.order != b.order ? a.order < b.order : a.place < b.place;
    });
}

int SceneDrawer::draw(World& world, const DrawList& list, const Camera& camera, const GlyphAtlas& atlas) {
    ++frame_;
    triangles_ = 0;
    syncRails(list);
    static const RenderSettings defaults;
    const RenderSettings* found = world.service<RenderSettings>();
    const RenderSettings& settings = found ? *found : defaults;
    const Mat4 view = viewMatrix(camera);
    const Mat4 viewProjection = projectionMatrix(camera) * view;
    frustum_ = frustumOf(viewProjection);
    eye_ = camera.transform().position();
    const Color sky = skyColor(world, &camera);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    // What shows through changes colour, never the picture's own opacity: a screenshot stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // sunDirection points the way the light travels and must not be zero: (0, -2, 0) gives (0, 1,
    // 0) towards the sun.
    const Vec3 toSun = -glm::normalize(settings.sunDirection);
    lit_->use();
    glUniformMatrix4fv(lit_->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(lit_->uniform("uToSun"), toSun.x, toSun.y, toSun.z);
    glUniform3f(lit_->uniform("uSunColor"), settings.sunColor.r, settings.sunColor.g, settings.sunColor.b);
    glUniform3f(lit_->uniform("uAmbient"), settings.ambientLight.r, settings.ambientLight.g,
                settings.ambientLight.b);
    glUniform3f(lit_->uniform("uEye"), eye_.x, eye_.y, eye_.z);
    glUniform3f(lit_->uniform("uFogColor"), sky.r, sky.g, sky.b);
    glUniform2f(lit_->uniform("uFogRange"), settings.fogStart, settings.fogEnd);

    const Materials* swatches = world.service<Materials>();
    for (MeshRenderer* mesh : list.meshes()) {
        const auto shape = static_cast<std::size_t>(mesh->shape);
        place(shapes_[shape], shape, mesh->transform().localToWorld(),
              colorOf(mesh->drawnMaterial(), Color::white(), swatches));
    }
    for (std::size_t i = 0; i < list.rails().size(); ++i) {
        const RailMesh& mesh = railMeshes_[railOrder_[i]];
        if (mesh.mesh.count > 0)
            place(mesh.mesh, mesh.batch, list.rails()[i].piece->transform().localToWorld(), Vec4(1));
    }
    // The view turns the scene's left-handed space into OpenGL's right-handed one, a mirror: what
    // winds counter-clockwise in the world winds clockwise on screen. Back faces of the closed
    // shapes and rails are never seen: culling them spares the rasteriser nearly half its
    // triangles. Quads are two-sided.
    const bool viewMirrors = glm::determinant(glm::mat3(view)) < 0;
    // After the swap, index 1 holds the copies whose outer faces wind clockwise on screen.
    if (viewMirrors)
        for (Batch& batch : batches_) std::swap(batch.copies[0], batch.copies[1]);
    // Two mirrors cancel: a mirrored copy in a mirroring view winds counter-clockwise again.
    for (SeeThrough& s : seeThrough_) s.mirrored = s.mirrored != viewMirrors;
    int calls = drawBatches();
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);

    // Sprites lie flat in their order, each over the last.
    sortSprites(list);
    sprites_.clear();
    for (const SpriteEntry& entry : spriteOrder_) {
        const SpriteRenderer* sprite = entry.sprite;
        if (sprite->color.a <= 0) continue;
        const Vec2 size = sprite->size;
        Mat4 model = sprite->transform().localToWorld() *
                     glm::scale(Mat4(1), Vec3(sprite->flipX ? -size.x : size.x, size.y, 1));
        sprites_.push_back({model, colorOf(sprite->drawnMaterial(), sprite->color, swatches)});
    }
    if (!sprites_.empty()) {
        // All sprites go out in one draw call; without the depth test later instances simply cover
        // earlier ones, whatever their z.
        glDisable(GL_DEPTH_TEST);
        calls += drawInstanced(shapes_[kQuad], sprites_.data(), sprites_.size());
        glEnable(GL_DEPTH_TEST);
    }
    glBindVertexArray(0);

    addTextMeshes(list, atlas);
    // Text is still hidden by nearer things, but writes no depth, so the clear parts of one
    // glyph's cell cannot hide another glyph.
    glDepthMask(GL_FALSE);
    calls += textBatch_->flush(viewProjection, atlas.texture());
    // Back on, because glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace engine
