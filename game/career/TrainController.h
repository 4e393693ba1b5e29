#pragma once
// The player's train: passes the level controller's drive factor and the brake to every cart.

#include <vector>

#include "engine/core/Object.h"
#include "game/rail/DrivenTrain.h"

namespace engine {
class GameObject;
}

namespace game {

class HeliChasingControl;
class TrackCart;

class TrainController : public DrivenTrain {
public:
    // Set when the turn slider is pressed; the look-around camera ignores input while it is set.
    static inline bool mouseOverUI = false;

    float Accel = 0;
    std::vector<engine::Ref<TrackCart>> AllCarts;
    engine::Ref<TrackCart> FirstCart;
    bool Braking = false;
    std::vector<engine::Ref<HeliChasingControl>> PoliceHeli;
    std::vector<engine::Ref<HeliChasingControl>> ArmyHeli;
    // Helicopter i of either array chases entry i.
    std::vector<engine::Ref<engine::GameObject>> FollowTargets;

    void awake() override;
    void onEnable() override;
    void update() override;

    const std::vector<engine::Ref<TrackCart>>& carts() const override { return AllCarts; }
    float drive() const override { return Accel; }

    void Brake(bool down);
    void StopTrain();
    void ResetTrain();
    void StabilizeTrain();
};

}  // namespace game
