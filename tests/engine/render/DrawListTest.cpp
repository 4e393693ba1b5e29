/*
 * Checks that the world's draw list holds the components that can be drawn now, and that its
 * versions and ids tell a drawer when to rebuild what it has kept. Components enter and leave the
 * list as they are enabled and disabled, directly, through their object, or by an object pool. The
 * list is one service per world, so the tests change the components and read the same list again.
 * The last test covers how the main camera is chosen among the enabled ones.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RailCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

template <class T>
bool holds(const std::vector<T*>& list, const T* item) {
    // Compares addresses, so it asks for this very component and not for one that looks alike.
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(DrawListTest, DrawablesAreListedWhileActiveAndEnabledOnly) {
    World world;
    GameObject& o = world.create("Signal");
    auto& mesh = o.addComponent<MeshRenderer>();
    auto& sprite = o.addComponent<SpriteRenderer>();
    auto& text = o.addComponent<TextMesh>();
    auto& camera = o.addComponent<Camera>();
    const DrawList& list = *world.service<DrawList>();
    EXPECT_TRUE(holds(list.meshes(), &mesh) && holds(list.sprites(), &sprite) &&
                holds(list.textMeshes(), &text) && holds(list.cameras(), &camera));

    // Copied before the change, since the list is a live reference. A drawer can compare versions
    // in the same way rather than the lists themselves.
    const auto spritesBefore = list.spritesVersion();
    sprite.setEnabled(false);
    mesh.setEnabled(false);
    EXPECT_FALSE(holds(list.sprites(), &sprite));
    EXPECT_FALSE(holds(list.meshes(), &mesh));
    EXPECT_NE(list.spritesVersion(), spritesBefore) << "the drawer sorts sprites again";
    // Switching the object off takes out the components that are themselves still enabled, here
    // the text and the camera.
    o.setActive(false);
    EXPECT_TRUE(list.meshes().empty() && list.sprites().empty() && list.textMeshes().empty() &&
                list.cameras().empty());
    o.setActive(true);
    EXPECT_FALSE(holds(list.meshes(), &mesh)) << "still switched off itself";
    EXPECT_TRUE(holds(list.textMeshes(), &text) && holds(list.cameras(), &camera));
    world.destroy(o);
    // The check waits for a step, so that the destruction has been carried out.
    world.step(1.0f / 60);
    EXPECT_TRUE(list.textMeshes().empty() && list.cameras().empty());
}

// A straight piece of rail, as the game's track pieces are.
class Piece final : public Component, public RailCurve {
public:
    float curveLength() const override { return 10; }
    Vec3 localPointAt(float d) const override { return {0, 0, d}; }
    Vec3 localTangentAt(float) const override { return {0, 0, 1}; }
    // The same object is passed twice, once as the component that owns the piece and once as the
    // curve to draw along. Each call here needs its match in onDisable, or the list would keep a
    // pointer to a piece that is switched off or gone.
    void onEnable() override { DrawList::of(*this)->addRail(*this, *this); }
    void onDisable() override { DrawList::of(*this)->removeRail(*this); }
};

TEST(DrawListTest, RailPiecesKeepTheirOrderAndSayWhenTheyChange) {
    World world;
    auto& a = world.create("A").addComponent<Piece>();
    auto& b = world.create("B").addComponent<Piece>();
    const DrawList& list = *world.service<DrawList>();
    ASSERT_EQ(list.rails().size(), 2u);
    EXPECT_EQ(list.rails()[0].piece, &a);
    // The cast gives the curve side of the object. With two base classes its address can differ
    // from that of the component side.
    EXPECT_EQ(list.rails()[1].curve, static_cast<const RailCurve*>(&b));
    const auto before = list.railsVersion();
    const auto firstId = list.rails()[0].id;
    // A leaves and B moves up from index 1 to 0, so an index does not identify a piece over time;
    // the id does.
    a.setEnabled(false);
    EXPECT_NE(list.railsVersion(), before);
    ASSERT_EQ(list.rails().size(), 1u);
    EXPECT_EQ(list.rails()[0].piece, &b);
    // Enabled again it is listed anew, under a number of its own, so a drawer that held a mesh
    // for what was listed under the old number builds the piece's mesh again.
    a.setEnabled(true);
    ASSERT_EQ(list.rails().size(), 2u);
    EXPECT_EQ(list.rails()[1].piece, &a);
    EXPECT_NE(list.rails()[1].id, firstId);
}

TEST(DrawListTest, PooledRenderersJoinAndLeaveAsTheirObjectsAreTakenAndGivenBack) {
    World world;
    GameObject car("Car");
    car.addComponent<MeshRenderer>();
    car.addChild("Wheel").addComponent<MeshRenderer>().shape = MeshShape::Cylinder;
    // The pool's objects wait switched off, which is why the list is still empty after this line.
    ObjectPool pool(world, car, 100);
    const DrawList& list = DrawList::install(world);
    EXPECT_TRUE(list.meshes().empty());
    std::vector<GameObject*> out;
    for (int i = 0; i < 40; ++i) out.push_back(pool.take());
    // Each car has two renderers, its own and its wheel's, so 40 cars give 80.
    EXPECT_EQ(list.meshes().size(), 80u);
    // Gives back every second car, 20 in all, which takes 40 renderers out from between those that
    // stay.
    for (int i = 0; i < 40; i += 2) pool.giveBack(*out[static_cast<std::size_t>(i)]);
    ASSERT_EQ(list.meshes().size(), 40u);
    // What is listed is exactly what is out.
    for (const MeshRenderer* mesh : list.meshes()) {
        // The wheel's renderer sits on a child, and the pool hands out roots, so the walk goes up
        // to the object that can be found in the list of taken ones.
        const GameObject* root = &mesh->gameObject();
        while (root->parent()) root = root->parent();
        EXPECT_TRUE(root->activeSelf());
        EXPECT_TRUE(std::find(out.begin(), out.end(), root) != out.end());
    }
}

TEST(DrawListTest, TheMainCameraAmongEqualDepthsIsTheFirstInTheHierarchyWhicheverWasEnabledFirst) {
    World world;
    Screen screen;
    world.setService<Screen>(&screen);
    GameObject& rig = world.create("Rig");
    GameObject& front = rig.addChild("Front");
    GameObject& back = rig.addChild("Back");
    for (GameObject* o : {&front, &back}) o->tag = "MainCamera";
    // The later object's camera is enabled first, so it is first in the list.
    Camera& second = back.addComponent<Camera>();
    Camera& first = front.addComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &first);
    // The higher depth wins; the place in the hierarchy decides only between equal depths.
    first.depth = -1;
    EXPECT_EQ(Camera::main(world), &second);
    // The tag comes before depth: without it the second camera is out, and the first is chosen in
    // spite of its lower depth.
    back.tag = "Untagged";
    EXPECT_EQ(Camera::main(world), &first) << "the tag is read when asked, not when enabled";
}

}  // namespace
