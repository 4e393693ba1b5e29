#pragma once
// A computer-driven train: its carts ride the tracks only while it is Active.

#include <vector>

#include "engine/core/Object.h"
#include "game/career/ComputerTrain.h"

namespace game {

class Track;
class TrackCart;

class AITrainController : public ComputerTrain {
public:
    bool Active = false;
    float Accel = 0;
    std::vector<engine::Ref<TrackCart>> AllCarts;

    void start() override;

    const std::vector<engine::Ref<TrackCart>>& carts() const override { return AllCarts; }
    float drive() const override { return Accel; }
    bool running() const override { return Active; }

    void StartTrain();
    void StopTrain();
    // Puts every cart on the piece directly, without enter or leave notices.
    void SetTrack(Track& FirstTrack);
};

}  // namespace game
