#pragma once
// The painting brush a level is authored with. A brush left in a level is removed when it loads.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TileBrush : public engine::Component {
public:
    engine::Vec2 brushSize{0, 0};
    int tileID = 0;
    engine::Ref<engine::SpriteRenderer> renderer2D;
    int column = 0;
    int row = 0;

    void UpdateBrush(const std::string& sprite);
};

}  // namespace game
