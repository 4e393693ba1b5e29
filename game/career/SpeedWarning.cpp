#include "game/career/SpeedWarning.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/GameManager.h"

namespace game {

void SpeedWarning::start() {
    // The colours the scene gave them are what they show below the limit.
    labelColors_.get().clear();
    for (const auto& label : SpeedLabels)
        labelColors_.get().push_back(label ? label->color : engine::Color{});
    if (LimitBoard) boardColor_ = LimitBoard->color;
}

void SpeedWarning::update() {
    const GameManager* level = GameManager::instance;
    // Rolling back counts as fast as rolling forward; the XP volumes charge from the limit up.
    const bool warn = level && std::abs(level->TrainSpeed) >= level->CurSpeedLimit;
    flashTime_ = warn ? flashTime_.get() + time().deltaTime : 0;
    if (warn != warning_.get() || warn) show(warn);
    warning_ = warn;
}

void SpeedWarning::show(bool warn) {
    for (std::size_t i = 0; i < SpeedLabels.size(); ++i)
        if (SpeedLabels[i]) SpeedLabels[i]->color = warn ? WarningColor : labelColors_.get()[i];
    if (!LimitBoard) return;
    // First half of each flash in the warning colour, so the board turns at once.
    const bool lit =
        warn && (FlashSeconds <= 0 || std::fmod(flashTime_.get(), 2 * FlashSeconds) < FlashSeconds);
    LimitBoard->color = lit ? WarningColor : boardColor_.get();
}

TRACKSIDE_COMPONENT(SpeedWarning) {
    t.field("SpeedLabels", &SpeedWarning::SpeedLabels);
    t.field("LimitBoard", &SpeedWarning::LimitBoard);
    t.field("WarningColor", &SpeedWarning::WarningColor);
    t.field("FlashSeconds", &SpeedWarning::FlashSeconds);
    t.rule([](const SpeedWarning& w, engine::RuleReport& r) {
        if (w.SpeedLabels.empty()) r.fail("SpeedLabels", "must name the speed labels to colour");
        for (std::size_t i = 0; i < w.SpeedLabels.size(); ++i)
            if (!w.SpeedLabels[i]) r.fail("SpeedLabels[" + std::to_string(i) + "]", "must name a text label");
        if (!w.LimitBoard) r.fail("LimitBoard", "must name the limit board's picture");
        if (w.FlashSeconds < 0) r.fail("FlashSeconds", "must not be negative");
    });
}

}  // namespace game
