#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace
