#pragma once
// The junction bot's plan: the ways each train on the layout can go from where it is (its
// switches' branches, to an exit it may take), and for each the track it covers over the next
// seconds if it runs on or waits at its next signal. Trains are planned one after another, each
// taking the way that keeps it clear of the trains planned before it (its carts never come close
// to theirs, and a switch set for it is free by the time it gets there); a train that cannot be
// held goes first. From the plan follow the way each switch should lie for the next train to reach
// it, and which signals should hold their trains.
//
// Trains move as the rails drive them: the leading cart's speed follows the track's drive and
// the cart's drag, so a train's distance over time is read from one table of a start from rest.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/junction/JunctionMap.h"
#include "game/rail/ColorMatch.h"
#include "game/rail/TrackDrive.h"

namespace game {

class JunctionPlanner {
public:
    struct Train {
        RailPlace lead;  // the leading cart
        RailPlace tail;  // the last cart
        float speed = 0;
        bool running = true;
        int carts = 1;
        float coupling = 5;
        // In colour levels: the train may leave only by an exit of its colour.
        std::optional<ColorMatch> colour;
    };

    enum class Want { Nothing, Left, Right, Red, Green };
    struct Request {
        Want want = Want::Nothing;
        // Seconds until the train it is for gets there: the sooner, the more urgent.
        float due = 0;
    };

    // Seconds looked ahead, and the step the plan is checked at.
    static constexpr float horizon = 16;
    static constexpr float sampleStep = 0.25f;
    static constexpr int samples = int(horizon / sampleStep) + 1;

    // The drive every piece gives a running train, and a cart's drag.
    void setDrive(const TrackDrive& drive, float drag);
    // Plans the trains on the map; the requests are then the switches' and signals' (by index).
    void plan(const JunctionMap& map, const std::vector<Train>& trains);
    const std::vector<Request>& switchRequests() const { return switchRequests_; }
    const std::vector<Request>& signalRequests() const { return signalRequests_; }

    // Distance a train covers in `seconds` from `speed` under the drive.
    float travel(float speed, float seconds) const;

private:
    static constexpr int maxPieces = 24;
    static constexpr int maxChoices = 6;
    static constexpr int maxSignals = 6;
    static constexpr int maxRoutes = 8;

    struct Route {
        std::array<int, maxPieces> pieces{};
        std::array<float, maxPieces> start{};  // route distance at each piece's start
        int count = 0;
        float end = 0;  // where the train leaves the layout, or the end of the rails
        bool exits = false;
        int exit = -1;  // the map's exit it leaves by
        bool acceptable = false;
        std::array<int, maxChoices> switches{};
        std::array<bool, maxChoices> left{};
        std::array<float, maxChoices> nodeAt{};
        int choiceCount = 0;
        std::array<int, maxSignals> signals{};
        std::array<float, maxSignals> stopAt{};
        int signalCount = 0;
        float leadAt = 0;  // the leading cart's route distance now
    };
    struct Option {
        const Route* route = nullptr;
        int hold = -1;                      // the signal it waits at, or -1 to run on
        float holdAt = 0;                   // where its front then stands
        float watchUntil = 0;               // conflicts after this time are the next signal's to settle
        std::array<float, samples> lead{};  // route distance of the leading cart, per sample
    };
    struct Planned {
        Option option;
        const Train* train = nullptr;
    };

    void routesFor(const JunctionMap& map, const Train& train, std::vector<Route>& out) const;
    void extend(const JunctionMap& map, Route route, int piece, float at, std::vector<Route>& out) const;
    void simulate(const Train& train, Option& option) const;
    // The time the first conflict of the option with the planned trains comes, or none.
    std::optional<float> conflict(const JunctionMap& map, const Train& train, const Option& option) const;
    bool cartsTouch(const JunctionMap& map, const Train& a, const Option& oa, const Train& b,
                    const Option& ob, int sample) const;
    bool switchClash(const Option& a, const Option& b) const;
    void choose(const JunctionMap& map, const Train& train, const std::vector<Route>& routes);
    void request(const JunctionMap& map);
    engine::Vec2 pointOn(const JunctionMap& map, const Route& route, float at) const;
    float timeToReach(const Option& option, float at) const;

    TrackDrive drive_;
    float drag_ = 0.3f;
    std::vector<float> restDistance_, restSpeed_;
    std::vector<std::vector<Route>> routes_;
    std::vector<Planned> planned_;
    std::vector<int> order_;
    std::vector<Request> switchRequests_, signalRequests_;
};

}  // namespace game
