#pragma once
// The pointing hands of the first-time tutorial. Configured in a level, it only marks the
// tutorial as seen; elsewhere it shows its hands until then.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class First_Time_Hand : public engine::Component {
public:
    bool Off_FT_InGamePlay = false;
    std::vector<engine::Ref<engine::GameObject>> Hand;

    void onEnable() override;
};

}  // namespace game
