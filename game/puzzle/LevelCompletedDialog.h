#pragma once
// The result dialog: its stars light one after another, timeStep apart, each with its sound and
// particles, and it shows the moves made beside the fewest the level needs.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class LevelCompletedDialog : public engine::Component {
public:
    std::string star = "star";
    std::string emptyStar = "star-empty";
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    std::array<engine::Ref<engine::ParticleSystem>, 3> emitters;
    float timeStep = 0.5f;
    int numStars = 0;
    int counter = 0;
    // "Moves 9 / best 7".
    engine::Ref<engine::Text> movesText;

    void ShowStars(int n);
    void PlayStarEffect(int counter);
    void ShowMoves(int made, int fewest);

    void awake() override;
    void update() override;

private:
    // Stars still to light and the time since ShowStars.
    engine::Transient<int> shown_;
    engine::Transient<float> elapsed_;
};

}  // namespace game
