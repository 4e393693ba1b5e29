#pragma once
// The train shop. Only the index of the train on show and the number of trains live here so far.

#include "engine/core/Component.h"

namespace game {

class Train_Selection : public engine::Component {
public:
    // Trains the shop sells, numbered 1..TrainCount in "SelectedTrain".
    static constexpr int TrainCount = 5;

    // The train on show, from 0; the shop's camera glides to its pose.
    static inline int g_no = 0;
};

}  // namespace game
