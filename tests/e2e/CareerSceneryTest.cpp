// What the career levels show around the drive: the guard who sees the train off stays on the
// start platform as it leaves, and the wash's closing shot washes its train from rusty to clean.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TappedScene.h"
#include "engine/render/Materials.h"
#include "game/career/GameManager.h"
#include "game/shell/StoredKeys.h"

namespace {

using engine::GameObject;

class CareerScenery : public e2e::TappedScene {
protected:
    CareerScenery() : TappedScene("GamePlay") {}
    void playLevel(int level, int frames) {
        store.setInt(game::keys::SelectedTrain, 1);
        store.setInt(game::keys::SelectedLevel, level);
        play("", frames);
    }
    // The scene's root objects of that name that are showing.
    std::vector<GameObject*> shownRoots(const std::string& name) {
        std::vector<GameObject*> found;
        for (const auto& root : world.roots())
            if (root->name == name && root->activeInHierarchy()) found.push_back(root.get());
        return found;
    }
};

// Level 3 sets off at full throttle as it starts.
TEST_F(CareerScenery, TheGuardStaysOnTheStartPlatformAsTheTrainLeaves) {
    playLevel(2, 2);
    const std::vector<GameObject*> guards = shownRoots("Guard");
    ASSERT_EQ(guards.size(), 1u) << "only the driven train's guard, and no longer under its coach";
    const engine::Vec3 where = guards[0]->transform.position();
    EXPECT_NEAR(where.x, 5.6f, 1e-3f) << "on the platform beside the rear coach";
    EXPECT_NEAR(where.y, 1.0f, 1e-3f) << "on the platform's top";
    const GameObject* coach = world.findPath("Trains/Train1/Coach2", true);
    ASSERT_NE(coach, nullptr);
    const engine::Vec3 coachAtStart = coach->transform.position();
    steps(600);
    EXPECT_GT(glm::distance(coach->transform.position(), coachAtStart), 20.0f) << "the train left";
    EXPECT_LT(glm::distance(guards[0]->transform.position(), where), 1e-3f);
}

TEST_F(CareerScenery, TheWashShotTakesItsTrainFromRustyToClean) {
    playLevel(5, 30);
    ASSERT_NE(game::GameManager::instance.get(), nullptr);
    game::GameManager::instance->WashTrainCity();  // what the wash volume calls
    steps(2);
    const engine::Material& train = world.service<engine::Materials>()->get("WashTrain");
    EXPECT_FLOAT_EQ(train.getFloat("_RustIntensity"), 0.8f);
    steps(60 * 12);
    EXPECT_LT(train.getFloat("_RustIntensity"), 0.01f);
    EXPECT_LT(train.getFloat("_DirtIntensity"), 0.5f);
}

}  // namespace
