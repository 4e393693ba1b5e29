// What the content check asks of a computer train's cars, so that running into one crashes the
// player's train: a car sits directly under the train, is tagged "AITrain" and can be touched.
#include "game/rail/AITrainController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"
#include "support/ScratchDirectory.h"

namespace {

// Plain strings let a whole error list be compared at once and printed readably when it differs.
std::vector<std::string> texts(const engine::LoadErrors& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.text());
    return out;
}

// A computer train of a locomotive and one coach, with the coach's JSON given.
std::string trainWithCoach(const std::string& coach) {
    // The coach goes in as the train's last child, after the comma that follows the locomotive, so
    // it must be exactly one JSON object. The locomotive itself meets the requirements, which
    // leaves the coach as the sole cause of an error.
    return R"({ "objects": [ { "name": "Freight", "components": [ { "type": "AITrainController" } ],
        "children": [
          { "name": "Locomotive", "tag": "AITrain",
            "components": [ { "type": "TrackCart" }, { "type": "BoxCollider" } ] },
          )" +
           coach + R"( ] } ] })";
}

// One coach and the verdict expected on it. `name` becomes part of the test's name, where
// GoogleTest accepts just letters, digits and underscores.
struct CoachCase {
    const char* name;
    const char* coach;
    const char* error;  // empty: the train passes
};

class ComputerTrainCars : public testing::TestWithParam<CoachCase> {};

TEST_P(ComputerTrainCars, AreCheckedForWhatACrashNeeds) {
    const CoachCase& c = GetParam();
    testsupport::ScratchDirectory content;
    engine::SceneLoader loader(content.path());
    // The JSON is passed as text, so no such file is needed in the scratch directory; the path is
    // there to be quoted in the errors.
    const engine::LoadedScene scene = loader.loadSceneText(trainWithCoach(c.coach), "scenes/Line.json");
    if (*c.error == '\0') {
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(scene.errors.empty()) << texts(scene.errors).front();
        return;
    }
    // Comparing the full list also proves that one mistake gives one error. It is reported on the
    // train's controller, components[0] of the first object, and not on the coach, whose name is
    // in the message.
    EXPECT_EQ(texts(scene.errors),
              std::vector<std::string>{
                  std::string("scenes/Line.json: $.objects[0].components[0].AllCarts: ") + c.error});
}

// The cases pair up to mark the limits of the rule. A trigger is too little for a car with a
// TrackCart, yet a trigger on a plain child passes untagged. A solid collider needs the tag even
// without a TrackCart. Roof has the tag and a solid collider, so its place below the coach is the
// one thing wrong with it.
INSTANTIATE_TEST_SUITE_P(
    AITrainController, ComputerTrainCars,
    testing::Values(
        CoachCase{"TaggedAndSolid",
                  R"({ "name": "Coach", "tag": "AITrain",
                       "components": [ { "type": "TrackCart" }, { "type": "BoxCollider" } ] })",
                  ""},
        CoachCase{
            "Untagged",
            R"({ "name": "Coach", "components": [ { "type": "TrackCart" }, { "type": "BoxCollider" } ] })",
            "\"Coach\" must be tagged \"AITrain\": touching it crashes the player's train"},
        CoachCase{"OnlyATrigger",
                  R"({ "name": "Coach", "tag": "AITrain",
                       "components": [ { "type": "TrackCart" }, { "type": "BoxCollider", "isTrigger": true } ] })",
                  "car \"Coach\" needs a collider that is not a trigger: the player's train must be able to "
                  "touch it"},
        CoachCase{"UntaggedColliderWithoutACart",
                  R"({ "name": "Buffer", "components": [ { "type": "BoxCollider" } ] })",
                  "\"Buffer\" must be tagged \"AITrain\": touching it crashes the player's train"},
        CoachCase{"ATriggerMayStayUntagged",
                  R"({ "name": "Sensor", "components": [ { "type": "BoxCollider", "isTrigger": true } ] })",
                  ""},
        CoachCase{
            "ColliderBelowACar",
            R"({ "name": "Coach", "tag": "AITrain",
                       "components": [ { "type": "TrackCart" }, { "type": "BoxCollider" } ],
                       "children": [ { "name": "Roof", "tag": "AITrain",
                                       "components": [ { "type": "BoxCollider" } ] } ] })",
            "\"Roof\" must sit directly under the train: a car, or anything the player's train can touch, "
            "is a child of the train"}),
    testsupport::caseName<CoachCase>);

}  // namespace
