/*
 * Carries the ball along the waypoints that the puzzle controller adds as it walks the track. The
 * controller fills the list and sets move; update then takes the first waypoint, steps towards
 * each in turn through FollowPath, and calls arrive at the last. Stars touched on the way are
 * counted on the controller, whose goalAchieved flag stops the counting and starts the delay
 * before the result dialog.
 */
#include "game/puzzle/Ball.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/SoundManager.h"

namespace game {

namespace {

// Room for the longest track a board can hold, so adding waypoints never allocates mid-level.
constexpr std::size_t longestTrack = 64;

}  // namespace

void Ball::awake() {
    audio = gameObject().getComponent<engine::AudioSource>();
    waypoints->reserve(longestTrack);
    showEffects(false);
}

void Ball::AddWaypoint(engine::GameObject& waypoint) {
    waypoints->emplace_back(&waypoint);
}

void Ball::ClearWaypoints() {
    waypoints->clear();
}

void Ball::update() {
    GameManager_RollBall* game = GameManager_RollBall::instance;
    if (move && !waypoints->empty()) {
        if (!targetWaypoint) {
            targetWaypoint = waypoints->front();
            if (audio) audio->play();
            showEffects(true);
        }
        FollowPath();
        // The index stays on the last waypoint once it gets there, so being last is not enough:
        // the ball must also stand on it.
        const bool last = targetWaypointNum == static_cast<int>(waypoints->size()) - 1;
        if (move && last && targetWaypoint && transform().position() == targetWaypoint->transform.position())
            arrive();
    }
    if (game && game->goalAchieved) {
        // The timer stops growing past 1.2, and the dialog is asked for again each frame;
        // ShowLevelCompletedDialog ignores that while it is up.
        if (timer <= resultDelay) timer += time().deltaTime;
        if (timer > resultDelay) game->ShowLevelCompletedDialog(game->stars);
    }
}

void Ball::FollowPath() {
    if (!targetWaypoint) return;
    const engine::Vec3 at = transform().position();
    const engine::Vec3 goal = targetWaypoint->transform.position();
    const engine::Vec3 toGoal = goal - at;
    const float step = movSpeed * time().deltaTime;
    const float left = glm::length(toGoal);
    // The last step lands exactly on the goal, which the equality test below needs. At speed 2 and
    // a 0.02 s frame a step is 0.04: with 0.03 left the ball takes the goal's position, with 1
    // left it covers 4% of the way.
    transform().setPosition(left <= step ? goal : at + toGoal * (step / left));
    if (transform().position() != goal) return;
    if (targetWaypointNum < static_cast<int>(waypoints->size()) - 1) ++targetWaypointNum;
    targetWaypoint = waypoints.get()[static_cast<std::size_t>(targetWaypointNum)];
}

void Ball::arrive() {
    GameManager_RollBall* game = GameManager_RollBall::instance;
    if (game && !game->goalAchieved) {
        SoundManager::play(&SoundManager::goalSound);
        // From here no star counts, so the number FinishLevel records is the one shown later.
        game->goalAchieved = true;
    }
    move = false;
    if (audio) audio->stop();
    showEffects(false);
    if (game) game->FinishLevel();
}

void Ball::showEffects(bool shown) {
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::GameObject* effect = gameObject().child(i)) effect->setActive(shown);
}

void Ball::onTriggerEnter2D(engine::Collider2D& other) {
    GameManager_RollBall* game = GameManager_RollBall::instance;
    engine::GameObject& hit = other.gameObject();
    if (hit.tag == "star-collectable" && game && !game->goalAchieved) {
        hit.setActive(false);
        game->stars += 1;
        SoundManager::play(&SoundManager::scoreSound);
    } else if (hit.tag == "RotateLeft") {
        log().info("lefyt");
        // The turn's factor is above 1, which the interpolation clamps: the ball takes the
        // trigger's rotation.
        transform().setRotation(hit.transform.rotation());
    }
}

TRACKSIDE_COMPONENT(Ball) {
    t.field("movSpeed", &Ball::movSpeed);
    t.field("turnSpeed", &Ball::turnSpeed);
    t.op("FollowPath", &Ball::FollowPath);
    t.op("ClearWaypoints", &Ball::ClearWaypoints);
    t.rule([](const Ball& b, engine::RuleReport& r) {
        if (b.movSpeed <= 0) r.fail("movSpeed", "must be above 0");
    });
}

}  // namespace game
