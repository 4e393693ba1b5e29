/*
 * Exercises scene loading, template placing and content checking against small JSON trees written
 * to a scratch folder. The fixture writes four scenes, installs a SceneManager into a World with a
 * fixed build order and makes Menu the running scene; its tests then request a load, step the
 * world and read the outcome from world.find, activeScene and the world's log. A requested load
 * changes nothing until a step runs, whereas loadNow needs none. The tests after the fixture's
 * build their own content: one places templates by hand, the others compare everything
 * checkContent reports.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "engine/core/World.h"
#include "engine/scene/ContentCheck.h"

using namespace engine;
using scenetest::ScratchContent;

namespace {

constexpr float kFrame = 1.0f / 60;

// What a loading screen does: starts loading the next scene as soon as it is awake.
class LoadsNextScene : public Component {
public:
    std::string next;
    // Kept so that a test can follow the load from outside; empty until awake has run.
    std::shared_ptr<AsyncLoad> load;
    // Runs while the scene that holds this component is being activated, so the request arrives
    // before the load that brought the scene in is finished with.
    void awake() override { load = world().service<SceneManager>()->loadSceneAsync(next); }
};

// Loading.json names this type and sets its "next" field. The load handle is left out because it
// is run-time state, not content.
TRACKSIDE_COMPONENT(LoadsNextScene) {
    t.field("next", &LoadsNextScene::next);
}

// Every test starts with Menu active and an installed SceneManager, so a test that expects a load
// to be refused can look for MenuRoot still being there.
class SceneManagerTest : public testing::Test {
protected:
    void SetUp() override {
        content.write("scenes/Menu.json", R"({ "objects": [ { "name": "MenuRoot" } ] })");
        content.write("scenes/Play.json", R"({ "objects": [ { "name": "PlayRoot" } ] })");
        content.write(
            "scenes/Loading.json",
            R"({ "objects": [ { "name": "LoadingRoot", "components": [ { "type": "LoadsNextScene", "next": "Play" } ] } ] })");
        // No component is registered as "Nope", so this scene is in the build order and has a
        // file, yet cannot be built.
        content.write("scenes/Broken.json",
                      R"({ "objects": [ { "name": "X", "components": [ { "type": "Nope" } ] } ] })");
        // The position in this list is the build index: Menu 0, Play 1, Broken 2, Loading 3. Tests
        // rely on Play being 1 and on 7 lying past the end, so add new scenes at the end.
        scenes = &SceneManager::install(world, content.root(), {"Menu", "Play", "Broken", "Loading"});
        ASSERT_TRUE(scenes->loadNow("Menu"));
    }
    // Declared before the world so that it is destroyed after it: the folder the SceneManager was
    // given stays in place for the world's whole life.
    ScratchContent content;
    World world;
    // Not owned; it points at what install returned, which the test reaches only while the world
    // exists.
    SceneManager* scenes = nullptr;
};

}  // namespace

TEST_F(SceneManagerTest, SynchronousLoadTakesEffectAtTheEndOfTheFrame) {
    scenes->loadScene("Play");
    EXPECT_NE(world.find("MenuRoot"), nullptr);  // still this frame's scene
    world.step(kFrame);
    EXPECT_EQ(world.find("MenuRoot"), nullptr);
    EXPECT_NE(world.find("PlayRoot"), nullptr);
    EXPECT_EQ(scenes->activeScene(), "Play");
    EXPECT_EQ(scenes->activeSceneIndex(), 1);
}

TEST_F(SceneManagerTest, LoadByBuildIndex) {
    scenes->loadScene(1);
    world.step(kFrame);
    EXPECT_EQ(scenes->activeScene(), "Play");
    // Only indices 0 to 3 exist. The request is dropped with a log line, and Play, loaded by the
    // step above, stays active.
    scenes->loadScene(7);
    world.step(kFrame);
    EXPECT_EQ(scenes->activeScene(), "Play");
    EXPECT_TRUE(world.log().contains("no scene at build index 7"));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto load = scenes->loadSceneAsync("Play");
    // Must be cleared before the first step; otherwise the load could activate Play within the
    // steps below and never be seen waiting.
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    // More steps than an unheld load needs (the next test finishes one in two), so a value of 0.9
    // here means held, not merely slow.
    for (int i = 0; i < 5; ++i) world.step(kFrame);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(world.find("MenuRoot"), nullptr);

    // The content is ready by now, so a single step is enough to activate it.
    load->allowSceneActivation = true;
    world.step(kFrame);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_NE(world.find("PlayRoot"), nullptr);
}

// Two loads are chained: two steps complete Loading, whose awake has by then asked for Play, and
// two more complete Play. The second request must not be lost or mixed up with the one just
// finishing.
TEST_F(SceneManagerTest, ASceneActivatedByAnAsyncLoadMayStartTheNextOneFromAwake) {
    auto first = scenes->loadSceneAsync("Loading");
    for (int i = 0; i < 2; ++i) world.step(kFrame);
    ASSERT_TRUE(first->isDone());
    EXPECT_EQ(scenes->activeScene(), "Loading");
    auto* loader = world.find("LoadingRoot")->getComponent<LoadsNextScene>();
    ASSERT_TRUE(loader && loader->load);
    // Copied out because the loader belongs to the Loading scene and goes away when Play replaces
    // it; the shared pointer keeps the AsyncLoad readable afterwards.
    const auto next = loader->load;
    for (int i = 0; i < 2; ++i) world.step(kFrame);
    EXPECT_TRUE(next->isDone());
    EXPECT_EQ(scenes->activeScene(), "Play");
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveALoad) {
    GameObject& keeper = world.create("Keeper");
    world.keepAcrossLoads(keeper);
    scenes->loadScene("Play");
    world.step(kFrame);
    // Comparing addresses shows that the same object lives on, not a copy made under the same
    // name.
    EXPECT_EQ(world.find("Keeper"), &keeper);
}

// The new scene has to be built successfully before the old one is given up, so a failure leaves
// both the active name and the objects of Menu untouched.
TEST_F(SceneManagerTest, ABrokenSceneNeverReplacesTheRunningOne) {
    scenes->loadScene("Broken");
    world.step(kFrame);
    EXPECT_EQ(scenes->activeScene(), "Menu");
    EXPECT_NE(world.find("MenuRoot"), nullptr);
    EXPECT_TRUE(world.log().contains("scene \"Broken\" was not loaded"));
}

TEST_F(SceneManagerTest, UnknownSceneNameIsRefused) {
    scenes->loadScene("Elsewhere");
    world.step(kFrame);
    EXPECT_EQ(scenes->activeScene(), "Menu");
    EXPECT_TRUE(world.log().contains("scene \"Elsewhere\" is not in the build order"));
}

// Two template files are referenced by a component field; one is sound and one has an unknown
// component type. Loading the scene only ties the field to the file, and the tree is built at the
// first instantiate, which is where a fault in it comes to light.
TEST(SceneManager, BuildsATemplateAFieldNamesWhenItIsFirstPlaced) {
    ScratchContent content;
    content.write("templates/levels/Good.json", R"({ "name": "GoodLevel" })");
    content.write("templates/levels/Bad.json",
                  R"({ "name": "BadLevel", "components": [ { "type": "Nope" } ] })");
    content.write("scenes/Play.json", R"({ "objects": [
        { "name": "Good", "components": [ { "type": "TestRoute", "level": "levels/Good" } ] },
        { "name": "Bad", "components": [ { "type": "TestRoute", "level": "levels/Bad" } ] } ] })");
    content.write("scenes/Lost.json", R"({ "objects": [
        { "name": "Lost", "components": [ { "type": "TestRoute", "level": "levels/Nowhere" } ] } ] })");
    World world;
    auto& scenes = SceneManager::install(world, content.root(), {"Play", "Lost"});

    // A broken template the scene only names does not keep the scene from loading...
    ASSERT_TRUE(scenes.loadNow("Play"));
    const auto* good = world.find("Good")->getComponent<scenetest::TestRoute>();
    const auto* bad = world.find("Bad")->getComponent<scenetest::TestRoute>();
    ASSERT_TRUE(good->level);
    // The reference is set even though its template cannot be built, so a non-empty field is no
    // promise that instantiate will succeed.
    ASSERT_TRUE(bad->level);
    // Has to come before the bad template is placed, since that adds errors to the same log.
    EXPECT_EQ(world.log().errorCount(), 0u);
    GameObject* placed = world.instantiate(good->level);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name, "GoodLevel");
    EXPECT_NE(world.instantiate(good->level), placed) << "placed again, from the same tree";

    // ...and placing it reports what is wrong with file and JSON path, and places nothing.
    EXPECT_EQ(world.instantiate(bad->level), nullptr);
    EXPECT_TRUE(world.log().contains(
        "templates/levels/Bad.json: $.components[0].type: unknown component type \"Nope\""));
    // A second message, from instantiate itself, follows the one that gives the cause.
    EXPECT_TRUE(world.log().contains("instantiate: empty template \"levels/Bad\""));
    EXPECT_EQ(world.find("BadLevel"), nullptr);

    // A template that is not there at all is still the scene's error.
    EXPECT_FALSE(scenes.loadNow("Lost"));
    EXPECT_TRUE(
        world.log().contains("scenes/Lost.json: $.objects[0].components[0].level: template "
                             "\"levels/Nowhere\" could not be loaded"));

    // The content check still builds every template.
    bool reported = false;
    // Lost.json is in the same folder with a fault of its own, so this searches for one message
    // instead of comparing the whole list.
    for (const auto& e : checkContent(content.root()))
        reported =
            reported ||
            e.text() == "templates/levels/Bad.json: $.components[0].type: unknown component type \"Nope\"";
    EXPECT_TRUE(reported);
}

namespace {

// Keeps the order of the reports, so comparing the result with a list checks their order and
// number as well as their wording.
std::vector<std::string> checkedTexts(const ScratchContent& content) {
    std::vector<std::string> texts;
    for (const auto& e : checkContent(content.root())) texts.push_back(e.text());
    return texts;
}

}  // namespace

// Bad is listed at positions 2 and 3: the repeat is reported against build.json, while the fault
// inside the scene appears once. Scene faults follow the build order, Missing before Bad, and
// templates come last. Shared is used by two scenes and is sound, so it adds nothing.
TEST(ContentCheck, ReportsEveryBrokenSceneAndTemplateOnce) {
    ScratchContent content;
    content.write("build.json", R"({ "scenes": [ "Good", "Missing", "Bad", "Bad" ] })");
    content.write("scenes/Good.json", R"({ "objects": [ { "template": "Shared" } ] })");
    content.write("scenes/Bad.json", R"({ "objects": [ { "template": "Shared" }, { "name": 3 } ] })");
    content.write("templates/Shared.json", R"({ "name": "Shared" })");
    // No scene uses this template and it sits in a subfolder, yet it is checked. A layer of -1
    // falls just below the allowed 0..31.
    content.write("templates/parts/Odd.json", R"({ "name": "Odd", "layer": -1 })");
    EXPECT_EQ(checkedTexts(content),
              (std::vector<std::string>{
                  "build.json: $.scenes[3]: scene \"Bad\" is listed twice",
                  "scenes/Missing.json: cannot open " + (content.root() / "scenes/Missing.json").string(),
                  "scenes/Bad.json: $.objects[1].name: expected a string",
                  "templates/parts/Odd.json: $.layer: expected an integer layer 0..31",
              }));
}

// A double ends near 1.8e308, so 1e400 fits in none. The report quotes the number as written, and
// this fault takes the place of the usual one about a wrong type or layer.
TEST(ContentCheck, NumbersThatDoNotFitAreReportedWithFileAndPath) {
    ScratchContent content;
    content.write("build.json", R"({ "scenes": [ "Good", 1e400 ] })");
    content.write("scenes/Good.json", R"({ "objects": [ { "name": "Good" } ] })");
    content.write("templates/Huge.json", R"({ "name": "Huge", "layer": -1e400 })");
    EXPECT_EQ(checkedTexts(content), (std::vector<std::string>{
                                         "build.json: $.scenes[1]: number out of range: 1e400",
                                         "templates/Huge.json: $.layer: number out of range: -1e400",
                                     }));
}
