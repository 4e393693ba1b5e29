#pragma once
// A panel that closes itself a while after it opens, counted in real time so it also closes while
// the game is paused.

#include "engine/core/Component.h"

namespace game {

class OffUnscalled : public engine::Component {
public:
    float delay = 3;

    void onEnable() override;

private:
    engine::Coroutine closeLater();
};

}  // namespace game
