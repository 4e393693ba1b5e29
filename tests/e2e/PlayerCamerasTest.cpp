// The player's cameras in the shipped driving level, steered only through the player's input: the
// look-around of the rig's fourth driving view, the mouse wheel on the orbit camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/settings/MemorySettings.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/OrbitCamera.h"
#include "game/cameras/SmoothMouseLook.h"
#include "game/career/CareerBot.h"
#include "game/career/GameManager.h"
#include "game/career/TrainController.h"
#include "game/career/TurnSlider.h"
#include "game/shell/StoredKeys.h"
#include "support/RunTrackside.h"
#include "support/ShippedScene.h"

namespace {

using engine::Vec2;

class PlayerCameras : public ::testing::Test {
protected:
    void SetUp() override { game::TrainController::mouseOverUI = false; }

    void load(int level) {
        store.setInt(game::keys::SelectedLevel, level);
        store.setInt(game::keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        ASSERT_TRUE(scenes.loadNow("GamePlay"));
        input = world.service<engine::Input>();
    }
    // The level up to the moment the controls are handed over: doors opened and closed with their
    // key whenever offered, as a player would.
    void drive(int level) {
        load(level);
        for (int frame = 1; frame < 3000 && !driving(); ++frame) {
            if (frame % 90 == 0) press(engine::Key::O);
            step(1);
        }
        ASSERT_TRUE(driving()) << "the controls were never handed over";
    }
    // The most the orbit camera's shake offset reaches over `frames` frames.
    float mostShake(int frames) {
        float most = 0;
        for (int i = 0; i < frames; ++i) {
            step(1);
            most = std::max(most, glm::length(game::OrbitCamera::instance->Shake));
        }
        return most;
    }

    bool driving() const {
        const auto* level = game::GameManager::instance.get();
        return level && level->GameStart && level->UIControlls && level->UIControlls->activeInHierarchy();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
    }
    void press(engine::Key key) {
        input->pressKey(key);
        step(1);
        input->releaseKey(key);
        step(1);
    }
    // Presses at `from` and moves `by` a frame for `frames` frames, still held.
    void drag(Vec2 from, Vec2 by, int frames) {
        input->pressPointer(from);
        step(1);
        for (int i = 0; i < frames; ++i) {
            from += by;
            input->movePointer(from);
            step(1);
        }
    }

    engine::MemorySettings store;
    engine::World world;
    engine::Input* input = nullptr;
};

TEST_F(PlayerCameras, ADragLooksAroundTheFourthDrivingViewAndLettingGoLooksAheadAgain) {
    ASSERT_NO_FATAL_FAILURE(drive(1));
    for (int i = 0; i < 4; ++i) press(engine::Key::C);
    ASSERT_EQ(game::GameManager::instance->CurCamera, 4);
    engine::GameObject& view = *game::CameraManager::instance->Cameras[4];
    ASSERT_TRUE(view.activeInHierarchy());
    auto* look = view.getComponent<game::SmoothMouseLook>();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->AutoReset);
    game::OrbitCamera* orbit = game::OrbitCamera::instance;
    ASSERT_NE(orbit, nullptr);
    const engine::Quat ahead = view.transform.localRotation;
    const float orbitYaw = orbit->yaw(), orbitPitch = orbit->pitch();

    // A drag to the right and up, over the free middle of the screen.
    drag({640, 420}, {12, 4}, 20);
    EXPECT_GT(look->rotationX, 10);
    EXPECT_GT(look->rotationY, 0);
    const engine::Vec3 forward = view.transform.localRotation * engine::Vec3(0, 0, 1);
    const engine::Vec3 before = ahead * engine::Vec3(0, 0, 1);
    EXPECT_GT(forward.x, before.x + 0.1f) << "turned to the right";
    EXPECT_GT(forward.y, before.y) << "tipped up";
    // The orbit camera under the view stays where it was: the look-around took the drag.
    EXPECT_EQ(orbit->yaw(), orbitYaw);
    EXPECT_EQ(orbit->pitch(), orbitPitch);

    input->releasePointer();
    step(2);
    EXPECT_EQ(look->rotationX, 0);
    EXPECT_EQ(look->rotationY, 0);
    EXPECT_NEAR(std::abs(glm::dot(view.transform.localRotation, ahead)), 1, 1e-4f);

    // Back on the orbit camera (camera 0), the same drag turns it and the look area is gone.
    press(engine::Key::C);
    ASSERT_EQ(game::GameManager::instance->CurCamera, 0);
    drag({640, 420}, {12, 0}, 10);
    input->releasePointer();
    step(2);
    EXPECT_NE(orbit->yaw(), orbitYaw);
}

TEST_F(PlayerCameras, TheWheelZoomsTheOrbitCamera) {
    ASSERT_NO_FATAL_FAILURE(drive(1));
    game::OrbitCamera* orbit = game::OrbitCamera::instance;
    ASSERT_NE(orbit, nullptr);
    const float start = orbit->distance;
    input->scroll({0, 2});
    step(1);
    EXPECT_NEAR(orbit->distance, start - 0.8f, 1e-4f);
    for (int i = 0; i < 60; ++i) {
        input->scroll({0, -1});
        step(1);
    }
    EXPECT_FLOAT_EQ(orbit->distance, 30);
}

// A help overlay shown the way a trackside volume shows it, with the game paused, holds the keys:
// C changes no camera under it and Esc closes it without pausing over it. Then Esc pauses, and
// under the pause panel only its own Esc (resume) acts.
TEST_F(PlayerCameras, UnderAHelpOverlayOrThePausePanelOnlyThatPanelTakesKeys) {
    ASSERT_NO_FATAL_FAILURE(drive(1));
    game::GameManager& level = *game::GameManager::instance;
    step(1);
    world.time().setTimeScale(0);
    level.CamHelp->setActive(true);
    step(1);
    press(engine::Key::C);
    EXPECT_EQ(level.CurCamera, 0);
    EXPECT_TRUE(level.CamHelp->activeSelf());
    press(engine::Key::Escape);
    EXPECT_FALSE(level.CamHelp->activeSelf());
    EXPECT_FALSE(level.PausePanel->activeSelf());
    EXPECT_EQ(world.time().timeScale(), 1);

    press(engine::Key::Escape);
    ASSERT_TRUE(level.PausePanel->activeSelf());
    press(engine::Key::C);
    EXPECT_EQ(level.CurCamera, 0);
    press(engine::Key::Escape);
    EXPECT_FALSE(level.PausePanel->activeSelf());
    press(engine::Key::C);
    EXPECT_EQ(level.CurCamera, 1) << "the driving controls take keys again";
}

// Without the turn slider the bot's train keeps right at level 2's switch, into the spot barricade.
TEST_F(PlayerCameras, ACrashJoltsTheCameraThePlayerSees) {
    load(2);
    game::CareerBot::install(world);
    world.destroy(*world.findObjectOfType<game::TurnSlider>(true));
    float before = 0;
    for (int i = 0; i < 60 * 300; ++i) {
        step(1);
        const auto* level = game::GameManager::instance.get();
        if (level && level->Crashed) break;
        if (game::OrbitCamera::instance)
            before = std::max(before, glm::length(game::OrbitCamera::instance->Shake));
    }
    ASSERT_TRUE(game::GameManager::instance->Crashed);
    EXPECT_EQ(before, 0) << "steady until the crash";
    ASSERT_EQ(engine::Camera::main(world)->gameObject().getComponent<game::OrbitCamera>(),
              game::OrbitCamera::instance.get());
    EXPECT_GT(mostShake(30), 0.05f);
    step(40);
    EXPECT_EQ(game::OrbitCamera::instance->Shake, engine::Vec3(0));
}

TEST_F(PlayerCameras, TheBlastBesideTheArmyRunJoltsTheCamera) {
    load(8);
    game::CareerBot::install(world);
    // Found by name only once the train's volume has set it off.
    const engine::GameObject* blast = nullptr;
    for (int i = 0; i < 60 * 300 && !blast; ++i) {
        step(1);
        blast = world.find("Blast");
    }
    ASSERT_NE(blast, nullptr) << "the train never reached the blast";
    EXPECT_GT(mostShake(30), 0.05f);
}

// The look-around screenshot's script turns the fourth view by a held drag; its recording, played
// back, draws the same frame, and without the drag the frame is another.
TEST(PlayerCameraRecordings, ALookAroundReplaysToTheSameView) {
    using testsupport::TempDir;
    const auto script = std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "scripts/panels/GamePlayLookAround.txt";
    TempDir files, recorded, replayed, still;
    const auto frame = [&](const TempDir& data, const std::string& name, std::vector<std::string> input) {
        const std::string png = (files.path() / name).string();
        input.insert(input.end(), {"--frames", "1870", "--screenshot", png});
        const auto run = testsupport::runTrackside(testsupport::careerRun(data, 1, input));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(png, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string recording = (files.path() / "look.txt").string();
    const std::string looking =
        frame(recorded, "recorded.png", {"--script", script.string(), "--record", recording});
    ASSERT_FALSE(looking.empty());
    EXPECT_EQ(frame(replayed, "replayed.png", {"--replay", recording}), looking);

    // The same input up to the drag, and no drag.
    std::ifstream in(script);
    std::ofstream noDrag(files.path() / "nodrag.txt");
    for (std::string line; std::getline(in, line);) {
        const std::string command = line.substr(line.find(' ') + 1);
        if (command.rfind("press ", 0) != 0 && command.rfind("move ", 0) != 0) noDrag << line << "\n";
    }
    noDrag.close();
    EXPECT_NE(frame(still, "still.png", {"--script", (files.path() / "nodrag.txt").string()}), looking);
}

}  // namespace
