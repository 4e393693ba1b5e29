/*
 * Runs a countdown that ends by pressing the video button. onEnable rearms it, update() drains
 * TimeToClick into the label and filler, and Click stops it, whether set by AdClick or by the
 * countdown's own end. SetValue is separate and just passes the needle's value to the reward
 * panel.
 */
#include "game/economy/SetRewardValue.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/cashMAnager.h"

namespace game {

void SetRewardValue::onEnable() {
    TimeToClick = countdown;
    MaxTime = countdown;
    Click = false;
    // A countdown that starts again is seen again.
    if (TimeText) TimeText->gameObject().setActive(true);
}

void SetRewardValue::update() {
    if (Click.get()) return;
    if (TimeToClick > 0) {
        TimeToClick -= time().deltaTime;
        // With 3.5 of 7 seconds left the filler stands at 0.5.
        if (FillerImage) FillerImage->setFillAmount(TimeToClick / MaxTime);
        // Whole seconds, halves away from zero; never "-0".
        if (TimeText) TimeText->text = std::to_string(int(std::round(std::max(0.0f, TimeToClick))));
    }
    // Tested again after the subtraction, so the press happens in the same frame the time runs
    // out.
    if (TimeToClick > 0) return;
    hideTime();
    // Set before the button's actions run, so later updates return early and the button is pressed
    // once per countdown.
    Click = true;
    if (AdBtn) AdBtn->performAllClickActions();
}

void SetRewardValue::SetValue(int val) {
    if (cashM) cashM->RewardValue(val);
}

void SetRewardValue::AdClick() {
    Click = true;
    hideTime();
}

void SetRewardValue::hideTime() {
    if (TimeText) TimeText->gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(SetRewardValue) {
    t.field("cashM", &SetRewardValue::cashM);
    t.field("AdBtn", &SetRewardValue::AdBtn);
    t.field("TimeText", &SetRewardValue::TimeText);
    t.field("FillerImage", &SetRewardValue::FillerImage);
    t.op("SetValue", &SetRewardValue::SetValue);
    t.op("AdClick", &SetRewardValue::AdClick);
    t.rule([](const SetRewardValue& s, engine::RuleReport& r) {
        if (!s.cashM) r.fail("cashM", "must name the reward panel");
    });
}

}  // namespace game
