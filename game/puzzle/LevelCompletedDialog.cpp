/*
 * Lights the result dialog's stars against a clock. ShowStars sets the number to light and rewinds
 * the clock, and each update hands the stars that have come due to PlayStarEffect. awake has to
 * run before that, because the effects reach the stars and emitters only through the arrays it
 * fills by tag.
 */
#include "game/puzzle/LevelCompletedDialog.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/PuzzleLooks.h"
#include "game/puzzle/SoundManager.h"

namespace game {

namespace {

constexpr const char* starTags[] = {"ui-star-1", "ui-star-2", "ui-star-3"};
constexpr engine::Ref<engine::AudioSource> SoundManager::*starSounds[] = {
    &SoundManager::star1Sound, &SoundManager::star2Sound, &SoundManager::star3Sound};

}  // namespace

void LevelCompletedDialog::awake() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i] = world().findWithTag(starTags[i]);
        emitters[i] = stars[i] ? stars[i]->getComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    }
}

// Clamps n to 0..3, the number of star slots, so 5 lights three and -1 lights none.
void LevelCompletedDialog::ShowStars(int n) {
    numStars = n < 0 ? 0 : n > 3 ? 3 : n;
    shown_ = 0;
    elapsed_ = 0;
    // The first star lights at once, the others timeStep apart.
    update();
}

void LevelCompletedDialog::update() {
    // Star k is due at k * timeStep: with 0.5 they light at 0, 0.5 and 1 second. The loop lets one
    // long frame light several, and a timeStep of 0 lights them all at once.
    while (shown_.get() < numStars && elapsed_.get() >= timeStep * static_cast<float>(shown_.get())) {
        PlayStarEffect(shown_.get());
        shown_.get() += 1;
    }
    elapsed_.get() += time().deltaTime;
}

void LevelCompletedDialog::PlayStarEffect(int which) {
    if (which < 0 || which >= static_cast<int>(stars.size())) return;
    const auto i = static_cast<std::size_t>(which);
    auto* image = stars[i] ? stars[i]->getComponent<engine::Image>() : nullptr;
    // A star that already shows the earned sprite plays no sound again, but its particles still
    // restart below.
    if (image && image->sprite != star) {
        showSprite(*image, star);
        SoundManager::play(starSounds[i]);
    }
    if (emitters[i]) emitters[i]->play();
}

void LevelCompletedDialog::ShowMoves(int made, int fewest) {
    if (movesText) movesText->text = "Moves " + std::to_string(made) + " / best " + std::to_string(fewest);
}

TRACKSIDE_COMPONENT(LevelCompletedDialog) {
    t.field("star", &LevelCompletedDialog::star);
    t.field("emptyStar", &LevelCompletedDialog::emptyStar);
    t.field("timeStep", &LevelCompletedDialog::timeStep);
    t.field("movesText", &LevelCompletedDialog::movesText);
    t.rule([](const LevelCompletedDialog& d, engine::RuleReport& r) {
        if (d.timeStep < 0) r.fail("timeStep", "must not be negative");
        if (d.star.empty()) r.fail("star", "must name the earned star's sprite");
    });
}

}  // namespace game
