/*
 * Checks how a SceneLoader turns JSON scene text and template files into linked game objects, and
 * how it reports what it rejects. Each test makes its own ScratchContent folder, writes the
 * templates it needs there, builds a loader on that root and then passes scene text to
 * loadSceneText, with a file name that errors are reported under. The LoadedScene that comes back
 * holds the roots in the order of the "objects" array, plus a list of errors with file, path and
 * rule. Tests of good scenes stop unless ok() holds before they follow the roots, while tests of
 * bad scenes look into the error list.
 */
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "SceneFixtures.h"
#include "engine/core/World.h"

using namespace engine;
using scenetest::Mood;
using scenetest::ScratchContent;
using scenetest::TestLatch;
using scenetest::TestRoute;
using scenetest::TestSignal;

namespace {

// Gives one line per error in the order of the list, and an empty string when there are none.
// Nearly everywhere it is the message of a failed check, but
// InstancesSharingAnIdReportEachClashOnce compares the whole result, so the order and the newline
// after each entry count there.
std::string allErrors(const LoadErrors& errors) {
    std::string out;
    for (const auto& e : errors) out += e.text() + "\n";
    return out;
}

}  // namespace

// One TestRoute gets fields of many kinds, several of them pointing at the object with the id
// "light". "#light" fills a reference to a GameObject, while "#light:TestSignal" names a component
// on it. The "legs" and "names" arrays have one entry each because the component's rule asks for
// one name per leg; the "rule broken" case below shows what happens otherwise.
TEST(SceneLoader, ReadsEveryKindOfFieldAndBindsReferences) {
    // Declared before the loader here and in the other tests, so it is destroyed after it and the
    // folder object outlives the loader that was given its root.
    ScratchContent content;
    // The scene asks for this file as "levels/One": a template name leaves out both the templates
    // folder and the .json ending.
    content.write("templates/levels/One.json",
                  R"({ "name": "LevelOne", "components": [ { "type": "TestSignal" } ] })");
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "id": "light", "name": "Light", "tag": "Signal", "layer": 4, "active": false,
          "transform": { "position": [1, 2, 3], "scale": [2, 2, 2] },
          "components": [ { "type": "TestSignal", "red": true } ] },
        { "id": "route", "name": "Route", "components": [ {
            "type": "TestRoute", "count": 7, "speed": 2.5, "label": "north", "mood": "Busy",
            "offset": [0, 1, 0], "target": "#light", "signal": "#light:TestSignal",
            "legs": [ { "seconds": 1.5, "stop": "#light" } ], "names": [ "first" ],
            "onClick": [ { "target": "#light:TestSignal", "operation": "Toggle" },
                         { "target": "#route", "operation": "SetCount", "argument": 3 } ],
            "level": "levels/One" } ] }
    ] })",
                                             "inline.json");
    // An ASSERT leaves the test at once, which the lines below rely on: they index the roots and
    // would run past the end if the load had failed. Streaming allErrors makes the reason show in
    // the test log.
    ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
    ASSERT_EQ(scene.roots.size(), 2u);

    GameObject& light = *scene.roots[0];
    EXPECT_EQ(light.tag, "Signal");
    EXPECT_EQ(light.layer, 4);
    EXPECT_FALSE(light.activeSelf());
    EXPECT_EQ(light.transform.localPosition, Vec3(1, 2, 3));

    auto* route = scene.roots[1]->getComponent<TestRoute>();
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->count, 7);
    EXPECT_FLOAT_EQ(route->speed, 2.5f);
    EXPECT_EQ(route->mood, Mood::Busy);
    // References are compared by address, so an object that merely has the same content as the
    // light would not pass.
    EXPECT_EQ(route->target.get(), &light);
    EXPECT_EQ(route->signal.get(), light.getComponent<TestSignal>());
    ASSERT_EQ(route->legs.size(), 1u);
    EXPECT_EQ(route->legs[0].stop.get(), &light);
    ASSERT_TRUE(route->level);
    EXPECT_EQ(route->level.root->name, "LevelOne");

    ASSERT_EQ(route->onClick.size(), 2u);
    // The light was loaded with red set to true, so one Toggle must leave it false. If the field
    // had not been loaded, or the operation had not run, red would be true at the next check.
    EXPECT_TRUE(perform(route->onClick[0]));
    EXPECT_FALSE(light.getComponent<TestSignal>()->red);
    // The action's target "#route" names no component, yet SetCount is found on the TestRoute
    // there. It overwrites the count of 7 with 3, so it has to run after the check for 7 above.
    EXPECT_TRUE(perform(route->onClick[1]));
    EXPECT_EQ(route->count, 3);
}

// One row of the table of rejected scenes. A row passes when a single error matches both its path
// and its rule.
struct BadScene {
    // Describes the case in failure messages and also becomes the test's name, so two rows must
    // not end up with the same text once their punctuation is replaced.
    const char* what;
    const char* json;
    // Must equal the error's path exactly. It is "$" when the fault lies with the whole document,
    // and empty for a syntax error, where there is no parsed node to point at.
    const char* path;
    // Needs to be just a part of the error's rule text, so a row can pin the words that matter and
    // leave the rest free.
    const char* rule;
};

// Adds nothing to the GoogleTest base; it exists so that TEST_P and the instantiation below can
// share a name and a parameter type.
class SceneLoaderRejects : public testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderRejects, NamingFilePathAndRule) {
    const BadScene& bad = GetParam();
    // Left empty on purpose: no row can find a template on disk, which is what the "missing
    // template" row depends on.
    ScratchContent content;
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(bad.json, "bad.json");
    ASSERT_FALSE(scene.ok()) << bad.what;
    // Further errors beside the expected one are accepted. File, path and rule must all match on
    // the same entry, so a right path on one error and a right rule on another do not add up to a
    // pass.
    bool found = false;
    for (const auto& e : scene.errors)
        found = found ||
                (e.file == "bad.json" && e.path == bad.path && e.rule.find(bad.rule) != std::string::npos);
    EXPECT_TRUE(found) << bad.what << "; got:\n" << allErrors(scene.errors);
}

// The number rows each probe a different limit. 1e400 overflows a double, while 1e39 fits a double
// but not a float, whose largest value is about 3.4e38. 18446744073709551615 is 2^64 - 1, too
// large for any signed 64-bit integer. A layer of 4294967296 is 2^32, which would become 0 if cut
// to 32 bits and then pass as a layer in 0..31, so the range must be checked on the full value.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SceneLoaderRejects,
    testing::Values(
        BadScene{"syntax", R"({ "objects": [ )", "", "not valid JSON"},
        BadScene{"no objects", R"({ "things": [] })", "$", "\"objects\" array"},
        BadScene{"unknown type",
                 R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
                 "$.objects[0].components[0].type", "unknown component type \"Nope\""},
        BadScene{
            "unknown field",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestSignal", "blue": 1 } ] } ] })",
            "$.objects[0].components[0].blue", "unknown field"},
        BadScene{
            "wrong type",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "count": "seven" } ] } ] })",
            "$.objects[0].components[0].count", "expected int, got string"},
        BadScene{
            "float for int",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "count": 1.5 } ] } ] })",
            "$.objects[0].components[0].count", "expected int"},
        BadScene{
            "bad enum",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "mood": "Angry" } ] } ] })",
            "$.objects[0].components[0].mood", "expected one of Calm, Busy"},
        BadScene{
            "short vector",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "offset": [1, 2] } ] } ] })",
            "$.objects[0].components[0].offset", "array of 3 numbers"},
        BadScene{
            "dangling reference",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "target": "#ghost" } ] } ] })",
            "$.objects[0].components[0].target", "dangling reference \"#ghost\""},
        BadScene{
            "reference to missing component",
            R"({ "objects": [ { "id": "a", "name": "A", "components": [ { "type": "TestRoute", "signal": "#a" } ] } ] })",
            "$.objects[0].components[0].signal", "is not a TestSignal"},
        BadScene{"reference in an array of records",
                 R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "names": ["x"],
                      "legs": [ { "seconds": 1, "stop": "#nowhere" } ] } ] } ] })",
                 "$.objects[0].components[0].legs[0].stop", "dangling reference"},
        BadScene{"action without such operation",
                 R"({ "objects": [ { "id": "a", "name": "A", "components": [ { "type": "TestSignal" },
                      { "type": "TestRoute", "onClick": [ { "target": "#a:TestSignal", "operation": "Explode" } ] } ] } ] })",
                 "$.objects[0].components[1].onClick[0].target", "has no operation \"Explode\""},
        BadScene{"action with wrong argument",
                 R"({ "objects": [ { "id": "a", "name": "A", "components": [
                      { "type": "TestRoute", "onClick": [ { "target": "#a:TestRoute", "operation": "SetCount", "argument": "x" } ] } ] } ] })",
                 "$.objects[0].components[0].onClick[0].target", "takes int"},
        BadScene{
            "rule broken",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "legs": [ {}, {} ], "names": ["x"] } ] } ] })",
            "$.objects[0].components[0].names", "one entry per leg (legs has 2)"},
        BadScene{"duplicate id",
                 R"({ "objects": [ { "id": "a", "name": "A" }, { "id": "a", "name": "B" } ] })",
                 "$.objects[1].id", "duplicate id"},
        BadScene{"layer out of range", R"({ "objects": [ { "name": "A", "layer": 40 } ] })",
                 "$.objects[0].layer", "layer 0..31"},
        BadScene{"unknown node member", R"({ "objects": [ { "name": "A", "colour": "red" } ] })",
                 "$.objects[0].colour", "unknown member"},
        BadScene{"child under a child that is not there",
                 R"({ "objects": [ { "name": "A", "children": [ { "name": "B" },
                      { "name": "C", "under": "B/Nothing" } ] } ] })",
                 "$.objects[0].children[1].under", "\"B/Nothing\" names no object below \"A\""},
        BadScene{"under on a scene's own object", R"({ "objects": [ { "name": "A", "under": "B" } ] })",
                 "$.objects[0].under", "only a child node"},
        BadScene{"under that is not a path",
                 R"({ "objects": [ { "name": "A", "children": [ { "name": "C", "under": 3 } ] } ] })",
                 "$.objects[0].children[0].under", "expected the path of a child"},
        BadScene{"override of a descendant that is not there",
                 R"({ "objects": [ { "name": "A", "children": [ { "name": "B" },
                      { "override": "B/Nothing", "name": "C" } ] } ] })",
                 "$.objects[0].children[1].override", "\"B/Nothing\" names no object below \"A\""},
        BadScene{"override on a scene's own object", R"({ "objects": [ { "name": "A", "override": "B" } ] })",
                 "$.objects[0].override", "only a child node can override"},
        BadScene{"override placing a template",
                 R"({ "objects": [ { "name": "A", "children": [ { "name": "B" },
                      { "override": "B", "template": "Thing" } ] } ] })",
                 "$.objects[0].children[1].template", "places no template"},
        BadScene{"override with an unknown member",
                 R"({ "objects": [ { "name": "A", "children": [ { "name": "B" },
                      { "override": "B", "colour": "red" } ] } ] })",
                 "$.objects[0].children[1].colour", "unknown member of an override"},
        BadScene{"missing template", R"({ "objects": [ { "template": "nowhere/Thing" } ] })",
                 "$.objects[0].template", "could not be read"},
        BadScene{
            "template escaping content",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "level": "../secret" } ] } ] })",
            "$.objects[0].components[0].level", "could not be loaded"},
        BadScene{"instance of a template outside templates",
                 R"({ "objects": [ { "name": "A" }, { "template": "../scenes/Other" } ] })",
                 "$.objects[1].template", "\"../scenes/Other\" is not a template name"},
        BadScene{"instance of a template by absolute path",
                 R"({ "objects": [ { "template": "/etc/hostname" } ] })", "$.objects[0].template",
                 "\"/etc/hostname\" is not a template name"},
        BadScene{
            "number too large for a double",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "speed": 1e400 } ] } ] })",
            "$.objects[0].components[0].speed", "number out of range: 1e400"},
        BadScene{"number too small for a double",
                 R"({ "objects": [ { "name": "A", "transform": { "position": [0, -1e400, 0] } } ] })",
                 "$.objects[0].transform.position[1]", "number out of range: -1e400"},
        BadScene{
            "number too large for a float",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "legs": [ { "seconds": 1e39 } ], "names": ["x"] } ] } ] })",
            "$.objects[0].components[0].legs[0].seconds", "number out of range: 1e39"},
        BadScene{
            "integer beyond 64 bits",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "TestRoute", "count": 18446744073709551615 } ] } ] })",
            "$.objects[0].components[0].count", "integer out of range"},
        BadScene{"layer beyond an int", R"({ "objects": [ { "name": "A", "layer": 4294967296 } ] })",
                 "$.objects[0].layer", "layer 0..31"}),
    [](const testing::TestParamInfo<BadScene>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite. For example, "under on a scene's own object" becomes
        // "under_on_a_scene_s_own_object". The string is a copy, so the row itself keeps its
        // wording.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Both instances contain an object with the id "lamp". Within the template "#lamp" means the lamp
// of the same instance, while the scene has to put the instance's id in front, as in "#east/lamp".
// West replaces the name and position and adds a component to its root; east sets only its id and
// its active flag.
TEST(SceneLoader, TemplateInstancesKeepTheirOwnIdsAndTakeOverrides) {
    ScratchContent content;
    content.write("templates/Crossing.json", R"({ "id": "root", "name": "Crossing", "children": [
        { "id": "lamp", "name": "Lamp", "components": [ { "type": "TestSignal" } ] },
        { "name": "Sensor", "components": [ { "type": "TestRoute", "signal": "#lamp" } ] } ] })");
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "template": "Crossing", "id": "west", "name": "West", "transform": { "position": [5, 0, 0] },
          "components": [ { "type": "TestRoute", "count": 2 } ] },
        { "template": "Crossing", "id": "east", "active": false },
        { "name": "Watcher", "components": [ { "type": "TestRoute", "signal": "#east/lamp" } ] }
    ] })",
                                             "crossings.json");
    ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
    ASSERT_EQ(scene.roots.size(), 3u);
    GameObject& west = *scene.roots[0];
    GameObject& east = *scene.roots[1];
    EXPECT_EQ(west.name, "West");
    // East gives no name of its own, so it keeps the one from the template.
    EXPECT_EQ(east.name, "Crossing");
    EXPECT_FALSE(east.activeSelf());
    EXPECT_EQ(west.transform.localPosition.x, 5);
    ASSERT_NE(west.getComponent<TestRoute>(), nullptr);
    EXPECT_EQ(west.getComponent<TestRoute>()->count, 2);

    // Fetches the signal from one particular instance, so the checks below can tell west's lamp
    // from east's; both lamps have the same name and fields.
    auto lampOf = [](GameObject& o) { return o.findChild("Lamp")->getComponent<TestSignal>(); };
    EXPECT_EQ(west.findChild("Sensor")->getComponent<TestRoute>()->signal.get(), lampOf(west));
    EXPECT_EQ(east.findChild("Sensor")->getComponent<TestRoute>()->signal.get(), lampOf(east));
    EXPECT_EQ(scene.roots[2]->getComponent<TestRoute>()->signal.get(), lampOf(east));
}

// Instances of a template that builds alone are copies of the one built tree; one that needs its
// place (a reference to the scene's ids, one of the instance's children) is built there.
TEST(SceneLoader, InstancesCopiedFromTheBuiltTemplateAreTheirOwn) {
    ScratchContent content;
    // Every reference in Car stays within Car, so this template can be built without knowing the
    // scene. The Spare child sets tag, layer, active, enabled and a component field to values
    // other than the defaults, so that anything missing from a copy shows up.
    content.write("templates/Car.json", R"({ "id": "car", "name": "Car", "children": [
        { "id": "wheel", "name": "Wheel", "components": [ { "type": "TestSignal" } ] },
        { "name": "Spare", "tag": "Spare", "layer": 3, "active": false,
          "components": [ { "type": "TestSignal", "enabled": false, "red": true } ] },
        { "name": "Axle", "components": [ { "type": "TestRoute", "target": "#car", "signal": "#wheel:TestSignal",
          "legs": [ { "seconds": 1, "stop": "#wheel" } ], "names": [ "hub" ] } ] } ] })");
    // "#depot" is an id of the scene, not of this template, so Lamp cannot be completed on its
    // own.
    content.write("templates/Lamp.json",
                  R"({ "name": "Lamp", "components": [ { "type": "TestRoute", "target": "#depot" } ] })");
    // "#pin" exists neither here nor as an object of the scene's own: the instance brings it along
    // as a child.
    content.write("templates/Hitch.json",
                  R"({ "name": "Hitch", "components": [ { "type": "TestRoute", "target": "#pin" } ] })");
    SceneLoader loader(content.root());
    const std::string text = R"({ "objects": [
        { "id": "depot", "name": "Depot" },
        { "template": "Car", "id": "a" },
        { "template": "Car", "id": "b", "name": "CarB", "children": [
            { "name": "Flag", "under": "Wheel", "components": [ { "type": "TestRoute", "target": "#b/wheel" } ] } ] },
        { "template": "Lamp" },
        { "template": "Hitch", "children": [ { "id": "pin", "name": "Pin" } ] }
    ] })";
    // The same loader reads the same text twice, so the second pass also covers anything it kept
    // from the first. The pass number is streamed into several checks to show which of the two
    // failed.
    for (int load = 0; load < 2; ++load) {
        LoadedScene scene = loader.loadSceneText(text, "cars.json");
        ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
        ASSERT_EQ(scene.roots.size(), 5u);
        GameObject& depot = *scene.roots[0];
        GameObject& a = *scene.roots[1];
        GameObject& b = *scene.roots[2];
        EXPECT_EQ(a.name, "Car");
        EXPECT_EQ(b.name, "CarB");
        // Each car's inner references must lead back into that same car. A copy whose references
        // still pointed at the tree it came from, or at the other car, would fail here.
        for (GameObject* car : {&a, &b}) {
            GameObject* wheel = car->findChild("Wheel");
            const auto* axle = car->findChild("Axle")->getComponent<TestRoute>();
            ASSERT_NE(wheel, nullptr);
            EXPECT_EQ(axle->target.get(), car) << load;
            EXPECT_EQ(axle->signal.get(), wheel->getComponent<TestSignal>()) << load;
            ASSERT_EQ(axle->legs.size(), 1u);
            EXPECT_EQ(axle->legs[0].stop.get(), wheel) << load;
        }
        // Rules out two cars sharing one wheel, which the per-car checks above would not notice by
        // themselves if both cars were the same object.
        EXPECT_NE(a.findChild("Wheel"), b.findChild("Wheel"));
        // Everything a build sets comes with the copy.
        const GameObject* spare = b.findChild("Spare");
        ASSERT_NE(spare, nullptr);
        EXPECT_FALSE(spare->activeSelf());
        EXPECT_EQ(spare->tag, "Spare");
        EXPECT_EQ(spare->layer, 3);
        EXPECT_FALSE(spare->getComponent<TestSignal>()->enabled());
        EXPECT_TRUE(spare->getComponent<TestSignal>()->red);
        // Flag was added below the Wheel of b alone. Its reference "#b/wheel" goes through the
        // scene's id for the instance, and the next check makes sure that the addition did not
        // reach a.
        EXPECT_EQ(b.findChild("Wheel/Flag")->getComponent<TestRoute>()->target.get(), b.findChild("Wheel"));
        EXPECT_EQ(a.findChild("Wheel/Flag"), nullptr);
        EXPECT_EQ(scene.roots[3]->getComponent<TestRoute>()->target.get(), &depot);
        EXPECT_EQ(scene.roots[4]->getComponent<TestRoute>()->target.get(), scene.roots[4]->findChild("Pin"));
    }
}

// Two instances under one id: the second is built in place and reports the ids that clash, and
// only those (not the ones it took before it met a clash).
TEST(SceneLoader, InstancesSharingAnIdReportEachClashOnce) {
    ScratchContent content;
    content.write("templates/Post.json",
                  R"({ "name": "Post", "children": [ { "id": "lamp", "name": "Lamp" } ] })");
    content.write("templates/Tower.json", R"({ "name": "Tower", "children": [
        { "id": "bell", "name": "Bell" }, { "id": "lamp", "name": "Lamp" } ] })");
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "template": "Post", "id": "a" },
        { "template": "Tower", "id": "a" }
    ] })",
                                             "posts.json");
    // Both instances are called "a", so their inner ids share one prefix. Tower's "bell" is new
    // and is not reported; its "lamp" collides with the one from Post, and then the id "a" itself
    // collides. The inner clash is listed under the template's file with a path from that file's
    // root, the outer one under the scene's file. The exact comparison also fixes the order and
    // shows that nothing is reported twice.
    EXPECT_EQ(allErrors(scene.errors),
              "templates/Tower.json: $.children[1].id: duplicate id \"lamp\"\n"
              "posts.json: $.objects[1].id: duplicate id \"a\"\n");
}

// However the template was first built (here for a template field, before it is placed), one
// holding a component that cannot be copied is built again for each instance, whole.
TEST(SceneLoader, ATemplateThatCannotBeCopiedIsBuiltWholeForEachInstance) {
    ScratchContent content;
    content.write("templates/Gate.json", R"({ "name": "Gate", "children": [
        { "name": "Latch", "components": [ { "type": "TestLatch", "notches": 3 } ] } ] })");
    SceneLoader loader(content.root());
    // Keeper comes first so that its "level" field makes the loader build Gate before either
    // instance is placed.
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "name": "Keeper", "components": [ { "type": "TestRoute", "level": "Gate" } ] },
        { "template": "Gate", "id": "a" },
        { "template": "Gate", "id": "b" }
    ] })",
                                             "gates.json");
    ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
    // Root 0 is Keeper, so the two gates are at 1 and 2. The default for notches is 0, so a 3
    // shows that the latch was filled from the file again and not merely constructed.
    for (std::size_t i : {1u, 2u}) {
        const auto* latch = scene.roots[i]->findChild("Latch")->getComponent<TestLatch>();
        ASSERT_NE(latch, nullptr) << i;
        EXPECT_EQ(latch->notches, 3) << i;
    }
}

// A copy finds each id's object by its place in the built tree: ids after and below other
// subtrees, and the root's, each name their own instance's object.
TEST(SceneLoader, EveryIdOfACopiedTemplateNamesItsObjectInThatCopy) {
    ScratchContent content;
    // Sidings, S1 and Door have no id but still take up places in the tree. Counted depth first,
    // "lamp" is the fifth id but the eighth object, so pairing ids with objects by counting ids
    // alone would go wrong.
    content.write("templates/Yard.json", R"({ "id": "yard", "name": "Yard", "children": [
        { "name": "Sidings", "children": [ { "name": "S1", "children": [ { "id": "buffer", "name": "Buffer" } ] },
                                          { "id": "s2", "name": "S2" } ] },
        { "id": "shed", "name": "Shed", "children": [ { "name": "Door" }, { "id": "lamp", "name": "Lamp" } ] } ] })");
    SceneLoader loader(content.root());
    // The ten legs list the same five ids for north and then for south, in the order that the
    // expected array below uses. The ten names are there to satisfy the rule of one name per leg.
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "template": "Yard", "id": "north" },
        { "template": "Yard", "id": "south" },
        { "name": "Plan", "components": [ { "type": "TestRoute", "legs": [
            { "stop": "#north/yard" }, { "stop": "#north/buffer" }, { "stop": "#north/s2" },
            { "stop": "#north/shed" }, { "stop": "#north/lamp" },
            { "stop": "#south/yard" }, { "stop": "#south/buffer" }, { "stop": "#south/s2" },
            { "stop": "#south/shed" }, { "stop": "#south/lamp" } ],
          "names": [ "n", "nb", "ns", "nh", "nl", "s", "sb", "ss", "sh", "sl" ] } ] }
    ] })",
                                             "yards.json");
    ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
    const auto& legs = scene.roots[2]->getComponent<TestRoute>()->legs;
    ASSERT_EQ(legs.size(), 10u);
    for (std::size_t yard = 0; yard < 2; ++yard) {
        GameObject& root = *scene.roots[yard];
        const GameObject* expected[] = {&root, root.findChild("Sidings/S1/Buffer"),
                                        root.findChild("Sidings/S2"), root.findChild("Shed"),
                                        root.findChild("Shed/Lamp")};
        for (std::size_t i = 0; i < 5; ++i) {
            // Checked first because a failed findChild and an unbound reference are both null and
            // would otherwise compare as equal.
            ASSERT_NE(expected[i], nullptr) << i;
            // The legs come in blocks of five per yard: with yard 1 and i 2 this is leg 7,
            // "#south/s2", which must be the Sidings/S2 of the second root.
            EXPECT_EQ(legs[yard * 5 + i].stop.get(), expected[i]) << yard << " " << i;
        }
    }
}

// An instance's own children can go into the template's tree, e.g. a train's paint onto the body
// that moves, while each instance chooses its own.
TEST(SceneLoader, AChildUnderAPathGoesBelowThatDescendantOfItsParent) {
    ScratchContent content;
    content.write("templates/Train.json", R"({ "name": "Train", "children": [
        { "name": "Locomotive", "children": [ { "name": "Body" } ] } ] })");
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "template": "Train", "children": [
            { "name": "Paint", "under": "Locomotive/Body", "components": [ { "type": "TestRoute", "count": 4 } ] },
            { "name": "Flag" } ] }
    ] })",
                                             "trains.json");
    ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
    GameObject& train = *scene.roots[0];
    // The path in "under" starts below the instance's root, so it does not include "Train". Paint
    // becomes a child of Body, beside nothing else there.
    GameObject* paint = train.findChild("Locomotive/Body/Paint");
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getComponent<TestRoute>()->count, 4);
    // Paint must have moved below Body and not also hang directly from the train. Flag has no
    // "under" and so stays a direct child of the root.
    EXPECT_EQ(train.findChild("Paint"), nullptr);
    EXPECT_NE(train.findChild("Flag"), nullptr);
}

// An instance changes what differs deeper in the template's tree, e.g. the label of one of a row of
// buttons, in place, and names what the scene refers to there by ids of its own.
TEST(SceneLoader, AnOverrideChangesThatDescendantOfItsParentWhereItIs) {
    ScratchContent content;
    content.write("templates/Button.json", R"({ "id": "button", "name": "Button", "children": [
        { "name": "Label", "components": [ { "type": "TestRoute", "count": 1, "target": "#button" } ] },
        { "name": "Frame", "children": [ { "name": "Glow", "active": false } ] } ] })");
    SceneLoader loader(content.root());
    // The second button overrides two descendants. In Label, the TestRoute that is already there
    // is changed and the TestSignal, which the template lacks, is added. Glow gets an id from the
    // scene's own file, so Panel can refer to it as plain "#glow" without the instance's id in
    // front.
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [
        { "template": "Button", "id": "first" },
        { "template": "Button", "id": "second", "children": [
            { "override": "Label", "name": "Caption", "tag": "Caption",
              "components": [ { "type": "TestRoute", "count": 2 }, { "type": "TestSignal", "red": true } ] },
            { "override": "Frame/Glow", "id": "glow", "active": true, "children": [ { "name": "Spark" } ] } ] },
        { "name": "Panel", "components": [ { "type": "TestRoute", "target": "#glow" } ] }
    ] })",
                                             "buttons.json");
    ASSERT_TRUE(scene.ok()) << allErrors(scene.errors);
    GameObject& first = *scene.roots[0];
    GameObject& second = *scene.roots[1];
    // Label and Frame are the template's two children. A count of 3 or 4 would mean that an
    // override had been added as a new child instead of being applied to an existing one.
    ASSERT_EQ(second.children().size(), 2u) << "an override adds no object";
    // Fetched by position because the override renames Label to Caption. Being first also shows
    // that the changed object kept its place among its siblings.
    GameObject& caption = *second.children()[0];
    EXPECT_EQ(caption.name, "Caption");
    EXPECT_EQ(caption.tag, "Caption");
    const auto* route = caption.getComponent<TestRoute>();
    EXPECT_EQ(route->count, 2);
    // The override's TestRoute gives only a count. The target must still be the button that
    // contains this label, as "#button" says in the template, and not the first instance.
    EXPECT_EQ(route->target.get(), &second) << "what the override leaves keeps the template's value";
    ASSERT_NE(caption.getComponent<TestSignal>(), nullptr);
    EXPECT_TRUE(caption.getComponent<TestSignal>()->red);
    GameObject* glow = second.findChild("Frame/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_NE(glow->findChild("Spark"), nullptr);
    EXPECT_EQ(scene.roots[2]->getComponent<TestRoute>()->target.get(), glow);
    // The other instance keeps the template as it is.
    EXPECT_EQ(first.findChild("Label")->getComponent<TestRoute>()->count, 1);
    EXPECT_FALSE(first.findChild("Frame/Glow")->activeSelf());
    EXPECT_EQ(first.findChild("Frame/Glow/Spark"), nullptr);
}

TEST(SceneLoader, ErrorsInsideATemplateNameTheTemplateFile) {
    ScratchContent content;
    content.write("templates/Broken.json",
                  R"({ "name": "Broken", "components": [ { "type": "TestSignal", "red": 3 } ] })");
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [ { "template": "Broken" } ] })", "uses.json");
    // Exactly one error is expected, so the scene that uses the broken template must not add one
    // of its own for the same mistake.
    ASSERT_EQ(scene.errors.size(), 1u) << allErrors(scene.errors);
    EXPECT_EQ(scene.errors[0].file, "templates/Broken.json");
    // The path starts at the template's own root object, which is why it has no "objects[0]" in
    // front as a path in a scene file would.
    EXPECT_EQ(scene.errors[0].path, "$.components[0].red");
}

// Loop names itself as a child, so following it would never end. Only the wording of the error is
// checked, not where it is reported.
TEST(SceneLoader, TemplateThatIncludesItselfIsRejected) {
    ScratchContent content;
    content.write("templates/Loop.json", R"({ "name": "Loop", "children": [ { "template": "Loop" } ] })");
    SceneLoader loader(content.root());
    LoadedScene scene = loader.loadSceneText(R"({ "objects": [ { "template": "Loop" } ] })", "loop.json");
    ASSERT_FALSE(scene.ok());
    EXPECT_NE(allErrors(scene.errors).find("includes itself"), std::string::npos) << allErrors(scene.errors);
}

namespace {

// A scene whose first object has `depth` levels of children.
std::string nestedChildren(int depth) {
    std::string text = R"({ "objects": [ )";
    for (int i = 0; i < depth; ++i) text += R"({ "name": "N", "children": [ )";
    // Closes the array and object of each level opened above; the return adds the ending for the
    // outer pair, so the text is valid JSON at any depth and nesting is its only fault.
    for (int i = 0; i < depth; ++i) text += "] }";
    return text + "] }";
}

}  // namespace

TEST(SceneLoader, NestingBeyondTheLimitIsAnErrorNotACrash) {
    ScratchContent content;
    SceneLoader loader(content.root());
    // 31 levels of children is 64 levels of JSON, the most a file may hold.
    EXPECT_TRUE(loader.loadSceneText(nestedChildren(31), "deep.json").ok());
    // A depth of 32 gives 66 levels, just past the limit. 10000 checks that very deep text ends in
    // the same single error and does not use up the stack.
    for (const int depth : {32, 10000}) {
        const LoadedScene scene = loader.loadSceneText(nestedChildren(depth), "deep.json");
        ASSERT_EQ(scene.errors.size(), 1u) << depth;
        EXPECT_EQ(scene.errors[0].rule, "nested deeper than 64 levels") << depth;
        // The object numbered k from the outside is at JSON level 2k + 1, so the 32nd is at level
        // 65, the first one too deep. Its path is "$.objects[0]" followed by ".children[0]" 31
        // times, and it is the same for both depths because the rest lies further in.
        std::string path = "$.objects[0]";
        for (int i = 1; i < 32; ++i) path += ".children[0]";
        EXPECT_EQ(scene.errors[0].path, path) << depth;
    }
}

// No single file here nests deeply; the depth comes from a chain in which each template names the
// next. The two cases reach it by different routes, through child instances and through a template
// field, and each has its own rule text.
TEST(SceneLoader, TemplatesNestingBeyondTheLimitAreAnErrorNotACrash) {
    struct Case {
        const char* what;
        // Used as a printf format, so it must hold exactly one %d, which takes the number of the
        // next template.
        const char* link;  // how template i names template i + 1
        const char* rule;
    };
    const Case cases[] = {
        {"instances inside instances", R"("children": [ { "template": "T%d" } ])",
         "objects and template instances nest deeper than 64 levels"},
        {"template fields naming templates", R"("components": [ { "type": "TestRoute", "level": "T%d" } ])",
         "templates name templates more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        ScratchContent content;
        for (int i = 0; i < 200; ++i) {
            // snprintf cuts off a longer result, which would leave broken JSON, so a new link text
            // has to fit in 127 characters once its number is filled in.
            char link[128];
            std::snprintf(link, sizeof link, c.link, i + 1);
            content.write("templates/T" + std::to_string(i) + ".json",
                          R"({ "name": "T", )" + std::string(link) + " }");
        }
        // T199 names T200, so the chain ends in a template that exists. The 200 links are far
        // beyond the limit of 64, and no missing file can be the cause of the error.
        content.write("templates/T200.json", R"({ "name": "Last" })");
        SceneLoader loader(content.root());
        const LoadedScene scene =
            loader.loadSceneText(R"({ "objects": [ { "template": "T0" } ] })", "chain.json");
        ASSERT_FALSE(scene.ok()) << c.what;
        // Looks for the rule anywhere in the joined errors, because the test does not fix how many
        // there are or which template of the chain they name.
        EXPECT_NE(allErrors(scene.errors).find(c.rule), std::string::npos) << c.what << ":\n"
                                                                           << allErrors(scene.errors);
    }
}
