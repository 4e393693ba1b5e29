#pragma once
// The pointer's pick of scene objects through physics: the nearest 3D collider along the main
// camera's ray through the screen point, else the 2D collider at the point where that ray crosses
// the z = 0 plane (the point query's rule decides among several). A trigger volume is passed through
// unless its own object handles pointer presses, so the large zones along a track never swallow
// a tap meant for the switch inside them.
// It joins what the UI asks (ScenePicker) to what physics answers, above both, so neither module
// knows the other; the runner installs it beside UiInput.

#include "engine/ui/ScenePicker.h"

namespace engine {

class Camera;
class World;

class PhysicsPicker final : public ScenePicker {
public:
    // Installs the picker as the world's ScenePicker (or returns the one installed).
    static PhysicsPicker& install(World& world);
    explicit PhysicsPicker(World& world) : world_(world) {}
    std::optional<Hit> pick(const Vec2& screen) const override;

private:
    std::optional<Hit> pick3D(const Camera& camera, const Vec2& screen) const;
    std::optional<Hit> pick2D(const Camera& camera, const Vec2& screen) const;

    World& world_;
};

}  // namespace engine
