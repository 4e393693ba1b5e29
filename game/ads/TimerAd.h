#pragma once
// The driving level's countdown and fuel gauge. The countdown shows its seconds and, when it runs
// out, a short notice before it starts again. The fuel drains with the level's time: until the
// first refill without a gauge, its end opening the refill offer; after one with the gauge shown,
// which offers a refill button below 30 % and opens the revive panel when empty. Both stand
// still unless the level runs (started, not completed, no panel over it).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TimerAd : public engine::Component {
public:
    // The refill button shows once the gauge is at most this full.
    static constexpr float lowFuel = 0.3f;
    // What a refill without a video gives an empty tank.
    static constexpr float reserve = 50;

    // ---- Countdown ----
    // Seconds left; the scene's value is the countdown's length.
    float AdShowTime = 90;
    engine::Ref<engine::GameObject> AdLoading;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::Image> FillerImage;

    // ---- Fuel ----
    // Seconds of fuel left, and what a full tank holds.
    float FFAdTime = 90;
    float FFMaxTime = 100;
    engine::Ref<engine::GameObject> FF_AdPanel;
    engine::Ref<engine::GameObject> FFAdBtn;
    engine::Ref<engine::GameObject> RevivePanel;
    engine::Ref<engine::Image> FF_Bar;
    engine::Ref<engine::Text> FF_Bartxt;

    // ---- Run state ----
    float MaxTime = 0;
    bool AdCheck = false;
    bool FF_AdCheck = false;
    // The gauge is shown: from the first refill on.
    bool FF_BarChk = false;
    // The refill button was used; it stays away until the next refill by video.
    bool BtnClick = false;

    void start() override;
    void update() override;

    void ShowAdTime(float t);
    void ShowAd();
    void ShowInt();
    void ResetValues();
    void ShowFFBar(float t);
    void AdBtnClick();
    void FF_Reset_Video(float v);
    void FF_Reset_Inter();
};

}  // namespace game
