/*
 * Checks that a World can be constructed and starts without roots.
 */
#include <gtest/gtest.h>
#include "engine/core/World.h"
TEST(Smoke, Builds) { engine::World w; EXPECT_TRUE(w.roots().empty()); }
