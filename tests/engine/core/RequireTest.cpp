// require<S>(): what a component cannot work without, found or reported loudly.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;

namespace radiotest {

struct Radio {
    int calls = 0;
};

// Calls the radio every frame.
class Caller : public Component {
public:
    // Asks for the service anew on each update instead of storing it, so a Radio set later is
    // found on the next frame.
    void update() override { ++require<Radio>().calls; }
};

}  // namespace radiotest

TEST(Require, ReturnsTheWorldsServiceAndReportsAMissingOneByServiceAndComponent) {
    World world;
    world.log().setEcho(false);
    GameObject& phone = world.create("Phone");
    phone.addComponent<radiotest::Caller>();
    testsupport::stepFrames(world, 2);
    // Two frames give two equal messages: a failed update is reported and the component is still
    // called in the next frame.
    EXPECT_EQ(world.log().texts(),
              std::vector<std::string>(2,
                                       "Phone (Caller): update failed: there is no "
                                       "radiotest::Radio in this world, and Phone (Caller) "
                                       "cannot work without it"));

    radiotest::Radio radio;
    world.setService<radiotest::Radio>(&radio);
    // Removes the two expected errors, so the count below covers only the frames with a radio. The
    // same Caller then works without being added again.
    world.log().clear();
    testsupport::stepFrames(world, 3);
    EXPECT_EQ(radio.calls, 3);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

// The missing-service message above is built from such names, so the namespace has to be part of
// them.
TEST(Require, TypeNamesAreQualified) {
    EXPECT_EQ(typeName<radiotest::Radio>(), "radiotest::Radio");
    EXPECT_EQ(typeName<World>(), "engine::World");
    EXPECT_EQ(typeName<int>(), "int");
}
