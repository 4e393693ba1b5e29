/*
 * Runs one board tile: its delayed entrance, its quarter turns and its exit once the goal is
 * reached. Each update advances whichever of these is under way, in a fixed order. Ordinary tiles
 * start tiny and invisible, while start and goal tiles skip the entrance setup. The connected
 * flag, refreshed by IsConnected, decides which tiles stay when the board is cleared.
 */
#include "game/puzzle/Tile.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/GameManager_RollBall.h"

namespace game {

namespace {

constexpr float thrownBelow = -20;
constexpr int thrownOrder = 20;

}  // namespace

void Tile::awake() {
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    sprite_ = gameObject().getComponent<engine::SpriteRenderer>();
    box_ = gameObject().getComponent<engine::BoxCollider2D>();
    // Records each child picture with its own alpha, so showArt can hide it and later restore a
    // half-transparent one exactly. The tile's own sprite is handled apart.
    for (auto* piece : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true))
        if (piece != sprite_.get()) art_->push_back({piece, piece->color.a});
    if (!isStartTile && !isGoalTile) {
        if (sprite_.get()) sprite_.get()->color.a = 0;
        showArt(false);
        // Each tile draws its own delay, so they pop up at slightly different times.
        randomTime = world().random().range(0.2f, 0.6f);
        transform().localScale = engine::Vec3(0.1f);
    }
    // Solid tiles have no connection points, start and goal tiles have one, and the others look
    // for two.
    if (!isSolid) {
        connectionPoint1 = gameObject().findChild("connection_point_1");
        if (!isStartTile && !isGoalTile) connectionPoint2 = gameObject().findChild("connection_point_2");
    }
}

void Tile::update() {
    if (rotating) turn();
    appear();
    if (scaleAnim) ScaleAnim();
    clearOff();
}

// Without a first point, the tile's own position stands in.
engine::Vec2 Tile::getConnectionPoint1Pos() const {
    if (!connectionPoint1) return engine::Vec2(transform().position());
    return engine::Vec2(connectionPoint1->transform.position());
}

// A tile with a second point needs both ends joined; one without it needs only the first.
bool Tile::IsConnected() {
    connected = connectionPoint2 ? p1Connected && p2Connected : p1Connected;
    return connected;
}

// The target lies 90 degrees below the present angle, so a tile at 0 turns to -90.
void Tile::BeginRotation() {
    rotation = transform().localEulerAngles().z;
    targetZ = rotation - 90;
    rotating = true;
}

void Tile::turn() {
    const float r = rotation - time().deltaTime * rotationSpeed;
    engine::Vec3 angles = transform().localEulerAngles();
    if (r > targetZ) {
        rotation = r;
        angles.z = r;
    } else {
        // Lands on the exact target instead of the overshot angle, so repeated turns don't drift.
        angles.z = targetZ;
        rotating = false;
    }
    transform().setLocalEulerAngles(angles);
}

// Starts the entrance once, when the delay has passed; a tile already at full scale is left out.
void Tile::appear() {
    if (appearing_.get() || transform().localScale.x >= 1) return;
    timer += time().deltaTime;
    if (timer <= randomTime) return;
    appearing_ = true;
    scaleAnim = true;
    if (sprite_.get()) sprite_.get()->color = engine::Color::white();
    showArt(true);
}

void Tile::ScaleAnim() {
    engine::Vec3& scale = transform().localScale;
    if (scale.x < 1) {
        // Grows by 3 a second, so from 0.1 to 1 takes about 0.3 seconds; any overshoot is cut back
        // to exactly 1.
        scale += engine::Vec3(3 * time().deltaTime);
        if (scale.x < 1) return;
    }
    scale = engine::Vec3(1);
    scaleAnim = false;
}

void Tile::showArt(bool shown) {
    for (const Art& art : art_.get()) art.piece->color.a = shown ? art.alpha : 0;
}

void Tile::clearOff() {
    GameManager_RollBall* game = GameManager_RollBall::instance;
    if (!game || !game->goalAchieved || !rb) return;
    // As a trigger the box no longer blocks other bodies, so thrown tiles can fall through the
    // board.
    if (box_.get()) box_.get()->isTrigger = true;
    // throwOff makes the body dynamic, so the kinematic check lets each tile be thrown only once.
    if (!connected && !isStartTile && !isGoalTile && rb->bodyType == engine::RigidbodyType2D::Kinematic)
        throwOff();
    if (rb->bodyType == engine::RigidbodyType2D::Dynamic && transform().position().y < thrownBelow) {
        engine::Vec3 at = transform().position();
        // Parks the fallen tile at -20 and drops its body, so it stops falling; with rb null,
        // later updates return early.
        at.y = thrownBelow;
        transform().setPosition(at);
        world().destroy(*rb.get());
        rb = nullptr;
    }
}

void Tile::throwOff() {
    if (sprite_.get()) sprite_.get()->sortingOrder = thrownOrder;
    // Added rather than set, so the child pictures keep their order among themselves.
    for (const Art& art : art_.get()) art.piece->sortingOrder += thrownOrder;
    // Comes before the push, as a kinematic body doesn't respond to forces; rotation is freed so
    // the torque can spin it.
    rb->bodyType = engine::RigidbodyType2D::Dynamic;
    rb->freezeRotation = false;
    auto& random = world().random();
    const float x = random.range(2.0f, 6.0f);
    const float y = random.range(4.0f, 8.0f);
    // Throws the tile up and towards x = 0: at x = 1.5 a draw of 4 pushes by -4, at x = -1.5 by 4.
    rb->addForce(engine::Vec2(transform().position().x > 0 ? -x : x, y), engine::ForceMode2D::Impulse);
    rb->addTorque(360, engine::ForceMode2D::Impulse);
}

TRACKSIDE_COMPONENT(Tile) {
    // "type" names the component in scene files, so the label goes by another name there.
    t.field("tileType", &Tile::type);
    t.field("isStartTile", &Tile::isStartTile);
    t.field("isGoalTile", &Tile::isGoalTile);
    t.field("isFixed", &Tile::isFixed);
    t.field("isSolid", &Tile::isSolid);
    t.field("isRotatable", &Tile::isRotatable);
    t.field("row", &Tile::row);
    t.field("column", &Tile::column);
    t.field("rotationSpeed", &Tile::rotationSpeed);
    t.rule([](const Tile& tile, engine::RuleReport& r) {
        if (tile.isStartTile && tile.isGoalTile) r.fail("isGoalTile", "a tile cannot be both start and goal");
        if (tile.isSolid && (tile.isStartTile || tile.isGoalTile))
            r.fail("isSolid", "a start or goal tile cannot be solid");
        // turn counts down towards its target, so a speed of 0 or less would never reach it.
        if (tile.rotationSpeed <= 0) r.fail("rotationSpeed", "must be above 0");
    });
}

}  // namespace game
