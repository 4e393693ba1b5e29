// The animation components read from scene data as a scene file would give them.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/ReadComponent.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::readComponent;
using testsupport::stepFrames;

namespace {

TEST(AnimSceneDataTest, AGateFromSceneDataSwingsOpenOnItsTrigger) {
    World world;
    GameObject& object = world.create("Gate");
    // Kept inactive until the data is read, so that activation finds the states and parameters
    // already in place.
    object.setActive(false);
    auto& gate = object.addComponent<Animator>();
    // "Closed" has no length and loops, so the gate waits there until the trigger is set.
    // "Opening" then turns it to 90 degrees about y, reached at its single key at 1 s.
    const auto errors = readComponent(gate, Json::parse(R"({
        "Parameters": [{"name": "Open", "type": "Trigger"}],
        "States": [
            {"name": "Closed", "duration": 0, "loop": true},
            {"name": "Opening", "duration": 1,
             "track": {"animateRotation": true, "keys": [{"time": 1, "rotation": [0, 90, 0]}]}}
        ],
        "Transitions": [{"from": "Closed", "to": "Opening", "condition": "Open", "mode": "Trigger"}]
    })"));
    EXPECT_TRUE(errors.empty()) << errors.front();
    object.setActive(true);
    gate.setTrigger("Open");
    // 90 frames are 1.5 s, half a second past the last key. No transition leaves "Opening", so the
    // gate must still be in that state and hold the final angle.
    stepFrames(world, 90);
    EXPECT_EQ(gate.currentState(), "Opening");
    EXPECT_NEAR(object.transform.localEulerAngles().y, 90, 1e-2f);
}

TEST(AnimSceneDataTest, BadSceneDataIsNamedByFieldAndRule) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The cases cover a name that refers to nothing, a word outside a fixed set and a number out
    // of range. The path formats differ: here the unknown word is reported with a leading "$.",
    // the other two without it.
    const Case cases[] = {
        {R"({"States": [{"name": "A"}], "Transitions": [{"from": "A", "to": "B"}]})",
         "Transitions[0].to: names no state: \"B\""},
        {R"({"Parameters": [{"name": "Open", "type": "Toggle"}]})",
         "$.Parameters[0].type: expected one of Int, Float, Bool, Trigger, got \"Toggle\""},
        {R"({"States": [{"name": "A", "duration": -1}]})", "States[0].duration: must not be below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new world for each case keeps one case's fields from reaching the next.
        World world;
        auto& animator = world.create("Gate").addComponent<Animator>();
        const auto errors = readComponent(animator, Json::parse(c.json));
        // Exactly one error, so a single mistake must not set off further complaints. It is
        // asserted because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.error);
    }
}

TEST(AnimSceneDataTest, ClipsAndParticlesReadTheirFields) {
    World world;
    GameObject& object = world.create("Needle");
    auto& animation = object.addComponent<Animation>();
    auto& particles = object.addComponent<ParticleSystem>();
    EXPECT_TRUE(readComponent(animation, Json::parse(R"({
        "PlayAutomatically": false,
        "Clips": [{"name": "Spin", "length": 2, "loop": true, "events": [{"time": 1, "operation": "SetActive", "number": 0}]}]
    })"))
                    .empty());
    EXPECT_TRUE(readComponent(particles,
                              Json::parse(R"({"Duration": 3, "Looping": true, "StartColor": [1, 0.5, 0]})"))
                    .empty());
    ASSERT_EQ(animation.clips.size(), 1u);
    EXPECT_EQ(animation.clips[0].events[0].operation, "SetActive");
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(particles.startColor, (Color{1, 0.5f, 0, 1}));
    const auto bad = readComponent(
        animation,
        Json::parse(
            R"({"Clips": [{"name": "Spin", "length": 1, "events": [{"time": 2, "operation": "Ding"}]}]})"));
    // The event at 2 s lies outside a clip of 1 s. "Ding" draws no complaint although nothing on
    // this object answers it, so operation names are not checked at this point.
    EXPECT_EQ(
        bad, std::vector<std::string>{"Clips[0].events[0].time: must lie within the clip (0 to its length)"});
}

}  // namespace
