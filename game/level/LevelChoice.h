#pragma once
// How a mode's scene is started on a chosen level from outside (the runner's --level N), as its
// level selection would choose it. Each mode registers its choice beside its level controller:
//
//   const LevelChoiceRegistration choice{{scenes::Traffic, 16,
//                                         [](engine::World&, int level) { LevelSelection::CurrentTrafficLevel
//                                         = level; }}};

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

struct LevelChoice {
    // The scene, by its name in the build order, and its levels 0 to levels - 1.
    std::string scene;
    int levels = 0;
    // Makes `level` the one the scene plays when it loads next.
    void (*choose)(engine::World& world, int level) = nullptr;
};

class LevelChoices {
public:
    // Every registered choice, by scene name.
    static const std::vector<LevelChoice>& all();
    // The choice of the scene, or null.
    static const LevelChoice* of(const std::string& scene);
    static void add(LevelChoice choice);
};

// A static of this type in a mode's source registers its choice before the runner starts.
struct LevelChoiceRegistration {
    explicit LevelChoiceRegistration(LevelChoice choice) { LevelChoices::add(std::move(choice)); }
};

}  // namespace game
