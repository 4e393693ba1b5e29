#pragma once
// The piece that rides the finished track: it goes from waypoint to waypoint (the track's tiles
// in order), picks up the stars it passes, and on reaching the last one ends the level; 1.2 s
// later it asks for the result dialog. Its first two children are effects shown while it travels.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class Ball : public engine::Component {
public:
    bool move = false;
    engine::Transient<std::vector<engine::Ref<engine::GameObject>>> waypoints;
    int targetWaypointNum = 0;
    engine::Ref<engine::GameObject> targetWaypoint;
    float movSpeed = 2;
    float timer = 0;
    engine::Ref<engine::AudioSource> audio;
    engine::Vec3 target{0, 0, 0};
    engine::Vec3 direction{0, 0, 0};
    engine::Vec3 rotGoal{0, 0, 0};
    float turnSpeed = 1.5f;

    // How long after arrival the result dialog shows.
    static constexpr float resultDelay = 1.2f;

    void AddWaypoint(engine::GameObject& waypoint);
    void ClearWaypoints();
    void FollowPath();

    void awake() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void arrive();
    void showEffects(bool shown);
};

}  // namespace game
