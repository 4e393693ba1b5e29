#pragma once
// The objective panel: types its text out letter by letter while it is shown, and keeps it up
// until it could be read.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/time/Coroutine.h"

namespace engine {
class Text;
class AudioSource;
}  // namespace engine

namespace game {

class ObjectiveDisplay : public engine::Component {
public:
    std::string Objective;
    engine::Ref<engine::Text> msgShow;
    float CharactorDelay = 0.05f;
    engine::Ref<engine::AudioSource> Vo;
    engine::Ref<engine::AudioSource> typingSound;
    // The objective's characters (whole UTF-8 sequences), in order.
    std::vector<std::string> splitEnter;

    // How long a typed-out objective stays readable before a hide asked for earlier takes effect.
    static constexpr float ReadSeconds = 2;

    void onEnable() override;
    // Hides the panel once its objective has been typed out and readable for ReadSeconds; at once
    // when it has been. The level asks for this on its own timing, which knows nothing of how long
    // the text is.
    void hideWhenRead();

private:
    engine::Coroutine typeOut();

    engine::Transient<bool> read_, hideAsked_;
};

}  // namespace game
