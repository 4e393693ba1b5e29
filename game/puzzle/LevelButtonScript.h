#pragma once
// One button of the level grid: its star images show the level's best stars.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class LevelButtonScript : public engine::Component {
public:
    std::string star = "star";
    std::string levelUnlocked = "level-unlocked";
    std::vector<engine::Ref<engine::Image>> stars;

    // The first s star images show the earned star.
    void SetStars(int s);
};

}  // namespace game
