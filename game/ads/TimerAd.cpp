/*
 * Runs two countdowns from one update, both by the frame's deltaTime. AdShowTime drains to zero,
 * ShowAd puts up the notice, and ShowInt later refills it from MaxTime, with AdCheck holding the
 * countdown still in between. FFAdTime drains to zero once, and FF_AdCheck then latches until a
 * refill clears it. The first refill also sets FF_BarChk, which turns the gauge on and changes the
 * panel an empty tank opens from FF_AdPanel to RevivePanel.
 */
#include "game/ads/TimerAd.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/DrivingLevel.h"

namespace game {

namespace {
constexpr float noticeTime = 2;

// The whole part, as the labels show it.
std::string whole(float t) {
    // Cut toward zero: 89.9 reads 89, and a last step that lands on -0.01 still reads 0.
    return std::to_string(static_cast<long long>(t));
}
}  // namespace

void TimerAd::start() {
    // Saved before update starts draining AdShowTime, since ShowInt refills from it and the
    // labels' fill is measured against it.
    MaxTime = AdShowTime;
}

void TimerAd::update() {
    const DrivingLevel* level = DrivingLevel::instance;
    if (!level || !level->underWay()) return;
    const float dt = time().deltaTime;
    if (AdShowTime > 0 && !AdCheck) {
        AdShowTime -= dt;
        ShowAdTime(AdShowTime);
    }
    // Tested after the subtraction, so the notice comes in the very frame the count crosses zero.
    // AdCheck is set first and keeps later frames from asking for it again.
    if (AdShowTime <= 0 && !AdCheck) {
        AdCheck = true;
        ShowAd();
        ShowAdTime(AdShowTime);
    }
    if (!FF_AdCheck && FFAdTime > 0) {
        FFAdTime -= dt;
        if (FF_BarChk) ShowFFBar(FFAdTime);
    }
    if (FFAdTime <= 0 && !FF_AdCheck) {
        FF_AdCheck = true;
        engine::setActive(FF_BarChk ? RevivePanel : FF_AdPanel, true);
    }
}

void TimerAd::ShowAdTime(float t) {
    if (TimerText) TimerText->text = whole(t) + " Sec";
    if (FillerImage && MaxTime > 0) FillerImage->setFillAmount(t / MaxTime);
}

void TimerAd::ShowAd() {
    engine::setActive(AdLoading, true);
    invoke(noticeTime, [this] { ShowInt(); });
}

void TimerAd::ShowInt() {
    AdCheck = false;
    AdShowTime = MaxTime;
}

void TimerAd::ResetValues() {
    ShowInt();
}

void TimerAd::ShowFFBar(float t) {
    // A refill of nothing (a scene's argument of 0) reads as an empty gauge, not a division by 0.
    const float fill = FFMaxTime > 0 ? t / FFMaxTime : 0;
    if (FF_Bar) FF_Bar->setFillAmount(fill);
    if (FF_Bartxt) FF_Bartxt->text = whole(t) + " %";
    // With a tank of 100 the button is due at 30 or less. This runs every frame while the gauge
    // drains, so without the BtnClick test a used button would come straight back.
    if (fill <= lowFuel && !BtnClick) engine::setActive(FFAdBtn, true);
}

void TimerAd::AdBtnClick() {
    BtnClick = true;
    engine::setActive(FFAdBtn, false);
    engine::setActive(FF_AdPanel, true);
}

void TimerAd::FF_Reset_Video(float v) {
    BtnClick = false;
    // The refill also becomes the size of the tank: after v = 60 the gauge starts full and the
    // button is due at 18.
    FFAdTime = FFMaxTime = v;
    FF_AdCheck = false;
    FF_BarChk = true;
    engine::setActive(FFAdBtn, false);
    ShowFFBar(v);
    world().time().setTimeScale(1);
}

void TimerAd::FF_Reset_Inter() {
    // Only an empty tank gets the reserve; fuel still left is kept. FFMaxTime stays, so a tank of
    // 100 restarts half full.
    if (FFAdTime <= 0) FFAdTime = reserve;
    FF_AdCheck = false;
    FF_BarChk = true;
    world().time().setTimeScale(1);
    // Hidden before ShowFFBar, which may show the button again at once if the remaining fuel is
    // low and the button is unused.
    engine::setActive(FFAdBtn, false);
    ShowFFBar(FFAdTime);
}

TRACKSIDE_COMPONENT(TimerAd) {
    t.field("AdShowTime", &TimerAd::AdShowTime);
    t.field("AdLoading", &TimerAd::AdLoading);
    t.field("TimerText", &TimerAd::TimerText);
    t.field("FillerImage", &TimerAd::FillerImage);
    t.field("FFAdTime", &TimerAd::FFAdTime);
    t.field("FFMaxTime", &TimerAd::FFMaxTime);
    t.field("FF_AdPanel", &TimerAd::FF_AdPanel);
    t.field("FFAdBtn", &TimerAd::FFAdBtn);
    t.field("RevivePanel", &TimerAd::RevivePanel);
    t.field("FF_Bar", &TimerAd::FF_Bar);
    t.field("FF_Bartxt", &TimerAd::FF_Bartxt);
    t.op("ShowAd", &TimerAd::ShowAd);
    t.op("ResetValues", &TimerAd::ResetValues);
    t.op("AdBtnClick", &TimerAd::AdBtnClick);
    t.op("FF_Reset_Video", &TimerAd::FF_Reset_Video);
    t.op("FF_Reset_Inter", &TimerAd::FF_Reset_Inter);
    t.rule([](const TimerAd& a, engine::RuleReport& r) {
        // At 0 the notice would come every 2 s, and the gauge would divide by nothing.
        if (a.AdShowTime <= 0) r.fail("AdShowTime", "must be above 0");
        if (a.FFMaxTime <= 0) r.fail("FFMaxTime", "must be above 0");
        if (a.FFAdTime <= 0) r.fail("FFAdTime", "must be above 0");
    });
}

}  // namespace game
