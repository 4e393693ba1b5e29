/*
 * Loads a complete GamePlay scene from generated files and checks what the level controller made
 * of it after one frame. Each test passes level options and scene field overrides to load(), which
 * writes the files, fills the settings store and steps the world; the results are then read
 * through GameManager::instance. A probe component in the same scene records what the controller
 * already knew when the probe's start ran. Normal selection from the store and test mode, with and
 * without a spawned level, are covered.
 */
#include "game/career/LevelController.h"

#include <gtest/gtest.h>

#include "CareerScene.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/MemorySettings.h"
#include "game/career/GameManager.h"
#include "game/shell/StoredKeys.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

namespace careertest {

// Notes, in its own start, what the level controller knew by then.
class StartProbe : public engine::Component {
public:
    bool sawLevel = false;
    bool sawFullControls = false;
    bool sawLuggage = false;
    game::PassengerType sawPassengers = game::PassengerType::None;
    void start() override {
        const game::GameManager* level = game::GameManager::instance;
        if (!level) return;
        sawLevel = bool(level->LevelObj);
        sawFullControls = level->Show_FullControls;
        sawLuggage = level->LuggageTrainChk;
        sawPassengers = level->CurrentPassengers;
    }
};

TRACKSIDE_COMPONENT(StartProbe) {}

}  // namespace careertest

namespace {

using careertest::Json;
namespace keys = game::keys;

class LevelFromTemplate : public testing::Test {
protected:
    // The options go into the level templates and the patch into the controller's own fields in
    // the scene. Everything must be written before loadNow(), which reads the scene from the
    // scratch directory.
    void load(const Json& options, const Json& patch = Json::object()) {
        careertest::writeLevelTemplates(content.path(), 3, options);
        // The probe comes first in the scene, so its start would run before the controller's.
        Json probe = Json::array({{{"name", "Probe"}, {"components", {{{"type", "StartProbe"}}}}},
                                  {{"id", "jungle"}, {"name", "Jungle"}, {"active", false}},
                                  {{"id", "luggage"}, {"name", "LuggageTrain"}, {"active", false}}});
        // The patch is copied first and the three scene references are set afterwards, so a patch
        // cannot replace them. The values with a leading # refer to the ids given to the objects
        // above.
        Json fields = patch;
        fields["Jungle"] = "#jungle";
        fields["skyBoxJungle"] = "JungleSky";
        fields["LuggageTrain"] = "#luggage";
        careertest::writeFile(content / "scenes" / "GamePlay.json",
                              careertest::careerScene(3, fields, probe));
        world.setService<engine::SettingsStore>(&store);
        engine::RenderSettings::install(world);
        // Level 1 and train 2 are stored for every test, so the test mode cases, which ask for
        // level 2 and train 3, show that their own fields win over the stored selection.
        store.setInt(keys::SelectedLevel, 1);
        store.setInt(keys::SelectedTrain, 2);
        auto& scenes = engine::SceneManager::install(world, content.path(), {"GamePlay"});
        ASSERT_TRUE(scenes.loadNow("GamePlay"));
        // One frame is enough for the starts to run, the probe's included.
        testsupport::stepFrames(world, 1);
    }

    template <class T>
    T* find(const char* name) {
        engine::GameObject* o = world.find(name);
        return o ? o->getComponent<T>() : nullptr;
    }

    testsupport::ScratchDirectory content;
    engine::World world;
    engine::MemorySettings store;
};

// The probe starts ahead of the controller, so its flags are true only if the level was created
// and its options copied before any start, not in the controller's own start.
TEST_F(LevelFromTemplate, OptionsAreInPlaceBeforeTheSceneStarts) {
    load({{"CurrentPassenger", "PickStudents"},
          {"Env", "Jungle"},
          {"ShowFullControls", true},
          {"LuggageTrain", true},
          {"HeliFollow", true},
          {"PoliceHeli", true},
          {"OilTrain", true}});
    auto* probe = find<careertest::StartProbe>("Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->sawLevel);
    EXPECT_TRUE(probe->sawFullControls);
    EXPECT_TRUE(probe->sawLuggage);
    EXPECT_EQ(probe->sawPassengers, game::PassengerType::PickStudents);

    game::GameManager* level = game::GameManager::instance;
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->LevelObj);
    EXPECT_EQ(level->LevelObj->name, "Level1");
    EXPECT_TRUE(level->FollowHeli);
    EXPECT_TRUE(level->PoliceHeli);
    EXPECT_TRUE(level->OilTrainChk);
    // Both objects are written into the scene as inactive, and the store selects train 2.
    EXPECT_TRUE(world.find("Jungle"));
    EXPECT_TRUE(world.find("LuggageTrain")) << "the luggage train is driven whichever train was selected";
    EXPECT_EQ(world.service<engine::RenderSettings>()->skybox, "JungleSky");
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(LevelFromTemplate, TestModeCreatesTheTestLevelOnlyWhenAskedTo) {
    load(Json::object(), {{"isTestMode", true}, {"TestLevel", 2}, {"TestTrain", 3}, {"SpawnLevel", true}});
    game::GameManager* level = game::GameManager::instance;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->SelLevel, 2);
    EXPECT_EQ(level->SelTrain, 3);
    // The level object comes from SpawnLevel; isTestMode by itself only picks the numbers, as the
    // next test shows.
    ASSERT_TRUE(level->LevelObj);
    EXPECT_EQ(level->LevelObj->name, "Level2");
    EXPECT_TRUE(world.log().contains("Level initilize 2"));
}

// Same setup minus SpawnLevel: the level number is still taken from TestLevel, but no level object
// exists, nothing is logged about initialising it, and its absence is not an error.
TEST_F(LevelFromTemplate, TestModeWithoutSpawnLevelCreatesNoLevel) {
    load(Json::object(), {{"isTestMode", true}, {"TestLevel", 2}, {"TestTrain", 3}});
    game::GameManager* level = game::GameManager::instance;
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->LevelObj);
    EXPECT_EQ(level->LevelNum, 2);
    EXPECT_FALSE(world.log().contains("Level initilize 2"));
    EXPECT_EQ(world.log().errorCount(), 0u);
}

}  // namespace
