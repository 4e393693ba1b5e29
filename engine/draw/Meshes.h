#pragma once
// The shapes the engine draws, generated on the CPU: unit primitives matching MeshShape, and the
// rails and sleepers of a track piece swept along its curve. Every shape but the quad winds its
// triangles counter-clockwise seen from outside (OpenGL's front faces), so back faces can be culled;
// the quad is two-sided.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RailCurve;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    // Multiplied with the instance colour: white for the primitives, steel and wood for rails.
    Vec3 color{1, 1, 1};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// A 1 x 1 x 1 box centred on the origin.
MeshData boxMesh();
// Diameter 1, height 2 along y, centred on the origin.
MeshData cylinderMesh(int segments = 20);
// Diameter 1.
MeshData sphereMesh(int rings = 10, int segments = 20);
// 1 x 1 in the x-y plane, facing -z.
MeshData quadMesh();
// Two rails a standard gauge apart with sleepers under them, following the curve in its local space.
MeshData railMesh(const RailCurve& curve);

}  // namespace engine
