/*
 * Checks that installing a recorder leaves its target file alone until a frame is stepped, and
 * what the first recorded frame then looks like.
 */
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "support/ScratchDirectory.h"

using namespace engine;

TEST(InputRecorder, ReplacesItsFileOnlyWhenTheFirstFrameComes) {
    testsupport::ScratchDirectory dir;
    dir.write("kept.txt", "@f1 tap 1 1\n");
    {
        // Leaving this block destroys the world without a step, so a write made on destruction
        // would show up too.
        World world;
        std::string error;
        ASSERT_NE(InputRecorder::install(world, dir / "kept.txt", error), nullptr) << error;
        ASSERT_NE(InputRecorder::install(world, dir / "fresh.txt", error), nullptr) << error;
        // The run stops before its first frame, as when a script fails its checks.
    }
    EXPECT_EQ(dir.read("kept.txt"), "@f1 tap 1 1\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "fresh.txt"));

    World world;
    std::string error;
    ASSERT_NE(InputRecorder::install(world, dir / "kept.txt", error), nullptr) << error;
    // Pressed before the first step, so it is recorded under frame 1.
    Input::install(world).pressPointer({12.5f, 40});
    world.step(1.0f / 60);
    EXPECT_EQ(dir.read("kept.txt"),
              "# input recorded by trackside; play it with --replay\n@f1 press 12.5 40\n");
}
