#include "engine/pick/PhysicsPicker.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

class Presses : public Component {
public:
    int downs = 0, ups = 0;
    void onPointerDown(PointerEvent&) override { ++downs; }
    void onPointerUp(PointerEvent&) override { ++ups; }
};

// The UI's scene with presses on scene objects picked through physics, as the runner installs them.
class PickedScene : public uitest::UiScene {
protected:
    PickedScene() { PhysicsPicker::install(world); }
    // The main camera, ten units back and looking along +z.
    Camera& addEye() {
        GameObject& eye = world.create("Eye");
        eye.tag = "MainCamera";
        eye.transform.localPosition = {0, 0, -10};
        return eye.addComponent<Camera>();
    }
};

// A camera ten units back looking along +z at a 2 x 2 x 2 box on the origin; the box's front face
// covers about 69 pixels either side of the screen centre.
class WorldPresses : public PickedScene {
protected:
    WorldPresses() {
        addEye();
        GameObject& box = world.create("Switch");
        box.addComponent<BoxCollider>().size = {2, 2, 2};
        target = &box.addComponent<Presses>();
    }
    Presses* target;
};

TEST_F(WorldPresses, APressReachesTheColliderUnderThePointer) {
    tap(centre + Vec2(40, 0));
    tap({100, 100});
    EXPECT_EQ(target->downs, 1);
    EXPECT_EQ(target->ups, 1);
}

TEST_F(WorldPresses, APressOverInteractiveUiNeverReachesTheColliderBehindIt) {
    GameObject& horn = rectObject("Horn", {0, 0}, {40, 40});
    horn.addComponent<Button>();
    tap(centre);
    EXPECT_EQ(target->downs, 0);
    horn.setActive(false);
    tap(centre);
    EXPECT_EQ(target->downs, 1);
}

TEST_F(WorldPresses, TriggerVolumesPassPressesOnUnlessTheyHandleThem) {
    GameObject& zone = world.create("HornZone");
    zone.transform.localPosition = {0, 0, -5};
    auto& volume = zone.addComponent<BoxCollider>();
    volume.size = {4, 4, 1};
    volume.isTrigger = true;
    tap(centre);
    EXPECT_EQ(target->downs, 1);
    auto& zonePresses = zone.addComponent<Presses>();
    tap(centre);
    EXPECT_EQ(zonePresses.downs, 1);
    EXPECT_EQ(target->downs, 1);
}

TEST_F(WorldPresses, WithoutAMainCameraNothingInTheWorldIsPressed) {
    world.find("Eye")->tag = "Untagged";
    tap(centre);
    EXPECT_EQ(target->downs, 0);
}

// The puzzle board: an orthographic camera looking down +z at 2D colliders.
class BoardPresses : public PickedScene {
protected:
    BoardPresses() {
        Camera& camera = addEye();
        camera.orthographic = true;
        camera.orthographicSize = 3.6f;  // 100 pixels per unit
    }
    Presses& tile(const std::string& name, Vec2 at) {
        GameObject& o = world.create(name);
        o.transform.localPosition = Vec3(at, 0);
        o.addComponent<BoxCollider2D>();
        return o.addComponent<Presses>();
    }
};

TEST_F(BoardPresses, APressReachesThe2DColliderUnderThePointerAndUiStillComesFirst) {
    Presses& left = tile("Left", {-2, 0});
    Presses& right = tile("Right", {2, 0});
    tap(centre + Vec2(200, 30));
    EXPECT_EQ(right.downs, 1);
    EXPECT_EQ(left.downs, 0);
    tap(centre);  // between the tiles
    EXPECT_EQ(left.downs + right.downs, 1);
    rectObject("Hint", {-200, 0}, {120, 120}).addComponent<Button>();
    tap(centre + Vec2(-200, 0));
    EXPECT_EQ(left.downs, 0);
}

}  // namespace
