#pragma once
// The shop cameras keep one entry per train (a pose, a vehicle) indexed by the train on show,
// ShownTrain::number. A missing entry is logged once per camera and the camera holds still.

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// The entry of the train on show, or null; the first miss logs "<owner>: no <field> for train N
// (M <entries>); <consequence>" and sets `reported`.
engine::GameObject* shownTrainEntry(const engine::Component& owner,
                                    const std::vector<engine::Ref<engine::GameObject>>& entries,
                                    const std::string& field, const std::string& entriesName,
                                    const std::string& consequence, bool& reported);

}  // namespace game
