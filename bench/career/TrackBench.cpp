// The cost of the rails: trains of carts running round a closed loop of straights and arcs, one
// physics step per iteration, with and without the physics world taking part.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/career/TrainController.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"

namespace {

using engine::Vec3;

// Four straights of 40 joined by four right-hand quarter circles of radius 20: a closed loop.
std::vector<game::Track*> layLoop(engine::World& world) {
    engine::GameObject& rails = world.create("Tracks");
    std::vector<game::Track*> pieces;
    game::Track* first = nullptr;
    game::Track* last = nullptr;
    Vec3 at(0);
    for (int side = 0; side < 4; ++side) {
        // The yaws run 0, 90, 180, 270. A side's straight and its bend share one yaw, because the
        // bend begins in the direction the straight ends in and the turn itself leads into the
        // next side.
        const float yaw = 90.0f * side;
        for (const bool bend : {false, true}) {
            engine::GameObject& piece = rails.addChild("Piece");
            piece.transform.setPosition(at);
            piece.transform.setEulerAngles(Vec3(0, yaw, 0));
            auto& track = piece.addComponent<game::Track>();
            if (bend) {
                track.shape = game::TrackShape::Arc;
                track.radius = 20;
                track.angle = 90;
            } else {
                track.length = 40;
            }
            if (last) {
                last->NextTrack = &track;
                track.PrevTrack = last;
            } else {
                first = &track;
            }
            last = &track;
            pieces.push_back(&track);
            // Each piece starts where the one before it ends, so this must come after the piece's
            // position, yaw and shape are set. The first straight ends 40 along +z, and its bend
            // starts there.
            at = track.pointAt(track.curveLength());
        }
    }
    // The loop above links only neighbours, so the last bend still has to be joined to the first
    // straight, or the rails would have an open end.
    last->NextTrack = first;
    first->PrevTrack = last;
    return pieces;
}

void addTrain(engine::World& world, game::Track& on, int carts, bool colliders) {
    engine::GameObject& root = world.create("Train");
    // The train stays inactive until its carts have their rails and the controller is in place, so
    // nothing runs on a half-built train.
    root.setActive(false);
    for (int i = 0; i < carts; ++i) {
        engine::GameObject& body = root.addChild("Cart" + std::to_string(i));
        if (colliders) {
            body.addComponent<engine::BoxCollider>().size = Vec3(2.4f, 3, 5);
            body.addComponent<engine::Rigidbody>();
        }
        auto& cart = body.addComponent<game::TrackCart>();
        // Every cart is given the same piece; the warm-up steps spread them out. The coupling
        // distance of 6 exceeds the box's length of 5.
        cart.CurrentTrack = &on;
        cart.couplingDistance = 6;
    }
    root.addComponent<game::TrainController>().Accel = 1;
    root.setActive(true);
}

void TrainsOnALoop(benchmark::State& state) {
    engine::World world;
    const bool colliders = state.range(1) != 0;
    if (colliders) engine::Physics::install(world);
    const std::vector<game::Track*> pieces = layLoop(world);
    // The loop has 8 pieces, so with 16 trains the index wraps and train 8 shares piece 0 with
    // train 0.
    for (int i = 0; i < state.range(0); ++i) addTrain(world, *pieces[i % pieces.size()], 3, colliders);
    for (int i = 0; i < 100; ++i) world.step(engine::Time::fixedDeltaTime);  // lined up and rolling
    for (auto _ : state) world.step(engine::Time::fixedDeltaTime);
    // An item is one train moved one step, whatever its number of carts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TrainsOnALoop)->ArgsProduct({{1, 4, 16}, {0, 1}})->ArgNames({"trains", "physics"});

}  // namespace
