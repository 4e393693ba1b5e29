#pragma once
// A cart held on a rail piece and pushed along it. The leading cart of a train (entry 0 of its
// controller's AllCarts) runs the whole train each physics step: it works out the speed, then
// every cart of the train travels the same distance along the rails, so the carts keep their
// coupling distance measured along the track, through curves and over piece ends alike.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace game {

class AITrainController;
class DrivenTrain;
class Track;

class TrackCart : public engine::Component {
public:
    bool isAITrain = false;
    engine::Ref<AITrainController> AITrainCont;
    engine::Ref<DrivenTrain> TrainCont;
    bool isFirstCart = false;
    // The cart runs against its piece's direction (computer trains entering from the far end).
    bool cartReversed = false;
    // Along the piece, track units per second; positive runs toward the piece's end.
    float Speed = 0;

    // Where the cart is: its piece and the distance from the piece's start.
    engine::Ref<Track> CurrentTrack;
    float Distance = 0;
    // Distance along the rails to the cart ahead in the train.
    float couplingDistance = 5;
    // Share of the speed lost per second.
    float drag = 0.3f;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    // A solid obstacle met head-on stops the train; it cannot push on that way until it has
    // backed off. The cart's body is kinematic, so it meets only solid colliders with a dynamic
    // body (a barricade meant to stop trains carries one, without gravity).
    void onCollisionEnter(engine::Collision& collision) override;

    // ---- Operations on the cart's body ----
    void ApplyBrakes(float BreakForce);
    void HardSTop();
    void Stabilize();
    void MoveNow();
    void ResetCart();

    // Puts the cart on a piece, at the point of it nearest to the cart, at the next physics step;
    // the rest of the train lines up behind its leading cart again.
    void putOn(Track& track);

    // The level's TrainSpeed for a cart speed. It keeps the sign (negative rolling backwards), which
    // the XP volumes and the running gear read; the speed labels show its size.
    static int shownSpeed(float speed);

private:
    const std::vector<engine::Ref<TrackCart>>* trainCarts() const;
    TrackCart* leader() const;
    bool sameTrain(const TrackCart& other) const;
    float driveFactor() const;
    void updateSpeed(float dt);
    // Every cart of the train that is on the rails (or this one alone).
    template <class F>
    void forEachCart(F&& visit);
    void moveTrain(float delta);
    void lineUp();
    void snapToRail();
    void writePose();

    engine::Transient<bool> placed_;
    // +1 or -1 while an obstacle blocks the train that way along the rails (leader only).
    engine::Transient<int> blockedWay_;
};

}  // namespace game
