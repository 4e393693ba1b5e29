#pragma once
// Draws one primitive shape, centred on its object and scaled by its transform.

#include "engine/core/FieldType.h"
#include "engine/render/Renderer.h"

namespace engine {

// Unit shapes: a 1 x 1 x 1 box, a cylinder of diameter 1 and height 2 along y, a sphere of
// diameter 1, a 1 x 1 quad facing -z.
enum class MeshShape { Box, Cylinder, Sphere, Quad };

inline EnumTable enumTable(MeshShape) {
    static const EnumEntry table[] = {{"Box", MeshShape::Box},
                                      {"Cylinder", MeshShape::Cylinder},
                                      {"Sphere", MeshShape::Sphere},
                                      {"Quad", MeshShape::Quad}};
    return table;
}

class MeshRenderer final : public Renderer {
public:
    MeshShape shape = MeshShape::Box;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
