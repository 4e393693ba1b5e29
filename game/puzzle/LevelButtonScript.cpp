/*
 * Puts the earned-star sprite on the leading star images of a level button and has the content
 * check insist on three images.
 */
#include "game/puzzle/LevelButtonScript.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Image.h"
#include "game/puzzle/PuzzleLooks.h"

namespace game {

// Images past s keep the sprite they already show; null entries are skipped, and an s above the
// list's size is harmless.
void LevelButtonScript::SetStars(int s) {
    for (int i = 0; i < s && i < static_cast<int>(stars.size()); ++i)
        if (auto& image = stars[static_cast<std::size_t>(i)]) showSprite(*image, star);
}

TRACKSIDE_COMPONENT(LevelButtonScript) {
    t.field("star", &LevelButtonScript::star);
    t.field("levelUnlocked", &LevelButtonScript::levelUnlocked);
    t.field("stars", &LevelButtonScript::stars);
    t.op("SetStars", &LevelButtonScript::SetStars);
    t.rule([](const LevelButtonScript& b, engine::RuleReport& r) {
        if (b.stars.size() != 3) r.fail("stars", "must name the button's three star images");
    });
}

}  // namespace game
