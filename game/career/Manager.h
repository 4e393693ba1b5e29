#pragma once
// A wash controller for one train: its material rusty and dirty when it appears, washed off on a
// scene event.

#include <vector>

#include "engine/core/Component.h"
#include "game/career/TrainDetail.h"

namespace game {

class Manager : public engine::Component {
public:
    std::vector<TrainDetail> Trains;

    void onEnable() override;

    // For scene events.
    void SlowRemoveDustEffectStart();

private:
    // The train being washed, or null (logged) when there is none to wash.
    const TrainDetail* washed() const;

    int TrainIndex = 0;
};

}  // namespace game
