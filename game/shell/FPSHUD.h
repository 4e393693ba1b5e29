#pragma once
// A frame-rate readout, averaged over updateInterval and coloured by how healthy it is.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Text;
}

namespace game {

class FPSHUD : public engine::Component {
public:
    engine::Ref<engine::Text> Textt;
    float updateInterval = 0.5f;

    void start() override;
    void update() override;

private:
    engine::Transient<float> accum;
    engine::Transient<int> frames;
    engine::Transient<float> timeleft;
};

}  // namespace game
