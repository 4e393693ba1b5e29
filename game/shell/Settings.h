#pragma once
// The settings panel: sound and music buttons that both toggle the one master volume, and the two
// sliders, whose music value is also the master volume.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class Settings : public engine::Component {
public:
    // Index 0 the off look, 1 the on look.
    std::vector<std::string> SoundSprites;
    std::vector<std::string> MusicSprites;
    engine::Ref<engine::Image> SoundButn;
    engine::Ref<engine::Image> MusicButton;
    engine::Ref<engine::Slider> MusicSlider;
    engine::Ref<engine::Slider> SoundSlider;

    void start() override;

    void Mute();
    void Mute1();
    void UpdateAudioSettings();

private:
    // Flips the master volume between 0 and 1 and shows the new look on one button.
    void toggle(const engine::Ref<engine::Image>& button, const std::vector<std::string>& sprites);
};

}  // namespace game
