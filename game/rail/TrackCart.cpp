/*
 * Moves a whole train along the rails from its leading cart. In each physics step the leader snaps
 * to the rail if it is not yet placed, lines the other carts up behind it, works out one speed and
 * moves all carts by the same distance. The other carts leave their own step early. Collisions and
 * the stop and brake calls change Speed, drag or the blocked way, which the leader's next step
 * reads.
 */
#include "game/rail/TrackCart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/DrivingLevel.h"
#include "game/rail/AITrainController.h"
#include "game/rail/DrivenTrain.h"
#include "game/rail/RailPoint.h"
#include "game/rail/Track.h"
#include "game/rail/TrackManager.h"

namespace game {

using engine::Vec3;

namespace {

int wayOf(float value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

// The cast cuts off the fraction: 2.0 shows as 33, and 0.05 as 0.
int TrackCart::shownSpeed(float speed) {
    return static_cast<int>(speed * 16.5f);
}

void TrackCart::awake() {
    // The rails carry the cart; its body only takes part in contacts.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
}

void TrackCart::start() {
    // Only a cart without a piece falls back to the first entry, so one already put on a piece
    // keeps it.
    if (!CurrentTrack && TrackManager::instance && !TrackManager::instance->GameTracks.empty())
        CurrentTrack = TrackManager::instance->GameTracks[0];
}

// Distance is left stale here. Clearing placed_ makes the leader's next step snap or line up the
// cart before it is moved.
void TrackCart::putOn(Track& track) {
    CurrentTrack = &track;
    placed_ = false;
}

// Points at the train's own list rather than a copy, because sameTrain compares the addresses.
// Null means the cart has no train.
const std::vector<engine::Ref<TrackCart>>* TrackCart::trainCarts() const {
    if (isAITrain) return AITrainCont ? &AITrainCont->AllCarts : nullptr;
    return TrainCont ? &TrainCont->carts() : nullptr;
}

// The first non-null cart in the list; a cart without a train leads itself.
TrackCart* TrackCart::leader() const {
    const auto* carts = trainCarts();
    if (carts)
        for (const auto& cart : *carts)
            if (cart) return cart.get();
    return const_cast<TrackCart*>(this);
}

bool TrackCart::sameTrain(const TrackCart& other) const {
    if (&other == this) return true;
    const auto* carts = trainCarts();
    // Two loose carts both have a null list, and the first test keeps them from counting as one
    // train.
    return carts && carts == other.trainCarts();
}

float TrackCart::driveFactor() const {
    // Relies on fixedUpdate having turned away computer carts without a controller.
    if (isAITrain) return AITrainCont->Accel * (cartReversed ? -1.0f : 1.0f);
    return TrainCont ? TrainCont->drive() : 0.0f;
}

void TrackCart::fixedUpdate() {
    if (isAITrain && (!AITrainCont || !AITrainCont->Active)) return;
    if (leader() != this) return;
    DrivingLevel* level = DrivingLevel::instance;
    if (level && !isAITrain && TrainCont) level->showTrainSpeed(shownSpeed(Speed));
    if (!CurrentTrack) return;
    // The order matters: lineUp measures from the leader's Distance, and moveTrain walks every
    // cart from its own.
    if (!placed_.get()) snapToRail();
    const auto* carts = trainCarts();
    // A single unplaced cart is enough to have the whole train lined up again.
    if (carts &&
        std::any_of(carts->begin(), carts->end(), [](const auto& c) { return c && !c->placed_.get(); }))
        lineUp();
    const float dt = engine::Time::fixedDeltaTime;
    updateSpeed(dt);
    moveTrain(Speed * dt);
}

void TrackCart::updateSpeed(float dt) {
    const TrackDrive& drive = CurrentTrack->acceleration;
    const float factor = driveFactor();
    const bool braking = !isAITrain && DrivingLevel::instance && DrivingLevel::instance->braking();
    if (braking) {
        // The drive turned against the motion slows the cart to a stand but never sets it
        // rolling the other way.
        const float most = drive.maxForce * std::abs(factor) * dt;
        // With maxForce 10, factor 1 and dt 0.02 a step takes off 0.2: a speed of 0.5 becomes 0.3,
        // and 0.1 becomes 0.
        Speed = Speed > 0 ? std::max(0.0f, Speed - most) : std::min(0.0f, Speed + most);
    } else {
        Speed += drive.speedChange(factor, Speed, dt);
    }
    Speed += CurrentTrack->brakes.slowing(Speed, dt);
    // The floor at 0 keeps a large drag from reversing the motion. Drag 5 with dt 0.02 leaves 90
    // percent of the speed.
    Speed *= std::max(0.0f, 1.0f - drag * dt);
}

// Visits the train's carts that are on a piece, or this cart alone when there are none, so a loose
// cart still moves.
template <class F>
void TrackCart::forEachCart(F&& visit) {
    const auto* carts = trainCarts();
    bool any = false;
    if (carts)
        for (const auto& cart : *carts)
            if (cart && cart->CurrentTrack) visit(*cart), any = true;
    if (!any) visit(*this);
}

void TrackCart::moveTrain(float delta) {
    // A blocked train stays put while it is driven the same way; the first move the other way
    // lifts the block.
    if (blockedWay_.get() != 0 && wayOf(delta) == blockedWay_.get()) delta = 0;
    if (wayOf(delta) == -blockedWay_.get()) blockedWay_ = 0;

    // The train travels as far as its most hindered cart can: one cart at a dead end stops all.
    float travel = delta;
    forEachCart([&](TrackCart& cart) {
        RailPoint at{cart.CurrentTrack.get(), cart.Distance};
        // With a delta of 2 and 0.5 left over at an end stop, reach is 1.5. The walk uses a copy,
        // so no cart moves in this pass.
        const float reach = delta - at.advance(delta);
        if (std::abs(reach) < std::abs(travel)) travel = reach;
    });
    if (travel != delta) Speed = 0;

    // A second pass, because the shared travel is known only after every cart has been tried.
    // Moving all by the same amount keeps their spacing.
    forEachCart([&](TrackCart& cart) {
        RailPoint at{cart.CurrentTrack.get(), cart.Distance};
        at.advance(travel);
        cart.CurrentTrack = at.track;
        cart.Distance = at.distance;
        cart.Speed = Speed;
        cart.writePose();
    });
}

void TrackCart::lineUp() {
    const auto* carts = trainCarts();
    if (!carts) return;
    // The train trails behind its leader; when the rails behind run out, the train stands against
    // that end and the leader is pushed on by the shortfall.
    const float behind = cartReversed ? 1.0f : -1.0f;
    // The first pass measures the shortfall, the second places the carts again from the shifted
    // leader. With the leader at 3 from a dead end and a coupling of 5, the follower lacks 2, so
    // the leader moves to 5 and the follower stands at 0.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RailPoint at{CurrentTrack.get(), Distance};
        float shortfall = 0;
        for (const auto& ref : *carts) {
            TrackCart* cart = ref.get();
            if (!cart || cart == this) continue;
            // The point carries on from cart to cart, so each coupling distance counts from the
            // cart before it in the list.
            shortfall += std::abs(at.advance(behind * cart->couplingDistance));
            cart->CurrentTrack = at.track;
            cart->Distance = at.distance;
            cart->Speed = Speed;
            cart->placed_ = true;
        }
        if (shortfall <= 0) break;
        RailPoint lead{CurrentTrack.get(), Distance};
        lead.advance(-behind * shortfall);
        CurrentTrack = lead.track;
        Distance = lead.distance;
    }
    writePose();
    for (const auto& cart : *carts)
        if (cart && cart.get() != this) cart->writePose();
}

void TrackCart::snapToRail() {
    placed_ = true;
    const Vec3 here = transform().position();
    const float length = CurrentTrack->curveLength();
    const auto gapAt = [&](float s) { return glm::length(CurrentTrack->pointAt(s) - here); };
    // Coarse samples along the piece, then finer ones around the best, a few times over.
    constexpr int samples = 64;
    // These starting values make the first round cover the whole piece.
    float best = 0, span = length;
    for (int round = 0; round < 4; ++round) {
        const float from = std::max(0.0f, best - span), to = std::min(length, best + span);
        float bestGap = INFINITY;
        for (int i = 0; i <= samples; ++i) {
            const float s = from + (to - from) * float(i) / samples;
            if (const float gap = gapAt(s); gap < bestGap) bestGap = gap, best = s;
        }
        // The next round searches one step either side of the best. On a piece of length 64 the
        // step is 1 at first, then at most 1/32.
        span = (to - from) / samples;
    }
    Distance = best;
    writePose();
}

void TrackCart::writePose() {
    if (!CurrentTrack) return;
    transform().setPosition(CurrentTrack->pointAt(Distance));
    // A reversed cart looks against the direction of the rails. The look rotation needs a unit
    // vector, which tangentAt supplies.
    const Vec3 facing = CurrentTrack->tangentAt(Distance) * (cartReversed ? -1.0f : 1.0f);
    transform().setRotation(glm::quatLookAtLH(facing, Vec3(0, 1, 0)));
}

void TrackCart::onCollisionEnter(engine::Collision& collision) {
    if (!collision.collider || !CurrentTrack) return;
    engine::GameObject& other = collision.collider->gameObject();
    // Touching a rail piece or a cart of the same train is no obstacle.
    if (other.getComponentInParent<Track>()) return;
    if (const auto* cart = other.getComponentInParent<TrackCart>(); cart && sameTrain(*cart)) return;
    TrackCart* lead = leader();
    // The leader's speed stands for the train, and a standing train is not blocked by a touch.
    const int way = wayOf(lead->Speed);
    if (way == 0) return;
    // Only what lies ahead stops the train: the ground below or a touch from the side does not.
    const Vec3 travel = CurrentTrack->tangentAt(Distance) * float(way);
    const Vec3 away = collision.contacts.empty() ? transform().position() - other.transform.position()
                                                 : collision.contacts.front().normal;
    // A dot of -1 is head-on and -0.5 is 60 degrees off it; anything wider is ignored. The length
    // test avoids normalizing a zero vector.
    if (glm::length(away) < 1e-6f || glm::dot(glm::normalize(away), travel) > -0.5f) return;
    // Kept on the leader, whose moveTrain is the one that reads it.
    lead->blockedWay_ = way;
    lead->Speed = 0;
    if (const auto* carts = trainCarts())
        for (const auto& c : *carts)
            if (c) c->Speed = 0;
}

void TrackCart::ApplyBrakes(float BreakForce) {
    // Moves drag part of the way to 2: a force of 1000 gives a tenth, taking 0.3 to 0.47.
    drag = engine::lerp(drag, 2.0f, BreakForce * 0.0001f);
}

// Unlike Stabilize, this also raises drag, which stays high until MoveNow lowers it.
void TrackCart::HardSTop() {
    Speed = 0;
    drag = 5;
}

void TrackCart::Stabilize() {
    Speed = 0;
}

void TrackCart::MoveNow() {
    drag = 0.3f;
}

void TrackCart::ResetCart() {
    if (DrivingLevel::instance) DrivingLevel::instance->setAccelerator(0);
    Speed = 0;
    drag = 5;
    // The high drag holds the cart back until this delayed call.
    invoke(2.0f, [this] { MoveNow(); });
}

TRACKSIDE_COMPONENT(TrackCart) {
    t.field("isAITrain", &TrackCart::isAITrain);
    t.field("AITrainCont", &TrackCart::AITrainCont);
    t.field("TrainCont", &TrackCart::TrainCont);
    t.field("isFirstCart", &TrackCart::isFirstCart);
    t.field("cartReversed", &TrackCart::cartReversed);
    t.field("Speed", &TrackCart::Speed);
    t.field("CurrentTrack", &TrackCart::CurrentTrack);
    t.field("Distance", &TrackCart::Distance);
    t.field("couplingDistance", &TrackCart::couplingDistance);
    t.field("drag", &TrackCart::drag);
    t.op("HardSTop", &TrackCart::HardSTop);
    t.op("Stabilize", &TrackCart::Stabilize);
    t.op("MoveNow", &TrackCart::MoveNow);
    t.op("ResetCart", &TrackCart::ResetCart);
    t.op("ApplyBrakes", &TrackCart::ApplyBrakes);
    // A negative coupling would put a cart ahead of the one it follows, and a negative drag would
    // make updateSpeed's factor exceed 1 and speed the train up.
    t.rule([](const TrackCart& c, engine::RuleReport& r) {
        if (c.couplingDistance < 0) r.fail("couplingDistance", "must not be negative");
        if (c.drag < 0) r.fail("drag", "must not be negative");
    });
}

}  // namespace game
