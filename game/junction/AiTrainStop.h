#pragma once
// The stop zone in front of a tappable signal: a locomotive in it stands while the signal is red
// and sets off in the first physics step after it turns green.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Signal_Train;

class AiTrainStop : public engine::Component {
public:
    engine::Ref<Signal_Train> Train_Signal;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

private:
    void hold(engine::Collider& other);
};

}  // namespace game
