#pragma once
// The oil-filling gauge: fills over FillTime seconds while a marker climbs from StartPoint to
// EndPoint and the label counts the percentage, then says "Done ".

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class OnChnageText : public engine::Component {
public:
    // The gauge counts as full a little before the image is, so the label never shows 98 or 99.
    static constexpr float doneAt = 0.979f;

    engine::Ref<engine::GameObject> percentageText;
    engine::Ref<engine::Image> FillerImage;
    engine::Ref<engine::GameObject> MoveUp;
    engine::Ref<engine::GameObject> StartPoint;
    engine::Ref<engine::GameObject> EndPoint;
    float FillTime = 10;
    engine::Ref<engine::AudioSource> oilSound;

    void onEnable() override;
    void update() override;

    // For scene events.
    void delay();

private:
    void startFilling();
    void setText(const char* text);

    engine::Transient<engine::Ref<engine::Text>> label_;
    engine::Transient<engine::Ref<engine::RectTransform>> marker_;
    engine::Transient<bool> ontime;
};

}  // namespace game
