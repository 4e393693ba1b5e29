#include "game/cameras/TrainCameras.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
// The orbit camera and the four fixed views the view volumes switch to.
constexpr std::size_t cameraCount = 5;
}  // namespace

TRACKSIDE_COMPONENT(TrainCameras) {
    t.field("AllCameras", &TrainCameras::AllCameras);
    t.rule([](const TrainCameras& c, engine::RuleReport& r) {
        if (c.AllCameras.size() != cameraCount)
            r.fail("AllCameras", "must hold 5 cameras: the orbit camera, then the four fixed views");
        for (std::size_t i = 0; i < c.AllCameras.size(); ++i)
            if (!c.AllCameras[i])
                r.fail("AllCameras[" + std::to_string(i) + "]", "must name a camera object");
    });
}

}  // namespace game
