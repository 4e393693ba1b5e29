#pragma once
// A tappable junction signal: each tap turns it red or green; while it is red, its stop zone
// (AiTrainStop) holds the trains in front of it. It is green whenever it comes on. Its lights are
// the trackside signal's.

#include "game/rail/Signal.h"

namespace game {

class Signal_Train : public Signal {
public:
    void onEnable() override;
    void onPointerDown(engine::PointerEvent& event) override;
};

}  // namespace game
