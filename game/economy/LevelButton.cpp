/*
 * Sets up one level button and handles its press. start() takes the level from the object's name
 * and compares it with the stored unlock count to set the lock and stars. A press and release over
 * the button leads to Click, which checks the count again, stores the choice and opens the train
 * page.
 */
#include "game/economy/LevelButton.h"

#include "engine/compat/Charconv.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "game/economy/UnlockCounts.h"
#include "game/shell/MenuManager.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

std::optional<int> levelNumberInName(std::string_view name) {
    // "Level (" is seven characters long, so the digits start at index 7.
    if (name.size() <= 7) return std::nullopt;
    std::string_view digits = name.substr(7, 2);
    // "Level (7)" yields "7)", cut to "7"; "Level (12)" yields "12" and stays whole.
    if (digits.find(')') != std::string_view::npos) digits = digits.substr(0, 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The end check refuses a partly numeric pair such as "1a".
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
    return number;
}

void LevelButton::onEnable() {
    // The touch that opened the page must not also pick a level.
    if (auto* image = gameObject().getComponent<engine::Image>()) image->raycastTarget = false;
    startCoroutine(takeInputLater());
}

engine::Coroutine LevelButton::takeInputLater() {
    co_await engine::seconds(0.8);
    if (auto* image = gameObject().getComponent<engine::Image>()) image->raycastTarget = true;
}

void LevelButton::start() {
    // Defaults go in before unlocked() reads the count below.
    writeLevelButtonDefaults(storeOf(*this));
    if (auto number = levelNumberInName(gameObject().name))
        LevelNum = *number;
    else
        log().error(describe() + ": the name \"" + gameObject().name + "\" holds no level number; keeping " +
                    std::to_string(LevelNum));
    if (LevelText) LevelText->text = "LEVEL " + std::to_string(LevelNum);
    const int count = unlocked();
    if (Lock) Lock->setActive(count < LevelNum);
    // With a count of 5, levels 1 to 4 get stars, level 5 is open without them, and level 6 keeps
    // its lock.
    if (count - 1 >= LevelNum) setActiveAll(Stars, true);
}

int LevelButton::unlocked() const {
    return storedUnlockCount(storeOf(*this), keys::LevelsUnlocked, CareerMaxUnlocked);
}

void LevelButton::onPointerDown(engine::PointerEvent&) {
    pressed_ = true;
}

void LevelButton::onPointerUp(engine::PointerEvent& event) {
    // The exchange clears the press on every release, so a release with no press before it here
    // does nothing.
    if (std::exchange(pressed_.get(), false) && event.releasedOverPressed()) Click();
}

void LevelButton::Click() {
    if (unlocked() < LevelNum) return;
    // The career reads "SelectedLevel" from 0, so the button's level 1 is stored as 0.
    storeOf(*this).setInt(keys::SelectedLevel, LevelNum - 1);
    if (MenuManager::instance) MenuManager::instance->ShowMenu(Menu::TrainSelection);
}

TRACKSIDE_COMPONENT(LevelButton) {
    t.field("LevelText", &LevelButton::LevelText);
    t.field("LevelNum", &LevelButton::LevelNum);
    t.field("Lock", &LevelButton::Lock);
    t.field("Stars", &LevelButton::Stars);
    t.op("Click", &LevelButton::Click);
}

}  // namespace game
