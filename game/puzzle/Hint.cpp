/*
 * Reveals a hint path marker by marker in exchange for one stored hint. Start gathers this object
 * and its descendants and makes them transparent; ShowHint pays and sets the show flag, after
 * which update paints one marker per time step. Once the counter stands at the last marker, a
 * pointer press clears the path for another showing.
 */
#include "game/puzzle/Hint.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/SoundManager.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

constexpr engine::Color clear{1, 1, 1, 0};

void collect(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& out) {
    // Parents go in before their children, so index 0 is this object itself and the path follows
    // the child order.
    out.emplace_back(&object);
    for (const auto& child : object.children()) collect(*child, out);
}

}  // namespace

void Hint::start() {
    show = false;
    hints->clear();
    collect(gameObject(), hints.get());
    for (const auto& marker : hints.get()) paint(*marker, clear);
    // This is the last index, not the count: an object with 3 markers below it gives 4 entries and
    // numHints 3.
    numHints = static_cast<int>(hints->size()) - 1;
    hintColor = engine::Color{1, 1, 1, 0.65f};
    if (engine::GameObject* button = world().find("Hint-Button"))
        if (auto* click = button->getComponent<engine::Button>()) {
            engine::Ref<Hint> self(this);
            click->addListener([self] {
                if (self) self->ShowHint();
            });
        }
}

void Hint::ShowHint() {
    if (GameManager_RollBall::hintCount < 1) return;
    SoundManager::play(&SoundManager::hintSound);
    show = true;
    GameManager_RollBall::hintCount -= 1;
    // The lowered count is stored at once, before the path has been drawn.
    storeOf(*this).setInt(keys::Hints, GameManager_RollBall::hintCount);
    if (GameManager_RollBall* game = GameManager_RollBall::instance) game->SetHintCountText();
}

void Hint::ShowHintPath() {
    ShowHint();
}

void Hint::update() {
    if (show) showPath();
    const auto* input = world().service<engine::Input>();
    if (input && input->pointerDown() && counter == numHints) Reset();
}

void Hint::showPath() {
    timer += time().deltaTime;
    if (timer <= timeStep) return;
    if (counter >= 0 && counter < static_cast<int>(hints->size()))
        if (const auto& marker = hints.get()[static_cast<std::size_t>(counter)]) paint(*marker, hintColor);
    // With numHints 3 and the counter at 1, three steps paint 1, 2 and 3; the third finds no
    // further marker and leaves show false, which ends the run.
    timer = 0;
    show = false;
    if (counter < numHints) {
        counter += 1;
        show = true;
    }
}

void Hint::Reset() {
    for (const auto& marker : hints.get())
        if (marker) paint(*marker, clear);
    show = false;
    timer = 0;
    // Starts past index 0, the object that holds the markers.
    counter = 1;
}

void Hint::paint(engine::GameObject& marker, const engine::Color& color) {
    for (auto* sprite : marker.getComponents<engine::SpriteRenderer>()) sprite->color = color;
}

TRACKSIDE_COMPONENT(Hint) {
    t.field("hintImage1", &Hint::hintImage1);
    t.field("hintImage2", &Hint::hintImage2);
    t.field("hintImage3", &Hint::hintImage3);
    t.field("hintPath", &Hint::hintPath);
    t.field("timeStep", &Hint::timeStep);
    t.op("ShowHint", &Hint::ShowHint);
    t.op("Reset", &Hint::Reset);
    t.op("ShowHintPath", &Hint::ShowHintPath);
    t.rule([](const Hint& h, engine::RuleReport& r) {
        // Without a positive step, a marker would appear on every frame instead of at a visible
        // pace.
        if (h.timeStep <= 0) r.fail("timeStep", "must be above 0");
    });
}

}  // namespace game
