#pragma once
// The SOUND and MUSIC buttons of the settings panel say what they do: both toggle the one master
// volume, so each shows its state as text ("SOUND: ON") and colour, read from the volume itself and
// so right whichever button, slider or scene changed it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Text;
}

namespace game {

class VolumeToggleLook : public engine::Component {
public:
    engine::Ref<engine::Text> Label;
    std::string OnText = "ON";
    std::string OffText = "OFF";
    engine::Color OnColor{0.2f, 0.62f, 0.32f, 1};
    engine::Color OffColor{0.42f, 0.42f, 0.46f, 1};

    void onEnable() override;
    void update() override;

private:
    void show(bool on);
    // 0 off, 1 on, -1 not shown yet.
    engine::Transient<int, -1> shown_;
};

}  // namespace game
