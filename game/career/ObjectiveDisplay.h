#pragma once
// The objective panel: types its text out letter by letter while it is shown.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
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

    void onEnable() override;

private:
    engine::Coroutine typeOut();
};

}  // namespace game
