#pragma once
// What every renderer shares: the material it is drawn with, by name. Switch a renderer off and on
// with setEnabled (scene data: "enabled").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"

namespace engine {

class Material;

class Renderer : public Component {
public:
    // A name in the world's Materials; "" draws with the renderer's own colour only.
    std::string material;

    // The shared material (a change shows on every renderer naming it), or null without a name or
    // outside a world with Materials.
    Material* sharedMaterial() const;

    void onEnable() override;
    void onDisable() override;

    template <class T>
    static void describeFields(TypeBuilder<T>& t) {
        t.field("material", &Renderer::material);
    }
};

}  // namespace engine
