#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

bool sameBits(const Mat4& a, const Mat4& b) {
    return std::memcmp(&a, &b, sizeof(Mat4)) == 0;
}

// A transform works out its world pose when first asked (most of a scene's inactive objects never
// are): one first asked after its parents moved, was re-parented and went inactive and active
// again must stand exactly where one asked all along stands.
TEST(Transform, WorldPoseFirstAskedLateIsTheOneWorkedOutAllAlong) {
    World world;
    auto build = [&](const char* name) -> GameObject& {
        GameObject& line = world.create(name);
        GameObject& cart = line.addChild("Cart");
        GameObject& lamp = cart.addChild("Lamp");
        lamp.setActive(false);
        lamp.transform.localPosition = {0.5f, 1.25f, -2};
        return lamp;
    };
    GameObject& watched = build("Watched");
    GameObject& late = build("Late");
    GameObject& depot = world.create("Depot");
    depot.transform.localPosition = {10, 0, 3};
    depot.transform.localRotation = quatFromEuler({0, 30, 0});

    for (GameObject* lamp : {&watched, &late}) {
        const bool asking = lamp == &watched;
        GameObject& cart = *lamp->parent();
        for (int step = 1; step <= 5; ++step) {
            cart.transform.localPosition += Vec3(1.5f, 0, 0.25f * float(step));
            cart.parent()->transform.localRotation = quatFromEuler({0, 7.0f * float(step), 0});
            if (asking) (void)lamp->transform.localToWorld();
        }
        cart.setParent(&depot, false);
        lamp->setActive(true);
        cart.transform.localScale = {2, 2, 2};
    }
    EXPECT_TRUE(sameBits(late.transform.localToWorld(), watched.transform.localToWorld()));
    EXPECT_EQ(late.transform.position(), watched.transform.position());
    EXPECT_EQ(late.transform.lossyScale(), Vec3(2, 2, 2));
}

// A cache of something placed from the world matrix keeps its version: it must change with
// every change of the matrix, from the transform itself or from anything above it, and stay
// while nothing changes.
TEST(Transform, WorldVersionChangesWithTheMatrixAndOnlyThen) {
    World world;
    GameObject& line = world.create("Line");
    GameObject& depot = world.create("Depot");
    GameObject& cart = line.addChild("Cart");
    GameObject& lamp = cart.addChild("Lamp");
    std::uint64_t seen = lamp.transform.worldMatrix().version;
    const auto changed = [&] {
        const std::uint64_t now = lamp.transform.worldMatrix().version;
        return std::exchange(seen, now) != now;
    };
    EXPECT_FALSE(changed()) << "asked again with nothing moved";
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"its own position", [&] { lamp.transform.localPosition.x += 1; }},
        {"its own rotation",
         [&] {
             lamp.transform.localRotation = quatFromEuler({0, 10, 0});
         }},
        {"its own scale",
         [&] {
             lamp.transform.localScale = {2, 1, 1};
         }},
        {"its parent's position", [&] { cart.transform.localPosition.z -= 3; }},
        {"its grandparent's rotation",
         [&] {
             line.transform.localRotation = quatFromEuler({0, 0, 5});
         }},
        {"a new parent", [&] { cart.setParent(&depot, false); }},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_TRUE(changed()) << c.what;
        EXPECT_FALSE(changed()) << c.what << ", asked again";
    }
}

}  // namespace
