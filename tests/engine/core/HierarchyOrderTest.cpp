#include "engine/core/HierarchyOrder.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

TEST(HierarchyOrder, FollowsTheDepthFirstOrderOfTheScene) {
    World world;
    GameObject& first = world.create("First");
    GameObject& panel = first.addChild("Panel");
    GameObject& label = panel.addChild("Label");
    GameObject& button = first.addChild("Button");
    GameObject& second = world.create("Second");
    // Each before the next: a parent before what is under it, siblings and roots in order.
    const GameObject* order[] = {&first, &panel, &label, &button, &second};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_TRUE(hierarchyPrecedes(*order[i], *order[i + 1])) << order[i]->path();
        EXPECT_FALSE(hierarchyPrecedes(*order[i + 1], *order[i])) << order[i + 1]->path();
    }
    EXPECT_FALSE(hierarchyPrecedes(label, label));
    HierarchyPath path;
    hierarchyPathOf(label, path);
    EXPECT_EQ(path, (HierarchyPath{0, 0, 0}));
    // Moved under the second root, the label comes after everything under the first.
    label.setParent(&second);
    EXPECT_TRUE(hierarchyPrecedes(button, label));
    hierarchyPathOf(label, path);
    EXPECT_EQ(path, (HierarchyPath{1, 0}));
}
