#pragma once
// The lock cover of a game mode on the mode selection panel: it stays over the mode's button
// while the mode is closed ("Mode" + ModeName is 0) and counts the rewarded videos watched toward
// opening it; once VideoCount are watched the mode opens and the cover goes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class new_AD_Call;

class Mode_Ads : public engine::Component {
public:
    // The congratulation shows this long before the video is counted.
    static constexpr float countAfter = 2;

    // "Traffic" or "Junction", so the key is the one the mode-unlock panels write.
    std::string ModeName;
    // The placement that runs the video.
    engine::Ref<new_AD_Call> Ad;
    int VideoCount = 3;
    engine::Ref<engine::Text> CounterTxt;
    engine::Ref<engine::Image> Filler;
    engine::Ref<engine::GameObject> CongratPanel;

    void onEnable() override;

    // The cover's button.
    void OnClick();
    // The video's reward.
    void Watch_Now();
    void Reward();

private:
    void showCount(int watched);
};

}  // namespace game
