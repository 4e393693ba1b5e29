#pragma once
// A computer-driven train: its carts ride the tracks only while it is Active.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The tag every collider of a computer train that the trackside and junction pieces must
// recognise carries.
inline constexpr const char* computerTrainTag = "AITrain";

class Track;
class TrackCart;
class TrainMatchColor;

class AITrainController : public engine::Component {
public:
    bool Active = false;
    float Accel = 0;
    std::vector<engine::Ref<TrackCart>> AllCarts;
    // The train's colour, for colour exits.
    engine::Ref<TrainMatchColor> TColor;

    void start() override;

    void StartTrain();
    void StopTrain();
    // Puts every cart on the piece directly, without enter or leave notices.
    void SetTrack(Track& FirstTrack);
};

}  // namespace game
