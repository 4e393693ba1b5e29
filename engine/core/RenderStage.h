#pragma once
// The frame's last stage for a run that shows its world: a window draws each frame there, a
// screenshot its last one. Installed by the run, at SystemOrder::Drawing; headless runs have none.

#include <functional>
#include <utility>

#include "engine/core/System.h"

namespace engine {

class RenderStage final : public System {
public:
    explicit RenderStage(std::function<void()> draw) : draw_(std::move(draw)) {}
    void render() override { draw_(); }

private:
    std::function<void()> draw_;
};

}  // namespace engine
