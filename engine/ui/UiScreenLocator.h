#pragma once
// Where objects show on screen, for scripts and bots: a UI rect's centre, else the object's
// position as the main camera sees it.

#include "engine/input/ScreenLocator.h"

namespace engine {

class World;

class UiScreenLocator final : public ScreenLocator {
public:
    explicit UiScreenLocator(World& world) : world_(world) {}
    std::optional<Vec2> screenPointOf(const GameObject& object) const override;

private:
    World& world_;
};

}  // namespace engine
