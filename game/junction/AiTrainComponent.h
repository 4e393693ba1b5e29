#pragma once
// On a junction train: registers the train with the level while it runs, so the level (and a bot
// watching it) knows every train on the layout; index is its place in the list when it came.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class AIEngine;

class AiTrainComponent : public engine::Component {
public:
    engine::Ref<AIEngine> Train;
    int index = 0;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
