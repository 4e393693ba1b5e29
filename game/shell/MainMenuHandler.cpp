/*
 * Sets up the main menu and answers its buttons. awake prepares the clock, the building material,
 * the screen and the coin labels; start may then swap the front page for the mode selection. Two
 * separate requests lead there: GoToModeSelection makes awake replay two button clicks, while the
 * stored ModeSelection value makes start switch the panels itself. The button methods hand over to
 * the platform or load a scene.
 */
#include "game/shell/MainMenuHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Materials.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace game {

void MainMenuHandler::awake() {
    instance = this;
    // Undoes any pause or slowed time still set on the world's clock.
    world().time().setTimeScale(1);
    sendAnalyticsEvent(world(), "MM_open");
    // Without a material name the buildings keep their look. Otherwise one texture fills both the
    // main and the emission slot, so the glow matches the picture.
    if (!buildings.empty()) {
        engine::Material& material = require<engine::Materials>().get(buildings);
        material.mainTexture = buildingTexture;
        material.setTexture("_EmissionMap", buildingTexture);
    }
    // The screen service is optional here: without one, the orientation and sleep settings are
    // skipped.
    if (auto* screen = world().service<engine::Screen>()) {
        screen->setOrientation(engine::ScreenOrientation::LandscapeLeft);
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    }
    chk();
    if (GoToModeSelection) {
        // The front page's play and the train shop's select lead on to the mode selection.
        if (PlayBtn) PlayBtn->performAllClickActions();
        if (TrainSelecBtn) TrainSelecBtn->performAllClickActions();
        // Cleared once obeyed, so a later main menu opens on its front page unless the flag is set
        // again.
        GoToModeSelection = false;
    }
}

void MainMenuHandler::start() {
    if (mainScenelivecamera) mainScenelivecamera->setActive(true);
    engine::SettingsStore& store = storeOf(*this);
    bool obey = false;
    // Read and cleared together: the request is obeyed once, by one main menu.
    store.transaction([&] {
        obey = store.getInt(keys::ModeSelection) == 1;
        if (obey) store.setInt(keys::ModeSelection, 0);
    });
    // Without a stored request the panels stay as they are.
    if (!obey) return;
    if (MainMenuCanvas) MainMenuCanvas->setActive(false);
    if (Modeselection) Modeselection->setActive(true);
    if (bk) bk->setActive(true);
}

// Copies the stored coin count into the labels once per call, so they follow a later change of the
// coins only when this is called again.
void MainMenuHandler::chk() {
    const std::string wallet = std::to_string(storeOf(*this).getInt(keys::Coins));
    for (const auto& label : coins)
        if (label) label->text = wallet;
}

void MainMenuHandler::more() {
    require<engine::Platform>().openMoreGames();
}

void MainMenuHandler::rateus() {
    require<engine::Platform>().openRatePage();
}

void MainMenuHandler::Privacy() {
    require<engine::Platform>().openPrivacyPolicy();
}

void MainMenuHandler::Quit() {
    require<engine::Platform>().quit();
}

// Lets one operation serve several buttons: the name of the object carrying this component picks
// the action. The match is exact and any other name does nothing, so renaming such an object
// disconnects its button.
void MainMenuHandler::MenuDesign() {
    const std::string& name = gameObject().name;
    if (name == "Yes")
        Quit();
    else if (name == "More")
        more();
    else if (name == "RateUs")
        rateus();
    else if (name == "Privacy")
        Privacy();
}

void MainMenuHandler::PuzzleLevel() {
    // Sent before the scene load is asked for, while this menu is still the running scene.
    sendAnalyticsEvent(world(), "MS2_puzzleTrain");
    loadScene(scenes::SelectLevel);
}

void MainMenuHandler::PuzzleGame() {
    loadScene(scenes::PuzzleGameplay);
}

void MainMenuHandler::loadScene(const std::string& name) {
    require<engine::SceneManager>().loadScene(name);
}

TRACKSIDE_COMPONENT(MainMenuHandler) {
    t.field("coins", &MainMenuHandler::coins);
    t.field("MainMenuCanvas", &MainMenuHandler::MainMenuCanvas);
    t.field("mainScenelivecamera", &MainMenuHandler::mainScenelivecamera);
    t.field("Modeselection", &MainMenuHandler::Modeselection);
    t.field("bk", &MainMenuHandler::bk);
    t.field("buildings", &MainMenuHandler::buildings);
    t.field("buildingTexture", &MainMenuHandler::buildingTexture);
    t.field("PlayBtn", &MainMenuHandler::PlayBtn);
    t.field("TrainSelecBtn", &MainMenuHandler::TrainSelecBtn);
    t.op("chk", &MainMenuHandler::chk);
    t.op("more", &MainMenuHandler::more);
    t.op("rateus", &MainMenuHandler::rateus);
    t.op("Privacy", &MainMenuHandler::Privacy);
    t.op("Quit", &MainMenuHandler::Quit);
    t.op("MenuDesign", &MainMenuHandler::MenuDesign);
    t.op("PuzzleLevel", &MainMenuHandler::PuzzleLevel);
    t.op("PuzzleGame", &MainMenuHandler::PuzzleGame);
    // awake passes over an unset button without a word, so these checks are what reports it.
    t.rule([](const MainMenuHandler& m, engine::RuleReport& r) {
        if (!m.PlayBtn) r.fail("PlayBtn", "must name the front page's play button");
        if (!m.TrainSelecBtn) r.fail("TrainSelecBtn", "must name the train shop's select button");
    });
}

}  // namespace game
