#pragma once
// What every renderer shares: the material it is drawn with, by name. Switch a renderer off and on
// with setEnabled (scene data: "enabled"); each kind joins the world's DrawList while it is on.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"
#include "engine/core/SlotList.h"
#include "engine/core/Transient.h"

namespace engine {

class Material;

class Renderer : public Component {
public:
    // A name in the world's Materials; "" draws with the renderer's own colour only.
    std::string material;

    // The shared material (a change shows on every renderer naming it), or null without a name or
    // outside a world with Materials. A name nothing defined yet gets a plain white material.
    Material* sharedMaterial() const;
    // What the drawer draws with: the material of that name, or null when there is none (nothing
    // is made for a name nothing defined). Looked up again only after the name changed or a
    // material was added, not every frame.
    const Material* drawnMaterial() const;

    // The renderer's place in its DrawList.
    SlotList<Renderer>::Slot drawSlot;

    template <class T>
    static void describeFields(TypeBuilder<T>& t) {
        t.field("material", &Renderer::material);
    }

private:
    struct Resolved {
        std::string name;
        std::uint64_t version = 0;  // of the registry when looked up; 0: never
        const Material* material = nullptr;
    };
    mutable Transient<Resolved> resolved_;
};

}  // namespace engine
