// The objective of every shipped career level, in the shipped driving scene at a window's frame
// rate and at a slow one: it is typed out in full and stays readable for at least two seconds
// before the level's own timing takes it away.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Text.h"
#include "game/career/GameManager.h"
#include "game/career/ObjectiveDisplay.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

struct Shown {
    double typedOutAt = -1, hiddenAt = -1;
};

Shown objectiveOf(int level, float frameSeconds) {
    engine::MemorySettings store;
    engine::World world;
    store.setInt(game::keys::SelectedLevel, level);
    store.setInt(game::keys::SelectedTrain, 1);
    auto& scenes = testsupport::installShippedServices(world, store);
    EXPECT_TRUE(scenes.loadNow("GamePlay"));
    const game::GameManager* manager = game::GameManager::instance.get();
    if (!manager || !manager->ObjectiveObj) {
        ADD_FAILURE() << "no objective panel";
        return {};
    }
    const game::ObjectiveDisplay& objective = *manager->ObjectiveObj;
    const std::string full = manager->AllLevelsObjectives.at(level);
    Shown shown;
    bool showing = false;
    auto& input = *world.service<engine::Input>();
    double nextTap = 1;
    for (double t = 0; t < 30 && shown.hiddenAt < 0; t += frameSeconds) {
        // A tap on the free screen now and then, as a player takes help overlays away.
        if (input.pointerHeld())
            input.releasePointer();
        else if (t >= nextTap) {
            input.pressPointer({420, 470});
            nextTap += 1.5;
        }
        world.step(frameSeconds);
        const bool active = objective.gameObject().activeInHierarchy();
        if (active && shown.typedOutAt < 0 && objective.msgShow->text == full) shown.typedOutAt = t;
        if (showing && !active) shown.hiddenAt = t;
        showing = active;
    }
    return shown;
}

TEST(CareerObjectives, AreTypedOutAndReadableForTwoSecondsAtAnyFrameRate) {
    for (const float fps : {60.0f, 12.0f}) {
        for (int level = 0; level < 10; ++level) {
            SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(int(fps)) +
                         " frames a second");
            const Shown shown = objectiveOf(level, 1 / fps);
            ASSERT_GE(shown.typedOutAt, 0) << "never typed out in full";
            ASSERT_GE(shown.hiddenAt, 0) << "never taken away";
            EXPECT_GE(shown.hiddenAt - shown.typedOutAt, game::ObjectiveDisplay::ReadSeconds - 1 / fps);
        }
    }
}

}  // namespace
