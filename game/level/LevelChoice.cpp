/*
 * Keeps the registered choices in order of scene name from the moment each is added, so all() and
 * of() read the list as it stands.
 */
#include "game/level/LevelChoice.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Built on first use, so registrations from any source's static initialisers find it.
std::vector<LevelChoice>& registered() {
    static std::vector<LevelChoice> list;
    return list;
}

}  // namespace

const std::vector<LevelChoice>& LevelChoices::all() {
    return registered();
}

const LevelChoice* LevelChoices::of(const std::string& scene) {
    for (const LevelChoice& choice : registered())
        if (choice.scene == scene) return &choice;
    return nullptr;
}

void LevelChoices::add(LevelChoice choice) {
    auto& list = registered();
    // The upper bound puts a choice after those of the same scene, so of() returns the one
    // registered first.
    const auto place =
        std::upper_bound(list.begin(), list.end(), choice,
                         [](const LevelChoice& a, const LevelChoice& b) { return a.scene < b.scene; });
    list.insert(place, std::move(choice));
}

}  // namespace game
