#pragma once
// Inside a cut scene: holds the timeline for a moment (a title card), then lets it run on.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"

namespace engine {
class PlayableDirector;
}

namespace game {

class TimeLinePause : public engine::Component {
public:
    engine::Ref<engine::PlayableDirector> line;

    void onEnable() override;

private:
    engine::Coroutine hold();
};

}  // namespace game
