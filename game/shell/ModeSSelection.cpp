/*
 * Stores the chosen mode's name under the Skybox key, replacing the previous choice, and logs the
 * value read back. Enabling the component runs the main menu handler's chk, if a handler exists.
 */
#include "game/shell/ModeSSelection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"

namespace game {

void ModeSSelection::onEnable() {
    if (MainMenuHandler::instance) MainMenuHandler::instance->chk();
}

void ModeSSelection::ModeSelectionNumber(std::string name) {
    engine::SettingsStore& store = storeOf(*this);
    store.setString(keys::Skybox, name);
    log().info("SkyBox :" + store.getString(keys::Skybox));
}

TRACKSIDE_COMPONENT(ModeSSelection) {
    t.op("ModeSelectionNumber", &ModeSSelection::ModeSelectionNumber);
}

}  // namespace game
