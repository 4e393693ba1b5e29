// The barriers of every shipped traffic level as a player works them at 1280x720: a tap anywhere
// within 40 px of an arm, raised or lowered, works it, one well clear of both does not, and each
// has its key and its controller button.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "QuietTrafficLevel.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/KeyShortcut.h"
#include "game/economy/LevelSelection.h"
#include "game/traffic/Movement.h"
#include "game/traffic/TrafficManager.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Just inside the 40 px a tap may land from an arm.
constexpr float reach = 39.5f;

// Each test puts a pointer or key press through the world's Input service and then reads
// isMouseUp, which is true while a barrier is raised. The parameter is the level number. Barriers
// keep the order in which the road returns them, right one first, and the tests rely on that order
// when they index the list.
class TrafficBarriers : public e2e::QuietTrafficLevel {
protected:
    void SetUp() override {
        QuietTrafficLevel::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on to use a level that failed to load.
        if (HasFatalFailure()) return;
        for (auto* barrier : road().getComponentsInChildren<game::Movement>()) barriers.push_back(barrier);
        // The tests index both entries unchecked; a fatal failure here keeps their bodies from
        // running.
        ASSERT_EQ(barriers.size(), 2u);
    }

    // The press is held through one step and the release gets two more, so the game steps with the
    // pointer down and again with it up.
    void tap(const Vec2& at) {
        auto& input = *world.service<engine::Input>();
        input.pressPointer(at);
        steps(1);
        input.releasePointer();
        steps(2);
    }
    void press(engine::Key key) {
        auto& input = *world.service<engine::Input>();
        input.pressKey(key);
        steps(1);
        input.releaseKey(key);
        steps(2);
    }
    // The arm's ends and middle on screen, as it stands now.
    std::array<Vec2, 3> armOnScreen(const game::Movement& barrier) {
        // The ends lie half the collider's width either side of the arm's own origin, and
        // transformPoint carries them through its current pose. The points are therefore stale
        // once the arm swings.
        const engine::GameObject& arm = *barrier.gameObject().findChild("Arm");
        const float half = arm.getComponent<engine::BoxCollider>()->size.x / 2;
        const engine::Camera& camera = *engine::Camera::main(world);
        const auto at = [&](float along) {
            return Vec2(camera.worldToScreenPoint(arm.transform.transformPoint(Vec3(along, 0, 0))));
        };
        return {at(-half), at(0), at(half)};
    }
    std::string where(const Vec2& p) const {
        return "level " + std::to_string(GetParam()) + " at " + std::to_string(int(p.x)) + "," +
               std::to_string(int(p.y));
    }

    std::vector<game::Movement*> barriers;
};

TEST_P(TrafficBarriers, ATapWithinFortyPixelsOfAnArmWorksItRaisedOrLowered) {
    for (game::Movement* barrier : barriers) {
        for (const bool raised : {true, false}) {
            // Tap sets the starting state directly, so only the pointer tap further down is under
            // test.
            if (barrier->isMouseUp != raised) barrier->Tap();
            for (int spot = 0; spot < 3; ++spot)
                for (int k = 0; k < 8; ++k) {
                    // The arm swings to the pose of its state before each tap.
                    steps(90);
                    // Eight directions, 45 degrees apart: k = 2 gives a quarter turn and an offset
                    // of about (0, 39.5). As the offset starts from a point on the arm, the tap is
                    // never farther than 39.5 px from it, whatever the arm's angle.
                    const float angle = float(k) * 3.14159265f / 4;
                    const Vec2 at = armOnScreen(*barrier)[std::size_t(spot)] +
                                    reach * Vec2(std::cos(angle), std::sin(angle));
                    tap(at);
                    EXPECT_NE(barrier->isMouseUp, raised) << where(at);
                    // Undone only if the tap worked; an unconditional Tap after a miss would flip
                    // the state and spoil the remaining spots.
                    if (barrier->isMouseUp != raised) barrier->Tap();
                }
        }
    }
}

TEST_P(TrafficBarriers, ATapWellClearOfBothArmsWorksNeither) {
    const auto a = armOnScreen(*barriers[0]);
    const auto b = armOnScreen(*barriers[1]);
    // Beside the first arm's middle, on the side away from the other barrier.
    const Vec2 away = glm::normalize(a[1] - b[1]);
    // Four times the 40 px reach. With middles at (800, 300) and (500, 300), away is (1, 0) and
    // the tap lands at (960, 300), farther from the second arm too.
    const Vec2 at = a[1] + 160.0f * away;
    const bool first = barriers[0]->isMouseUp, second = barriers[1]->isMouseUp;
    tap(at);
    EXPECT_EQ(barriers[0]->isMouseUp, first) << where(at);
    EXPECT_EQ(barriers[1]->isMouseUp, second) << where(at);
}

TEST_P(TrafficBarriers, EachBarrierHasItsKeyAndItsControllerButtonShownBesideIt) {
    for (game::Movement* barrier : barriers) {
        const auto* shortcut = barrier->gameObject().getComponent<engine::KeyShortcut>();
        ASSERT_NE(shortcut, nullptr);
        // Two presses, keyboard then controller, bring the barrier back to its starting state, so
        // it is raised again when the other one's turn comes.
        for (const engine::Key key : {shortcut->key, shortcut->padKey}) {
            const bool before = barrier->isMouseUp;
            press(key);
            EXPECT_NE(barrier->isMouseUp, before) << shortcut->describe();
            for (game::Movement* other : barriers)
                EXPECT_TRUE(other == barrier || other->isMouseUp) << "the other barrier stays raised";
        }
    }
    const auto* right = barriers[0]->gameObject().getComponent<engine::KeyShortcut>();
    const auto* left = barriers[1]->gameObject().getComponent<engine::KeyShortcut>();
    EXPECT_EQ(right->describe(), "D / GamepadRightShoulder: Right barrier");
    EXPECT_EQ(left->describe(), "A / GamepadLeftShoulder: Left barrier");
    // The labels hang from the object two levels above the barrier. A missing one reads as "",
    // which fails the comparison instead of dereferencing null.
    const auto shown = [](const game::Movement& barrier, const char* child) {
        const engine::GameObject* label = barrier.gameObject().parent()->parent()->findChild(child);
        return label ? label->getComponent<engine::TextMesh>()->text : "";
    };
    EXPECT_EQ(shown(*barriers[0], "KeyLabel/Key"), "D");
    EXPECT_EQ(shown(*barriers[0], "KeyLabel/Pad"), "RB");
    EXPECT_EQ(shown(*barriers[1], "KeyLabel/Key"), "A");
    EXPECT_EQ(shown(*barriers[1], "KeyLabel/Pad"), "LB");
}

// The range's end is exclusive: levels 0 to 15.
INSTANTIATE_TEST_SUITE_P(Levels, TrafficBarriers, ::testing::Range(0, 16));

}  // namespace
