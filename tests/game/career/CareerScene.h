#pragma once
// A minimal "GamePlay" scene written as content: level templates with their LevelController and a
// scene holding the controller with one entry per level in every level array, five trains and the
// door buttons. Tests patch the controller's fields to break or extend it.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace careertest {

using Json = nlohmann::json;

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// templates/career/LevelNN.json for NN in 0..count-1, each root carrying `controller` fields.
inline void writeLevelTemplates(const std::filesystem::path& content, int count,
                                const Json& controller = Json::object()) {
    for (int n = 0; n < count; ++n) {
        Json component = controller;
        component["type"] = "LevelController";
        const Json level = {{"name", "Level" + std::to_string(n)}, {"components", Json::array({component})}};
        writeFile(content / "templates" / "career" / ("Level0" + std::to_string(n) + ".json"), level.dump(2));
    }
}

// The scene's JSON: `patch` fields replace the controller's; `extra` objects come first in the scene.
inline std::string careerScene(int levels, const Json& patch = Json::object(),
                               const Json& extra = Json::array()) {
    Json objects = extra;
    Json manager = {{"type", "GameManager"}, {"DoorsButtons", {"#openDoors", "#closeDoors"}}};
    Json trains = Json::array();
    for (int n = 1; n <= 5; ++n) {
        const std::string id = "train" + std::to_string(n);
        objects.push_back({{"id", id},
                           {"name", "Train" + std::to_string(n)},
                           {"components", {{{"type", "TrainController"}}}}});
        trains.push_back("#" + id);
    }
    manager["PlayerTrains"] = trains;
    for (int n = 0; n < levels; ++n) {
        const std::string id = "pose" + std::to_string(n);
        objects.push_back({{"id", id}, {"name", "Pose" + std::to_string(n)}});
        manager["levels"].push_back("career/Level0" + std::to_string(n));
        manager["LevelCutScenes"].push_back({{"cutSceneTime", 0}});
        manager["LevelEnd_CutSc"].push_back({{"cutSceneTime", 0}});
        manager["LevelPositions"].push_back("#" + id);
        manager["AllLevelsObjectives"].push_back("Objective " + std::to_string(n));
    }
    objects.push_back({{"id", "openDoors"}, {"name", "OpenDoors"}, {"active", false}});
    objects.push_back({{"id", "closeDoors"}, {"name", "CloseDoors"}, {"active", false}});
    for (const auto& [field, value] : patch.items()) manager[field] = value;
    objects.push_back(
        {{"id", "gameManager"}, {"name", "GameManager"}, {"components", Json::array({manager})}});
    return Json{{"objects", objects}}.dump(2);
}

}  // namespace careertest
