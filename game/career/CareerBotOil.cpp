/*
 * Polls the gauges' label text, so the answer follows what the labels say at the call.
 */
#include "game/career/CareerBotOil.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/career/OnChnageText.h"

namespace game::careerbot {

bool oilStillFilling(engine::World& world) {
    for (const OnChnageText* gauge : world.findObjectsOfType<OnChnageText>()) {
        const auto* label =
            gauge->percentageText ? gauge->percentageText->getComponent<engine::Text>() : nullptr;
        // The match is exact, trailing space included; one unfinished label is enough.
        if (label && label->text != "Done ") return true;
    }
    return false;
}

}  // namespace game::careerbot
