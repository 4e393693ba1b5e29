#include "game/career/OnChnageText.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr float placeSeconds = 0.1f;
constexpr float fillDelay = 0.5f;
// Aimed past full: the image stops at 1, FillTime / 1.1 s in.
constexpr float fillTarget = 1.1f;

// Where a marker point stands. Its rect is laid out first: when the gauge first shows, the UI pass
// has not yet placed the rects that just woke.
engine::Vec3 placeOf(const engine::GameObject& point) {
    if (auto* rect = point.getComponent<engine::RectTransform>()) rect->sync();
    return point.transform.position();
}
}  // namespace

void OnChnageText::onEnable() {
    marker_ = MoveUp ? MoveUp->getComponent<engine::RectTransform>() : nullptr;
    label_ = percentageText ? percentageText->getComponent<engine::Text>() : nullptr;
    // Laid out before it is moved, so its scene position does not win over the move.
    if (marker_.get()) marker_.get()->sync();
    if (marker_.get() && StartPoint) marker_.get()->transform().setPosition(placeOf(*StartPoint));

    ontime = true;
    setText("0 %");
    if (FillerImage) FillerImage->setFillAmount(0);
    auto& tweens = engine::Tweens::install(world());
    if (marker_.get() && StartPoint)
        tweens.move(marker_.get()->transform(), placeOf(*StartPoint), placeSeconds);
    if (oilSound) oilSound->play();
    invoke(fillDelay, [this] { startFilling(); });
}

void OnChnageText::startFilling() {
    auto& tweens = engine::Tweens::install(world());
    if (FillerImage) engine::tweenFillAmount(tweens, *FillerImage, fillTarget, FillTime);
    if (marker_.get() && EndPoint) tweens.move(marker_.get()->transform(), placeOf(*EndPoint), FillTime);
    ontime = false;
}

void OnChnageText::update() {
    if (ontime.get() || !FillerImage) return;
    const float fill = FillerImage->fillAmount();
    // Tested before the "below full" count, so a frame that jumps to full still ends the job.
    if (fill > doneAt) {
        setText("100 % ");
        setText("Done ");
        ontime = true;
        if (oilSound) {
            oilSound->volume = 0;
            oilSound->pause();
        }
        return;
    }
    setText((std::to_string(static_cast<int>(fill * 100)) + " %").c_str());
}

void OnChnageText::delay() {
    setText(" Done ");
}

void OnChnageText::setText(const char* text) {
    if (label_.get()) label_.get()->text = text;
}

TRACKSIDE_COMPONENT(OnChnageText) {
    t.field("percentageText", &OnChnageText::percentageText);
    t.field("FillerImage", &OnChnageText::FillerImage);
    t.field("MoveUp", &OnChnageText::MoveUp);
    t.field("StartPoint", &OnChnageText::StartPoint);
    t.field("EndPoint", &OnChnageText::EndPoint);
    t.field("FillTime", &OnChnageText::FillTime);
    t.field("oilSound", &OnChnageText::oilSound);
    t.op("delay", &OnChnageText::delay);
    t.rule([](const OnChnageText& o, engine::RuleReport& r) {
        if (o.FillTime <= 0) r.fail("FillTime", "must be above 0");
    });
}

}  // namespace game
