/*
 * Plays the start-up and menu scenes by tapping buttons found by their paths. When the active
 * scene changes, feed() lets meet() rebuild the steps from the newPlayer table; while the finger
 * is idle, tapNextStep() then chooses at most one tap, and the finger passes its state to the
 * input. A scene without rows in the table leaves no steps, so no new tap begins there.
 */
#include "game/shell/ShellBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/level/BotRegistry.h"
#include "game/shell/SceneNames.h"

namespace game {

namespace {

// The steps of a new player, scene by scene. A step is the button at the path, or, with an
// operation, the first of the buttons under the path wired to it (the level buttons, the first
// unlocked one being the first interactable).
struct Step {
    const char* scene;
    const char* path;
    // Null means the path names the button itself; otherwise it names a parent whose direct
    // children are searched.
    const char* operation = nullptr;
};

// Order matters: a row's place among the rows of its own scene is its step index. In MainMenu,
// Play is step 0, the level buttons are step 3 and the last PLAY is step 4.
constexpr Step newPlayer[] = {
    {scenes::Splash, "Canvas/PrivacyNotice/AGREE"},
    {scenes::Splash, "Canvas/Profile/AvatarSelection/ACCEPT"},
    {scenes::MainMenu, "Canvas/MainMenuCanvas/Play"},
    {scenes::MainMenu, "Canvas/TrainShop/Select"},
    {scenes::MainMenu, "Canvas/ModeSelection/CAREER"},
    {scenes::MainMenu, "Canvas/LevelSelectionDay", "LevelSelectionButton"},
    {scenes::MainMenu, "Canvas/LevelSelectionDay/PLAY"},
};

// The start-up screens and the menu, up to the loading screen into a level.
const BotRegistration registration{{"ShellBot",
                                    BotStage::Shell,
                                    {scenes::Boot, scenes::Splash, scenes::MainMenu, scenes::Loading},
                                    [](engine::World& world) { ShellBot::install(world); }}};

bool wiredTo(const engine::Button& button, const char* operation) {
    for (const auto& action : button.onClick)
        if (action.operation == operation) return true;
    return false;
}

}  // namespace

ShellBot& ShellBot::install(engine::World& world) {
    // A second call must not add another input source, or two fingers would tap.
    if (ShellBot* existing = world.service<ShellBot>()) return *existing;
    ShellBot& bot = world.own(std::make_unique<ShellBot>(world));
    engine::Input::install(world).addSource(bot);
    return bot;
}

ShellBot::ShellBot(engine::World& world) : world_(world) {}

void ShellBot::feed(engine::Input& input, std::int64_t frame) {
    const auto* scenes = world_.service<engine::SceneManager>();
    // Without a scene manager no scene is ever met, so the step list stays empty.
    if (scenes && scenes->activeScene() != scene_) meet(scenes->activeScene());
    if (!steps_.empty() && !finger_.busy()) tapNextStep(frame);
    finger_.feed(input);
}

void ShellBot::meet(const std::string& scene) {
    scene_ = scene;
    steps_.clear();
    // At -1 no step counts as tapped, so the old tappedAt_ holds nothing back until the next tap
    // sets it.
    tapped_ = -1;
    for (const Step& step : newPlayer) {
        if (scene != step.scene) continue;
        // The entry is added before the search and stays even when nothing is found, so later
        // steps keep their index; onScreen() returns null for an empty one.
        auto& buttons = steps_.emplace_back();
        engine::GameObject* object = world_.findPath(step.path, true);
        if (object && !step.operation) {
            if (auto* button = object->getComponent<engine::Button>()) buttons.emplace_back(button);
        } else if (object) {
            for (const auto& child : object->children())
                if (auto* button = child->getComponent<engine::Button>();
                    button && wiredTo(*button, step.operation))
                    buttons.emplace_back(button);
        }
        if (buttons.empty())
            world_.log().error("ShellBot: scene \"" + scene + "\" has no button for \"" + step.path + "\"" +
                               (step.operation ? std::string(" wired to ") + step.operation : std::string()));
    }
}

engine::Button* ShellBot::onScreen(std::size_t step) const {
    for (const auto& button : steps_[step])
        if (button && button->interactable && button->gameObject().activeInHierarchy()) return button.get();
    return nullptr;
}

void ShellBot::tapNextStep(std::int64_t frame) {
    const bool retry = frame - tappedAt_ >= retryFrames;
    // Goes from the last step to the first, so the furthest one that qualifies wins and earlier
    // buttons still on screen are passed over.
    for (int k = int(steps_.size()) - 1; k >= 0; --k) {
        engine::Button* button = onScreen(std::size_t(k));
        if (!button) continue;
        // With steps 3 and 4 on one panel and tapped_ at 2, step 4 is refused because step 3 is on
        // screen and untapped, so 3 is tapped. On a later call tapped_ is 3 and step 4 goes
        // through. After that both wait for the retry: a tap in frame 500 can be repeated from
        // frame 620.
        const bool beforeDone = k == 0 || tapped_ >= k - 1 || !onScreen(std::size_t(k - 1));
        if (!beforeDone || (k <= tapped_ && !retry)) continue;
        const auto* locator = world_.service<engine::ScreenLocator>();
        const auto point = locator ? locator->screenPointOf(button->gameObject()) : std::nullopt;
        // A button with no point on screen is passed over, which gives an earlier step its chance.
        if (!point) continue;
        finger_.tap(*point);
        tapped_ = k;
        tappedAt_ = frame;
        return;
    }
}

}  // namespace game
