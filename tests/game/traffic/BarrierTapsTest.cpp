// Presses on the world go to the barrier whose arm is nearest on screen, within 40 px of it at 720
// pixels high, and the radius grows with the screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvent.h"
#include "game/traffic/BarrierTaps.h"
#include "game/traffic/Movement.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A camera 20 units back looks at two arms in the plane z = 0. barriers and taps->Arms share one
// order, left then right. BarrierTaps is given only the arm's collider, so it has to reach the
// Movement through the arm's parent.
class Taps : public ::testing::Test {
protected:
    Taps() {
        world.setService<engine::Screen>(&screen);
        GameObject& eye = world.create("Camera");
        eye.tag = "MainCamera";
        eye.transform.setPosition({0, 0, -20});
        camera = &eye.addComponent<engine::Camera>();
        taps = &world.create("TapPlane").addComponent<game::BarrierTaps>();
        // Two arms 4 long along x, one left and one right of the middle of the screen.
        for (const float x : {-5.0f, 5.0f}) {
            GameObject& barrier = world.create("Barrier");
            barriers.push_back(&barrier.addComponent<game::Movement>());
            GameObject& arm = barrier.addChild("Arm");
            arm.transform.setPosition({x, 0, 0});
            auto& box = arm.addComponent<engine::BoxCollider>();
            box.isTrigger = true;
            // Centred on x = 5 and 4 long, the right arm spans 3 to 7, and the left one spans -7
            // to -3. The tests take their tips and inner ends from these numbers.
            box.size = {4, 0.4f, 0.4f};
            taps->Arms.emplace_back(&box);
        }
    }
    Vec2 onScreen(const Vec3& at) const { return Vec2(camera->worldToScreenPoint(at)); }

    engine::Screen screen;
    engine::World world;
    engine::Camera* camera = nullptr;
    game::BarrierTaps* taps = nullptr;
    std::vector<game::Movement*> barriers;
};

TEST_F(Taps, APressWithinTheRadiusOfAnArmWorksItsBarrierAndOneBeyondWorksNone) {
    const Vec2 tip = onScreen({7, 0, 0});
    const Vec2 middle = onScreen({5, 0, 0});
    EXPECT_EQ(taps->barrierAt(tip + Vec2(39, 0)), barriers[1]) << "past the tip";
    EXPECT_EQ(taps->barrierAt(middle + Vec2(0, -39)), barriers[1]) << "beside the middle";
    EXPECT_EQ(taps->barrierAt(tip + Vec2(41, 0)), nullptr);
    EXPECT_EQ(taps->barrierAt(middle + Vec2(0, 41)), nullptr);
    // The exact 25 shows that the distance runs to the arm's centre line, not to the edge of its
    // box.
    EXPECT_NEAR(taps->distanceTo(*taps->Arms[1], middle + Vec2(0, 25)), 25, 0.01f);

    engine::PointerEvent press;
    press.position = middle + Vec2(0, 30);
    // No frame has been stepped, so the raised state is set by hand for the press to toggle.
    barriers[1]->isMouseUp = true;
    taps->onPointerDown(press);
    EXPECT_FALSE(barriers[1]->isMouseUp) << "the press lowered the barrier";
    EXPECT_FALSE(barriers[0]->isMouseUp) << "and left the other as it was";
}

TEST_F(Taps, APressBetweenTwoArmsGoesToTheNearer) {
    // Wide enough to reach both arms from the gap between them, which leaves the choice to
    // distance alone.
    taps->TapRadius = 400;
    const Vec2 left = onScreen({-3, 0, 0}), right = onScreen({3, 0, 0});
    EXPECT_EQ(taps->barrierAt(left + 0.4f * (right - left)), barriers[0]);
    EXPECT_EQ(taps->barrierAt(left + 0.6f * (right - left)), barriers[1]);
}

// At 1440 high, twice 720, the radius doubles to 80 px: 79 hits and 81 misses. The tip is
// projected after the resize because its pixel position moves as well.
TEST_F(Taps, TheRadiusGrowsWithTheScreen) {
    screen.width = 2560;
    screen.height = 1440;
    const Vec2 tip = onScreen({7, 0, 0});
    EXPECT_EQ(taps->barrierAt(tip + Vec2(79, 0)), barriers[1]);
    EXPECT_EQ(taps->barrierAt(tip + Vec2(81, 0)), nullptr);
}

TEST_F(Taps, AnArmSwitchedOffTakesNoPress) {
    taps->Arms[1]->setEnabled(false);
    EXPECT_EQ(taps->barrierAt(onScreen({5, 0, 0})), nullptr);
}

}  // namespace
