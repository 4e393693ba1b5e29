/*
 * Drives the menu handler through a small hand-built menu, in a world with an in-memory store, a
 * platform service and three empty scenes. A test sets a request or a stored value, builds the
 * menu, steps a frame and then reads which page is active and what was stored or logged.
 * GoToModeSelection is static and outlives a world, so the fixture clears it on both sides of a
 * test.
 */
#include "game/shell/MainMenuHandler.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Materials.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"
#include "support/AnalyticsReady.h"
#include "support/StepFrames.h"

#include "EmptyScenes.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

// A menu as the scene wires it: play leads from the front page to the train shop, the shop's
// select on to the mode selection.
struct Menu {
    engine::GameObject* front = nullptr;
    engine::GameObject* shop = nullptr;
    engine::GameObject* modes = nullptr;
    engine::GameObject* liveCamera = nullptr;
    game::MainMenuHandler* handler = nullptr;
};

// Names the method as text, "SetActive", with its target and argument, so a button's effect is
// plain data that runs when the button is clicked.
engine::ClickAction setActive(engine::GameObject& target, bool active) {
    return {&target, "SetActive", active};
}

// The root is inactive while the parts are put together and is switched on last, so that the
// handler wakes with its buttons, pages and coin texts already assigned. Anything added after that
// last switch would come too late for the first awake.
Menu buildMenu(engine::World& world, const char* name = "MainMenuHandler") {
    Menu m;
    auto& root = world.create("Menu");
    root.setActive(false);
    m.front = &root.addChild("Front");
    m.shop = &root.addChild("TrainShop");
    m.shop->setActive(false);
    m.modes = &root.addChild("ModeSelection");
    m.modes->setActive(false);
    m.liveCamera = &root.addChild("LiveCamera");
    m.liveCamera->setActive(false);
    auto& play = m.front->addChild("Play").addComponent<engine::Button>();
    play.onClick = {setActive(*m.shop, true), setActive(*m.front, false)};
    auto& select = m.shop->addChild("Select").addComponent<engine::Button>();
    // Play's two actions followed by these two leave the front page and the shop off and the mode
    // selection on, which is the end state the mode selection tests look for.
    select.onClick = {setActive(*m.modes, true), setActive(*m.shop, false)};
    m.handler = &root.addChild(name).addComponent<game::MainMenuHandler>();
    m.handler->PlayBtn = &play;
    m.handler->TrainSelecBtn = &select;
    m.handler->MainMenuCanvas = m.front;
    m.handler->Modeselection = m.modes;
    m.handler->bk = &root.addChild("Background");
    m.handler->bk->setActive(false);
    m.handler->mainScenelivecamera = m.liveCamera;
    // The middle entry is null, so writing the wallet into the list has to step over a gap and
    // still reach the last text.
    m.handler->coins = {&m.front->addChild("Coins").addComponent<engine::Text>(), nullptr,
                        &m.modes->addChild("Coins").addComponent<engine::Text>()};
    root.setActive(true);
    return m;
}

class MainMenu : public testing::Test {
protected:
    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        engine::Platform::install(world);
        testsupport::readyAnalytics(world);
        game::MainMenuHandler::GoToModeSelection = false;
    }
    void TearDown() override { game::MainMenuHandler::GoToModeSelection = false; }

    // The order of these members matters: the store comes before the scenes so that it outlives
    // the world holding a pointer to it, and the scenes must exist before the reference to their
    // world is bound.
    engine::MemorySettings store;
    testsupport::EmptyScenes scenes{{"MainMenu", "SelectLevel", "PuzzleGameplay"}};
    engine::World& world = scenes.world;
};

TEST_F(MainMenu, CreationRegistersShowsTheWalletAndOpensTheFrontPage) {
    store.setInt(keys::Coins, 140);
    world.time().setTimeScale(0);
    auto& materials = engine::Materials::install(world);
    Menu m = buildMenu(world);
    m.handler->buildings = "Buildings";
    m.handler->buildingTexture = "town";
    m.handler->awake();  // again, now with the material named
    EXPECT_EQ(game::MainMenuHandler::instance, m.handler);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_EQ(m.handler->coins[0]->text, "140");
    EXPECT_EQ(m.handler->coins[2]->text, "140");
    EXPECT_EQ(materials.get("Buildings").mainTexture, "town");
    EXPECT_EQ(materials.get("Buildings").getTexture("_EmissionMap"), "town");
    EXPECT_TRUE(world.log().contains("Analytics: MM_open"));
    // The wallet, the time scale and the log are right after awake alone, but the choice of page
    // is read after a frame.
    stepFrames(world, 1);
    EXPECT_TRUE(m.front->activeSelf());
    EXPECT_FALSE(m.modes->activeSelf());
    EXPECT_TRUE(m.liveCamera->activeSelf());
}

// The request is a static flag, so it survives the change from level to menu. The handler clears
// it when it acts on it; otherwise the second menu would skip the front page too.
TEST_F(MainMenu, HomeFromALevelLandsOnTheModeSelectionOnce) {
    game::MainMenuHandler::GoToModeSelection = true;
    Menu first = buildMenu(world);
    stepFrames(world, 1);
    EXPECT_FALSE(first.front->activeSelf());
    EXPECT_FALSE(first.shop->activeSelf());
    EXPECT_TRUE(first.modes->activeSelf());
    EXPECT_FALSE(game::MainMenuHandler::GoToModeSelection);

    world.clearScene();
    Menu second = buildMenu(world);
    stepFrames(world, 1);
    EXPECT_TRUE(second.front->activeSelf());
    EXPECT_FALSE(second.modes->activeSelf());
}

// Here the request comes from the store instead: a 1 opens the mode selection, and the key is put
// back to 0 so that the next menu starts at the front. The background is switched on as well.
TEST_F(MainMenu, TheStoredModeSelectionRequestIsConsumedByTheFirstMenu) {
    store.setInt(keys::ModeSelection, 1);
    Menu first = buildMenu(world);
    stepFrames(world, 1);
    EXPECT_FALSE(first.front->activeSelf());
    EXPECT_TRUE(first.modes->activeSelf());
    EXPECT_TRUE(first.handler->bk->activeSelf());
    EXPECT_EQ(store.getInt(keys::ModeSelection), 0);

    world.clearScene();
    Menu second = buildMenu(world);
    stepFrames(world, 1);
    EXPECT_TRUE(second.front->activeSelf());
    EXPECT_FALSE(second.modes->activeSelf());
}

// The handler decides by the name of its own object. The menus share one platform, so the name
// that does quit is tried last.
TEST_F(MainMenu, MenuDesignQuitsOnlyFromAnObjectNamedYes) {
    const auto* platform = world.service<engine::Platform>();
    for (const char* name : {"More", "Quit", "No", ""}) {
        buildMenu(world, name).handler->MenuDesign();
        EXPECT_FALSE(platform->quitRequested()) << name;
    }
    buildMenu(world, "Yes").handler->MenuDesign();
    EXPECT_TRUE(platform->quitRequested());
}

TEST_F(MainMenu, ThePuzzleButtonsLoadThePuzzleScenes) {
    Menu m = buildMenu(world);
    m.handler->PuzzleLevel();
    stepFrames(world, 1);
    EXPECT_EQ(scenes.active(), "SelectLevel");
    EXPECT_TRUE(world.log().contains("Analytics: MS2_puzzleTrain"));

    // The scene has changed by now, so the second button is tried on a menu built afresh in the
    // scene that came up.
    Menu again = buildMenu(world);
    again.handler->PuzzleGame();
    stepFrames(world, 1);
    EXPECT_EQ(scenes.active(), "PuzzleGameplay");
}

}  // namespace
