#pragma once
// A full-screen black image that fades out, e.g. over a respawn.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/time/Coroutine.h"

namespace engine {
class Image;
}

namespace game {

class FadeEffect : public engine::Component {
public:
    static inline FadeEffect* Instance = nullptr;

    float FadeRate = 2;

    // The world is torn down without hooks, so the registration goes with the object itself.
    ~FadeEffect() override;

    void start() override;

    // Black at once, then fading to clear.
    void FadeOut();

private:
    engine::Coroutine fadeOut();
    engine::Transient<engine::Ref<engine::Image>> image_;
};

}  // namespace game
