/*
 * Builds vertex and index lists for a few solids and for track, with no graphics calls. Boxes,
 * quads and rails are put together from addQuad, directly or through addBox, while the cylinder
 * and sphere write their own vertices and indices. Normals are passed in rather than derived from
 * the corners, so corner order and normal have to be kept in agreement by hand.
 */
#include "engine/draw/Meshes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RailCurve.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Rail dimensions in metres: standard gauge, a rail head, sleepers every 0.65 m.
constexpr float kGauge = 1.435f;
constexpr float kRailWidth = 0.09f;
constexpr float kRailHeight = 0.16f;
constexpr float kSleeperLength = 2.5f;
constexpr float kSleeperWidth = 0.24f;
constexpr float kSleeperHeight = 0.1f;
constexpr float kSleeperSpacing = 0.65f;
// Curves are sampled at least this often so arcs look round.
constexpr float kRailStep = 0.5f;
const Vec3 kSteel{0.55f, 0.55f, 0.6f};
const Vec3 kWood{0.36f, 0.26f, 0.18f};

// Gives the quad four vertices of its own, so its normal and colour stay flat, and splits it along
// a-c. Indices start from the vertices already present, so quads can be appended to a mesh in
// progress.
void addQuad(MeshData& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal,
             const Vec3& color = Vec3(1)) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& p : {a, b, c, d}) mesh.vertices.push_back({p, normal, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// An oriented box: centre, half extents along the given unit axes.
void addBox(MeshData& mesh, const Vec3& centre, const Vec3 axes[3], const Vec3& half, const Vec3& color) {
    // The axes must form a right-handed set, or the faces wind inwards. Axis 0 at side -1 gives n
    // = -x, u along -y and v along +z, whose cross product is -x.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * side;
            // u x v points along n, so every face winds counter-clockwise seen from outside.
            const Vec3 u = axes[(axis + 1) % 3] * (half[(axis + 1) % 3] * side);
            const Vec3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
            const Vec3 c = centre + n * half[axis];
            addQuad(mesh, c - u - v, c + u - v, c + u + v, c - u + v, n, color);
        }
}

}  // namespace

MeshData boxMesh() {
    MeshData mesh;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    addBox(mesh, Vec3(0), axes, Vec3(0.5f), Vec3(1));
    return mesh;
}

MeshData cylinderMesh(int segments) {
    MeshData mesh;
    // Neighbouring segments repeat their shared edge with the same radial normals, so the side
    // still shades round. Each segment adds 10 vertices and 12 indices, 200 and 240 for 20
    // segments.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        const Vec3 p0{0.5f * std::cos(a0), 0, 0.5f * std::sin(a0)};
        const Vec3 p1{0.5f * std::cos(a1), 0, 0.5f * std::sin(a1)};
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({p0 + Vec3(0, -1, 0), glm::normalize(p0)});
        mesh.vertices.push_back({p1 + Vec3(0, -1, 0), glm::normalize(p1)});
        mesh.vertices.push_back({p1 + Vec3(0, 1, 0), glm::normalize(p1)});
        mesh.vertices.push_back({p0 + Vec3(0, 1, 0), glm::normalize(p0)});
        for (std::uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.indices.push_back(base + k);
        for (float y : {-1.0f, 1.0f}) {
            const auto cap = static_cast<std::uint32_t>(mesh.vertices.size());
            const Vec3 n{0, y, 0};
            mesh.vertices.push_back({Vec3(0, y, 0), n});
            mesh.vertices.push_back({p0 + n, n});
            mesh.vertices.push_back({p1 + n, n});
            // The angle runs from x towards z, clockwise seen from above: the top cap turns back.
            if (y > 0) {
                for (std::uint32_t k : {0u, 2u, 1u}) mesh.indices.push_back(cap + k);
            } else {
                for (std::uint32_t k : {0u, 1u, 2u}) mesh.indices.push_back(cap + k);
            }
        }
    }
    return mesh;
}

MeshData sphereMesh(int rings, int segments) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * r / rings;
        // The last column repeats the first column's position after a full turn, so a row has
        // segments + 1 vertices, and the index step below relies on that.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * kPi * s / segments;
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh.vertices.push_back({n * 0.5f, n});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s, b = a + row;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh.indices.push_back(i);
        }
    return mesh;
}

MeshData quadMesh() {
    MeshData mesh;
    // The corners run counter-clockwise seen from +z while the normal points to -z, so this shape
    // needs culling off.
    addQuad(mesh, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

MeshData railMesh(const RailCurve& curve) {
    MeshData mesh;
    const float length = curve.curveLength();
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0)) return mesh;
    const Vec3 up{0, 1, 0};
    // Horizontal, and along +x for a tangent along +z. A vertical tangent has no such direction,
    // so a fixed axis is used instead of normalising a zero vector.
    auto sideOf = [&](const Vec3& tangent) {
        const Vec3 side = glm::cross(up, tangent);
        return glm::length(side) > 1e-6f ? glm::normalize(side) : Vec3(1, 0, 0);
    };
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kRailStep)));
    for (float offset : {-kGauge / 2, kGauge / 2}) {
        for (int i = 0; i < steps; ++i) {
            // One piece's end distance is computed just like the next one's start, so the pieces
            // meet without a gap.
            const float d0 = length * i / steps, d1 = length * (i + 1) / steps;
            const Vec3 s0 = sideOf(curve.localTangentAt(d0)), s1 = sideOf(curve.localTangentAt(d1));
            const Vec3 c0 = curve.localPointAt(d0) + s0 * offset, c1 = curve.localPointAt(d1) + s1 * offset;
            const Vec3 w0 = s0 * (kRailWidth / 2), w1 = s1 * (kRailWidth / 2);
            const Vec3 h{0, kRailHeight, 0};
            addQuad(mesh, c0 - w0 + h, c1 - w1 + h, c1 + w1 + h, c0 + w0 + h, up, kSteel);
            addQuad(mesh, c0 + w0, c0 + w0 + h, c1 + w1 + h, c1 + w1, s0, kSteel);
            addQuad(mesh, c1 - w1, c1 - w1 + h, c0 - w0 + h, c0 - w0, -s0, kSteel);
        }
    }
    // Rounded down, then spread evenly: 10 m gives 15 sleepers 0.667 m apart, the first 0.333 m
    // in.
    const int sleepers = std::max(1, static_cast<int>(length / kSleeperSpacing));
    for (int i = 0; i < sleepers; ++i) {
        const float d = (i + 0.5f) * length / sleepers;
        const Vec3 tangent = glm::normalize(curve.localTangentAt(d));
        const Vec3 axes[3] = {sideOf(tangent), up, tangent};
        // Lowered by half its height, so the sleeper's top lies at the curve, where the rails
        // begin.
        addBox(mesh, curve.localPointAt(d) - Vec3(0, kSleeperHeight / 2, 0), axes,
               {kSleeperLength / 2, kSleeperHeight / 2, kSleeperWidth / 2}, kWood);
    }
    return mesh;
}

}  // namespace engine
