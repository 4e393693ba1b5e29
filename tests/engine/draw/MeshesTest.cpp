// The generated shapes wind their triangles counter-clockwise seen from outside, so the drawing
// path can cull back faces without losing a face.

#include "engine/draw/Meshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/RailCurve.h"

using namespace engine;

namespace {

// A quarter circle of radius 10 in the x-z plane: turns, so the rails' sides change direction.
class QuarterCircle final : public RailCurve {
public:
    float curveLength() const override { return 10 * 1.5707963f; }
    Vec3 localPointAt(float distance) const override {
        const float a = distance / 10;
        return {10 - 10 * std::cos(a), 0, 10 * std::sin(a)};
    }
    Vec3 localTangentAt(float distance) const override {
        const float a = distance / 10;
        return {std::sin(a), 0, std::cos(a)};
    }
};

// Triangles whose face (by winding) points away from the normal their vertices carry.
int facesWoundInwards(const MeshData& mesh) {
    int wrong = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Degenerate triangles (a sphere's poles) have no side to be wrong on.
        if (glm::length(face) < 1e-7f) continue;
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++wrong;
    }
    return wrong;
}

TEST(Meshes, ClosedShapesAndRailsWindCounterClockwiseSeenFromOutside) {
    const QuarterCircle curve;
    const struct {
        std::string name;
        MeshData mesh;
    } cases[] = {{"box", boxMesh()},
                 {"cylinder", cylinderMesh()},
                 {"sphere", sphereMesh()},
                 {"rails", railMesh(curve)}};
    for (const auto& c : cases) {
        ASSERT_FALSE(c.mesh.indices.empty()) << c.name;
        EXPECT_EQ(facesWoundInwards(c.mesh), 0) << c.name;
    }
}

}  // namespace
