// The shipped junction layouts as a player meets them: every switch and signal takes a tap
// anywhere within 40 pixels of it at 1280x720 (and no UI lies over that), its number key and
// controller button are shown beside it, no spawn point is blocked before a train comes, and the
// bot plays each level to a win with every train on the layout a computer train to its signals and
// locks, also one a colour lane brings round again after a colour exit counted it.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/pick/PhysicsPicker.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/UiInput.h"
#include "game/economy/LevelSelection.h"
#include "game/junction/JunctionBot.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/SpawnPoint_Train.h"
#include "game/junction/TrainMainManager.h"
#include "game/junction/TurnTrigger_AITrain.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "support/ShippedScene.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int levelCount = 16;

class JunctionLayout : public ::testing::TestWithParam<int> {
protected:
    engine::MemorySettings store;
    engine::World world;

    // The level set up, as the runner's --level starts it.
    game::TrainMainManager& start(bool bot = false) {
        auto& scenes = testsupport::installShippedServices(world, store);
        engine::PhysicsPicker::install(world);
        if (bot) game::JunctionBot::install(world);
        game::LevelSelection::CurrentTManagerLevel = GetParam();
        EXPECT_TRUE(scenes.loadNow("Junction"));
        world.step(1.0f / 60);
        return *game::TrainMainManager::instance;
    }
    GameObject& layout(const game::TrainMainManager& level) {
        return *level.LevelsParent->child(std::size_t(level.CurrentLevel));
    }
    // The switches and signals of the level, in the order of their keys.
    std::vector<GameObject*> controls(const GameObject& layout) {
        std::vector<GameObject*> out;
        for (auto* key : layout.getComponentsInChildren<engine::KeyShortcut>())
            out.push_back(&key->gameObject());
        return out;
    }
    static bool isControl(const GameObject& o) {
        return o.getComponent<game::TurnTrigger_AITrain>() || o.getComponent<game::Signal_Train>();
    }
};

TEST_P(JunctionLayout, EverySwitchAndSignalTakesATapWithin40PixelsAndNoUiCoversIt) {
    auto& level = start();
    const auto* camera = engine::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(engine::Camera::screenSize(&world), Vec2(1280, 720));
    const auto* picker = world.service<engine::ScenePicker>();
    const auto* ui = world.service<engine::UiInput>();
    const auto found = controls(layout(level));
    ASSERT_FALSE(found.empty());
    std::vector<Vec2> centres;
    for (GameObject* control : found) {
        ASSERT_TRUE(isControl(*control)) << control->path();
        const engine::Vec3 s = camera->worldToScreenPoint(control->transform.position());
        const Vec2 centre(s.x, s.y);
        centres.push_back(centre);
        for (int k = 0; k < 16; ++k) {
            const float a = 6.2831853f * float(k) / 16;
            for (const float r : {0.0f, 20.0f, 39.0f}) {
                const Vec2 at = centre + Vec2(std::cos(a), std::sin(a)) * r;
                EXPECT_FALSE(ui->isOverUi(at)) << control->path() << " at " << at.x << "," << at.y;
                const auto hit = picker->pick(at);
                ASSERT_TRUE(hit) << control->path() << " at " << r << " px";
                EXPECT_EQ(hit->object, control)
                    << control->path() << " at " << r << " px: " << hit->object->path();
            }
        }
    }
    // Far enough apart that a tap near one never lands on another.
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t k = i + 1; k < centres.size(); ++k)
            EXPECT_GE(glm::length(centres[i] - centres[k]), 80.0f)
                << found[i]->path() << " and " << found[k]->path();
}

TEST_P(JunctionLayout, EachControlShowsItsNumberKeyAndControllerButtonBesideIt) {
    auto& level = start();
    const auto found = controls(layout(level));
    std::set<engine::Key> keys;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto* key = found[i]->getComponent<engine::KeyShortcut>();
        EXPECT_EQ(key->key, engine::digitKey(int((i + 1) % 10))) << found[i]->path();
        EXPECT_TRUE(keys.insert(key->key).second && keys.insert(key->padKey).second) << found[i]->path();
        const auto* label = found[i]->findChild("KeyLabel")->getComponent<engine::TextMesh>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text.substr(0, 2), std::to_string((i + 1) % 10) + " ") << found[i]->path();
        std::string button = engine::enumTable(engine::Key{})[int(key->padKey)].name;
        EXPECT_EQ(button.rfind("Gamepad", 0), 0u) << found[i]->path();
    }
}

TEST_P(JunctionLayout, NoSpawnPointIsBlockedBeforeATrainComes) {
    auto& level = start();
    for (int frame = 0; frame < 40; ++frame) world.step(1.0f / 60);
    for (auto* point : layout(level).getComponentsInChildren<game::SpawnPoint_Train>())
        EXPECT_FALSE(point->isOccupied) << point->gameObject().path();
}

TEST_P(JunctionLayout, TheBotWinsAndEveryTrainOnTheLayoutAnswersItsSignals) {
    auto& level = start(true);
    const auto* bot = world.service<game::JunctionBot>();
    for (int frame = 0; frame < 60 * 60 * 10 && !bot->exitCode(); ++frame) {
        world.step(1.0f / 60);
        // A colour exit untags the locomotive it counts; placed again, it is tagged again.
        for (const auto& engine : level.AiTrains)
            ASSERT_EQ(engine->gameObject().tag, "AITrain")
                << engine->gameObject().path() << " came round untagged";
    }
    ASSERT_TRUE(bot->exitCode());
    EXPECT_EQ(*bot->exitCode(), 0);
    EXPECT_EQ(level.TrainPass, level.TotalTrainsPassInLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, JunctionLayout, ::testing::Range(0, levelCount));

}  // namespace
