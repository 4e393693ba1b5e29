#pragma once
// Moves an object from where it stands through a list of world points at an even speed
// (distance, not point count, follows the eased time), optionally turned to face along the way.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/path/Polyline.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathOrientation { Keep, AlongPath };

class PathTween final : public Tween {
public:
    PathTween(Tweens& manager, GameObject& object, std::vector<Vec3> points, float duration,
              PathOrientation orientation);

    // How far ahead the object looks, as a fraction of the path's length.
    PathTween& setLookAhead(float fraction);

protected:
    void begin() override;
    void apply(float p) override;

private:
    Ref<GameObject> object_;
    std::vector<Vec3> points_;
    PathOrientation orientation_;
    float lookAhead_ = 0.01f;
    Polyline line_;
};

}  // namespace engine
