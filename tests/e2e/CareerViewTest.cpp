// What the player sees of the line in the shipped career levels, driven by the bot: the default
// camera (the orbit camera behind the train) shows what lies ahead in time to act on it, clear of
// the driving controls, and no scripted shot puts its camera inside a building or a roof.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchPad.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/OrbitCamera.h"
#include "game/career/CareerBot.h"
#include "game/career/GameManager.h"
#include "game/career/HornZone.h"
#include "game/career/TrainController.h"
#include "game/rail/Signal.h"
#include "game/rail/TrackCart.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

using engine::GameObject;

// A career level played by the bot to its end (or 40000 frames), frame by frame.
class BotLevel {
public:
    BotLevel(int level, float frameSeconds) : frameSeconds_(frameSeconds) {
        store.setInt(game::keys::SelectedLevel, level);
        store.setInt(game::keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        EXPECT_TRUE(scenes.loadNow("GamePlay"));
        game::CareerBot::install(world);
    }
    // Steps until the level is completed; `look` sees every frame's main camera.
    template <class Look>
    void play(Look look) {
        for (int frame = 0; frame < 40000; ++frame) {
            world.step(frameSeconds_);
            const game::GameManager* level = game::GameManager::instance.get();
            if (!level || level->IsCompleted) return;
            if (engine::Camera* camera = engine::Camera::main(world)) look(*camera, *level);
        }
        ADD_FAILURE() << "the level did not end";
    }

    engine::MemorySettings store;
    engine::World world;

private:
    float frameSeconds_;
};

// What the player must see coming: signals, horn zone boards (the W) and station platforms.
std::vector<const GameObject*> marksAhead(engine::World& world) {
    std::vector<const GameObject*> marks;
    for (const auto* signal : world.findObjectsOfType<game::Signal>(true))
        marks.push_back(signal->gameObject().findChild("Dressing/Head"));
    for (const auto* zone : world.findObjectsOfType<game::HornZone>(true))
        marks.push_back(zone->gameObject().findChild("HornSign"));
    for (const GameObject* station : world.findAllWithTag("Station"))
        marks.push_back(station->findChild("Platform"));
    std::erase(marks, nullptr);
    return marks;
}

// The screen rects of the driving controls a finger uses (not the touch areas behind them).
std::vector<engine::Rect> controls(engine::World& world) {
    std::vector<engine::Rect> rects;
    const GameObject* panel = world.findPath("Canvas/Panel");
    for (engine::Image* image :
         panel ? panel->getComponentsInChildren<engine::Image>() : std::vector<engine::Image*>{})
        if (image->raycastTarget && !image->gameObject().getComponent<engine::TouchPad>())
            if (auto* rect = image->gameObject().getComponent<engine::RectTransform>())
                rects.push_back(rect->screenRect());
    return rects;
}

// Whether a point lies inside a box drawn in the level (a building, a roof, a canopy).
const GameObject* boxAround(engine::World& world, const engine::Vec3& point) {
    for (const engine::MeshRenderer* box : world.findObjectsOfType<engine::MeshRenderer>()) {
        if (!box->isActiveAndEnabled() || box->shape != engine::MeshShape::Box) continue;
        const engine::Vec3 local = box->gameObject().transform.inverseTransformPoint(point);
        if (std::abs(local.x) < 0.5f && std::abs(local.y) < 0.5f && std::abs(local.z) < 0.5f)
            return &box->gameObject();
    }
    return nullptr;
}

// A level and a frame rate: the headless runner's, and a slow window's.
class CareerView : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CareerView, TheDefaultCameraShowsWhatLiesAheadAndNoScriptedShotIsInsideABuilding) {
    const auto [number, fps] = GetParam();
    BotLevel run(number, 1.0f / static_cast<float>(fps));
    const std::vector<const GameObject*> marks = marksAhead(run.world);
    std::map<const GameObject*, int> seen;
    int scriptedFrames = 0;
    float mostOff = 0;  // degrees between where the default camera looks and where the train goes
    run.play([&](engine::Camera& camera, const game::GameManager& level) {
        const GameObject& eye = camera.gameObject();
        const game::TrackCart* front =
            level.trainController ? level.trainController->FirstCart.get() : nullptr;
        if (!eye.getComponent<game::OrbitCamera>()) {
            // The train's own fixed views ride on it; every other camera is a scripted shot.
            if (front && eye.parent() == front->gameObject().parent()) return;
            ++scriptedFrames;
            if (const GameObject* box = boxAround(run.world, eye.transform.position()))
                ADD_FAILURE() << eye.path() << " inside " << box->path();
            return;
        }
        if (!front) return;
        const engine::Transform& locomotive = front->gameObject().transform;
        if (eye.getComponent<game::OrbitCamera>()->DummyTimer >= 3) {
            const auto flat = [](engine::Vec3 v) { return glm::normalize(engine::Vec3(v.x, 0, v.z)); };
            const float off = glm::degrees(std::acos(std::clamp(
                glm::dot(flat(eye.transform.forward()), flat(locomotive.forward())), -1.0f, 1.0f)));
            mostOff = std::max(mostOff, off);
        }
        const std::vector<engine::Rect> hud = controls(run.world);
        for (const GameObject* mark : marks) {
            if (!mark->activeInHierarchy()) continue;
            const engine::Vec3 toMark = mark->transform.position() - locomotive.position();
            // Far enough ahead to act on: a signal to brake for, a horn zone, a station stop.
            const float distance = glm::length(toMark);
            if (glm::dot(toMark, locomotive.forward()) <= 0 || distance < 25 || distance > 60) continue;
            ++seen[mark];
            const engine::Vec3 p = camera.worldToScreenPoint(mark->transform.position());
            EXPECT_GT(p.z, 0) << mark->path() << " behind the camera";
            EXPECT_TRUE(p.x > 0 && p.x < 1280 && p.y > 0 && p.y < 720)
                << mark->path() << " off screen at " << p.x << ", " << p.y << ", " << distance << " m ahead";
            for (const engine::Rect& control : hud)
                EXPECT_FALSE(control.contains({p.x, p.y})) << mark->path() << " under a control";
        }
    });
    EXPECT_LT(mostOff, 15) << "the default camera does not look along the line";
    EXPECT_GT(scriptedFrames, 0) << "no scripted shot was seen";
    EXPECT_FALSE(seen.empty()) << "nothing ahead was ever in the default camera's view";
}

INSTANTIATE_TEST_SUITE_P(Levels, CareerView, testing::Combine(testing::Range(0, 10), testing::Values(60, 20)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& levelAndRate) {
                             return "Level" + std::to_string(std::get<0>(levelAndRate.param)) + "At" +
                                    std::to_string(std::get<1>(levelAndRate.param)) + "fps";
                         });

}  // namespace
