#pragma once
// A balance label: shows "coins" when shown and every second of real time while it stays up.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"

namespace engine {
class Text;
}

namespace game {

class ShowScore : public engine::Component {
public:
    engine::Ref<engine::Text> scoreTxt;

    void onEnable() override;

private:
    engine::Coroutine keepShowing();
};

}  // namespace game
