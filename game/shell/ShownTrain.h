#pragma once
// The train the main menu's shop has on show, which the menu cameras glide to, and how many trains
// the shop has. It lives for the whole run; the shop names it `Train_Selection::g_no`.

namespace game {

struct ShownTrain {
    // Trains the shop shows, numbered 1..TrainCount in "SelectedTrain".
    static constexpr int TrainCount = 5;
    // The train on show, from 0.
    static inline int number = 0;
};

}  // namespace game
