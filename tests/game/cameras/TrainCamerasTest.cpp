/*
 * Checks that reading a train's camera list reports a wrong number of entries, and names an empty
 * entry by its index.
 */
#include "game/cameras/TrainCameras.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/ReadComponent.h"

namespace {

TEST(TrainCameras, NeedTheOrbitCameraThenFourFixedViews) {
    engine::World world;
    auto& cameras = world.create("Train").addComponent<game::TrainCameras>();
    for (int i = 0; i < 4; ++i) cameras.AllCameras.push_back(&world.create("View"));
    EXPECT_THAT(
        testsupport::readComponent(cameras, engine::Json::object()),
        testing::ElementsAre("AllCameras: must hold 5 cameras: the orbit camera, then the four fixed views"));
    // The null brings the list to five, so the count is now accepted and the empty entry is the
    // one thing reported.
    cameras.AllCameras.insert(cameras.AllCameras.begin() + 2, nullptr);
    EXPECT_THAT(testsupport::readComponent(cameras, engine::Json::object()),
                testing::ElementsAre("AllCameras[2]: must name a camera object"));
}

}  // namespace
