#pragma once
// Flies its object (a camera) along a smooth path through points, over a set duration or at a set
// speed, facing the way it flies or looking at a target. Used for scripted camera flights.
//
// Motion runs in frame time (scaled), so the flight is smooth on screen; headless frames are a fixed
// 1/60 s, so runs repeat exactly. It stands still while time is scaled to 0 or the object is inactive.
//
//   flight.rewind();   // back to the first point, not playing
//   flight.play();     // on from where it stands on the path
//   flight.addPathEndListener([] { ... });
//
// Scene data: "Targets" (objects whose world positions are the points, read when it rewinds),
// "Points" (used when there are no Targets), "Duration" (seconds; 0 = use Speed), "Speed" (units per
// second), "PlayOnAwake", "LookAt" (object to keep aiming at; none = face along the path),
// "OnPathEnd" (click actions, e.g. CameraManager "CameraActionFinished").

#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/path/Polyline.h"

namespace engine {

class GameObject;

class CameraPathAnimator final : public Component {
public:
    std::vector<Ref<GameObject>> targets;
    std::vector<Vec3> points;
    float duration = 5;
    float speed = 5;
    bool playOnAwake = true;
    Ref<GameObject> lookAt;
    // Performed when the flight reaches its end.
    std::vector<ClickAction> onPathEnd;

    // Back to the start of the path, at rest; the object is placed on the first point.
    void rewind();
    // Flies on from the current place; from the end it starts again from the first point.
    void play();
    void pause();
    bool isPlaying() const { return playing_.get(); }
    // Seconds into the flight and its whole length in seconds.
    float elapsed() const { return elapsed_.get(); }
    float flightDuration() const;

    // Runs after the `onPathEnd` actions, each time the end is reached.
    void addPathEndListener(std::function<void()> listener) { endListeners_.add(std::move(listener)); }
    void removePathEndListeners() { endListeners_.clear(); }

    void awake() override;
    void update() override;

private:
    // Rebuilds the curve from the targets or points; false (and logged) when there are none.
    bool buildPath();
    // Puts the object where the flight is at elapsed_.
    void place();

    ListenerList<> endListeners_;

    Transient<Polyline> curve_;
    Transient<float> elapsed_;
    Transient<bool> playing_;
    Transient<bool> built_;
};

}  // namespace engine
