#include "game/junction/JunctionPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/junction/TurnTrigger_AITrain.h"
#include "game/rail/Track.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float stepSeconds = 1.0f / 50;  // the physics step the table is made in
constexpr float tableSeconds = 40;
constexpr float gone = std::numeric_limits<float>::max();
constexpr float never = std::numeric_limits<float>::infinity();

// A cart's half length, and how near two carts may come (centre lines): their half widths and a
// margin for what the plan does not see (a step's travel, a sensor's reach).
constexpr float halfCart = 1.7f;
constexpr float nearest = 2.1f;
// A held train's front stands at the near edge of the stop zone; it can still be held while its
// front has not passed the zone (2 deep).
constexpr float frontOfCentre = 1.6f;
constexpr float zoneDepth = 2;
// The stretch a train locks a switch over, in its leading cart's distance from the switch, and
// the time kept between two trains that want it set different ways.
constexpr float lockedFrom = -6.5f;
constexpr float lockedUntil = 14;
constexpr float switchMargin = 0.6f;
// Routes are followed this far at most.
constexpr float longestRoute = 600;

float segmentDistance(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2) {
    const Vec2 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-6f && e <= 1e-6f) return glm::length(r);
    if (a <= 1e-6f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-6f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-6f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

bool currentlyLeft(const JunctionMap::Switch& s) {
    const TurnTrigger_AITrain* control = s.control.get();
    return control && control->leftSet();
}

}  // namespace

void JunctionPlanner::setDrive(const TrackDrive& drive, float drag) {
    drive_ = drive;
    drag_ = drag;
    const int steps = int(tableSeconds / stepSeconds);
    restDistance_.assign(std::size_t(steps) + 1, 0);
    restSpeed_.assign(std::size_t(steps) + 1, 0);
    float v = 0, d = 0;
    for (int n = 1; n <= steps; ++n) {
        // As a leading cart works out its speed each step, then travels.
        v += drive_.speedChange(1.0f, v, stepSeconds);
        v *= std::max(0.0f, 1.0f - drag_ * stepSeconds);
        d += v * stepSeconds;
        restDistance_[std::size_t(n)] = d;
        restSpeed_[std::size_t(n)] = v;
    }
}

float JunctionPlanner::travel(float speed, float seconds) const {
    if (restSpeed_.empty()) return speed * seconds;
    const auto at = std::lower_bound(restSpeed_.begin(), restSpeed_.end(), speed);
    const std::size_t from = std::size_t(at - restSpeed_.begin());
    const std::size_t last = restSpeed_.size() - 1;
    if (from >= last) return speed * seconds;
    const std::size_t to = from + std::size_t(std::lround(seconds / stepSeconds));
    if (to <= last) return restDistance_[to] - restDistance_[from];
    return restDistance_[last] - restDistance_[from] + restSpeed_[last] * float(to - last) * stepSeconds;
}

// ---- Routes ----

void JunctionPlanner::routesFor(const JunctionMap& map, const Train& train, std::vector<Route>& out) const {
    out.clear();
    Route route;
    // From the last cart's piece to the leading cart's, as the train lies now.
    int piece = train.tail.piece;
    float length = 0;
    while (route.count < maxPieces) {
        route.pieces[std::size_t(route.count)] = piece;
        route.start[std::size_t(route.count)] = length;
        ++route.count;
        if (piece == train.lead.piece) break;
        const Track* next = map.pieces()[std::size_t(piece)].track->NextTrack.get();
        length += map.pieces()[std::size_t(piece)].length;
        piece = map.indexOf(next);
        if (piece < 0) break;
    }
    if (piece != train.lead.piece) {
        // The tail lies where the plan cannot follow it back: the carts are counted from the start
        // of the leading cart's piece, which is near enough to keep other trains off them.
        route.count = 1;
        route.pieces[0] = train.lead.piece;
        route.start[0] = float(train.carts) * train.coupling;
        route.leadAt = route.start[0] + train.lead.distance;
    } else {
        route.leadAt = length + train.lead.distance;
    }
    extend(map, route, train.lead.piece, route.start[std::size_t(route.count - 1)], out);
    // A colour train takes only an exit of its colour; plain trains take any exit.
    for (Route& r : out) {
        if (!r.exits) continue;
        const auto& colour = map.exits()[std::size_t(r.exit)].colour;
        r.acceptable = !colour || (train.colour && *colour == *train.colour);
    }
}

void JunctionPlanner::extend(const JunctionMap& map, Route route, int piece, float at,
                             std::vector<Route>& out) const {
    if (int(out.size()) >= maxRoutes) return;
    const auto& p = map.pieces()[std::size_t(piece)];
    const bool leadPiece = route.count > 0 && at <= route.leadAt && route.leadAt <= at + p.length;
    const float from = leadPiece ? route.leadAt - at : 0;
    // Signals on the piece the train can still be held at.
    for (std::size_t i = 0; i < map.signals().size() && route.signalCount < maxSignals; ++i) {
        const RailPlace& stop = map.signals()[i].stop;
        if (stop.piece != piece || stop.distance + zoneDepth - frontOfCentre < from) continue;
        route.signals[std::size_t(route.signalCount)] = int(i);
        route.stopAt[std::size_t(route.signalCount)] = at + stop.distance;
        ++route.signalCount;
    }
    // The first exit ahead on the piece ends the route.
    float exitAt = never;
    for (std::size_t i = 0; i < map.exits().size(); ++i) {
        const auto& exit = map.exits()[i];
        if (exit.at.piece != piece || exit.at.distance < from - 1 || exit.at.distance >= exitAt) continue;
        exitAt = exit.at.distance;
        route.exit = int(i);
    }
    if (exitAt != never) {
        route.end = at + exitAt;
        route.exits = true;
        out.push_back(route);
        return;
    }
    const float end = at + p.length;
    int next[2];
    const int count = map.successors(piece, next);
    if (count == 0 || route.count >= maxPieces || end - route.leadAt > longestRoute) {
        route.end = end;
        route.exits = false;
        out.push_back(route);
        return;
    }
    if (count == 1) {
        route.pieces[std::size_t(route.count)] = next[0];
        route.start[std::size_t(route.count)] = end;
        ++route.count;
        extend(map, route, next[0], end, out);
        return;
    }
    const int which = p.switchIndex;
    const auto& s = map.switches()[std::size_t(which)];
    // Once the train has come onto the switch's locked stretch, its branch is the one set.
    const bool fixed = route.leadAt > end + lockedFrom + 1;
    for (int branch = 0; branch < 2; ++branch) {
        const bool left = branch == 0;
        if (fixed && left != currentlyLeft(s)) continue;
        Route r = route;
        if (r.choiceCount < maxChoices) {
            r.switches[std::size_t(r.choiceCount)] = which;
            r.left[std::size_t(r.choiceCount)] = left;
            r.nodeAt[std::size_t(r.choiceCount)] = end;
            ++r.choiceCount;
        }
        r.pieces[std::size_t(r.count)] = next[branch];
        r.start[std::size_t(r.count)] = end;
        ++r.count;
        extend(map, r, next[branch], end, out);
    }
}

Vec2 JunctionPlanner::pointOn(const JunctionMap& map, const Route& route, float at) const {
    int i = 0;
    while (i + 1 < route.count && route.start[std::size_t(i + 1)] <= at) ++i;
    const int piece = route.pieces[std::size_t(i)];
    return map.pointAt(piece, at - route.start[std::size_t(i)]);
}

// ---- Where a train goes over the next seconds ----

void JunctionPlanner::simulate(const Train& train, Option& option) const {
    const Route& route = *option.route;
    const float speed = train.running ? train.speed : 0;
    const bool moves = train.running || option.hold < 0;
    for (int i = 0; i < samples; ++i) {
        float lead = route.leadAt;
        if (moves) lead += travel(speed, float(i) * sampleStep);
        if (option.hold >= 0) lead = std::min(lead, std::max(route.leadAt, option.holdAt));
        option.lead[std::size_t(i)] = route.exits && lead >= route.end ? gone : lead;
    }
}

float JunctionPlanner::timeToReach(const Option& option, float at) const {
    for (int i = 0; i < samples; ++i) {
        const float lead = option.lead[std::size_t(i)];
        if (lead == gone || lead >= at) return float(i) * sampleStep;
    }
    return never;
}

bool JunctionPlanner::cartsTouch(const JunctionMap& map, const Train& a, const Option& oa, const Train& b,
                                 const Option& ob, int sample) const {
    const float la = oa.lead[std::size_t(sample)], lb = ob.lead[std::size_t(sample)];
    const Vec2 ha = pointOn(map, *oa.route, la), hb = pointOn(map, *ob.route, lb);
    const float reach = float(a.carts + b.carts) * std::max(a.coupling, b.coupling) + 2 * nearest;
    if (glm::length(ha - hb) > reach) return false;
    // Each cart as the stretch of rail it covers.
    constexpr int mostCarts = 8;
    std::array<Vec2, 2 * mostCarts> sa, sb;
    const auto stretches = [&](const Train& t, const Option& o, float lead,
                               std::array<Vec2, 2 * mostCarts>& out) {
        const int carts = std::min(t.carts, mostCarts);
        for (int i = 0; i < carts; ++i) {
            const float centre = lead - float(i) * t.coupling;
            out[std::size_t(2 * i)] = pointOn(map, *o.route, centre - halfCart);
            out[std::size_t(2 * i + 1)] = pointOn(map, *o.route, centre + halfCart);
        }
        return carts;
    };
    const int ca = stretches(a, oa, la, sa), cb = stretches(b, ob, lb, sb);
    for (int i = 0; i < ca; ++i)
        for (int k = 0; k < cb; ++k)
            if (segmentDistance(sa[std::size_t(2 * i)], sa[std::size_t(2 * i + 1)], sb[std::size_t(2 * k)],
                                sb[std::size_t(2 * k + 1)]) < nearest)
                return true;
    return false;
}

// Two trains wanting one switch set different ways, the second before the first has left it.
bool JunctionPlanner::switchClash(const Option& a, const Option& b) const {
    const Route& ra = *a.route;
    const Route& rb = *b.route;
    for (int i = 0; i < ra.choiceCount; ++i)
        for (int k = 0; k < rb.choiceCount; ++k) {
            if (ra.switches[std::size_t(i)] != rb.switches[std::size_t(k)]) continue;
            if (ra.left[std::size_t(i)] == rb.left[std::size_t(k)]) continue;
            const float aFrom = timeToReach(a, ra.nodeAt[std::size_t(i)] + lockedFrom);
            const float aUntil = timeToReach(a, ra.nodeAt[std::size_t(i)] + lockedUntil);
            const float bFrom = timeToReach(b, rb.nodeAt[std::size_t(k)] + lockedFrom);
            const float bUntil = timeToReach(b, rb.nodeAt[std::size_t(k)] + lockedUntil);
            if (aFrom == never || bFrom == never) continue;
            if (aFrom < bUntil + switchMargin && bFrom < aUntil + switchMargin) return true;
        }
    return false;
}

std::optional<float> JunctionPlanner::conflict(const JunctionMap& map, const Train& train,
                                               const Option& option) const {
    std::optional<float> first;
    for (const Planned& other : planned_) {
        if (switchClash(option, other.option)) first = 0.0f;
        const float until = std::min(option.watchUntil, other.option.watchUntil);
        for (int i = 0; i < samples && float(i) * sampleStep <= until; ++i) {
            if (first && float(i) * sampleStep >= *first) break;
            if (option.lead[std::size_t(i)] == gone || other.option.lead[std::size_t(i)] == gone) continue;
            if (cartsTouch(map, train, option, *other.train, other.option, i)) {
                first = float(i) * sampleStep;
                break;
            }
        }
    }
    return first;
}

// ---- Choosing ----

void JunctionPlanner::choose(const JunctionMap& map, const Train& train, const std::vector<Route>& routes) {
    bool anyAcceptable = false;
    for (const Route& r : routes) anyAcceptable = anyAcceptable || r.acceptable;
    Planned best;
    best.train = &train;
    // Clear ways first, by rank; then ways that meet a train, as late as can be.
    bool bestClear = false;
    int bestRank = 0;
    float bestClash = 0;
    for (const Route& route : routes) {
        if (anyAcceptable && !route.acceptable) continue;
        int matches = 0;
        for (int c = 0; c < route.choiceCount; ++c)
            matches += route.left[std::size_t(c)] ==
                       currentlyLeft(map.switches()[std::size_t(route.switches[std::size_t(c)])]);
        // The first signal ahead decides: run on through it, or wait at it.
        const bool holdable = route.signalCount > 0;
        for (int hold = 0; hold <= (holdable ? 1 : 0); ++hold) {
            Option option;
            option.route = &route;
            if (hold) {
                option.hold = route.signals[0];
                option.holdAt = route.stopAt[0] - frontOfCentre;
            }
            simulate(train, option);
            option.watchUntil = horizon;
            if (!hold && route.signalCount > 1)
                option.watchUntil = timeToReach(option, route.stopAt[1] - frontOfCentre);
            const auto clash = conflict(map, train, option);
            // Running on before waiting, then the switches as they lie, then the shortest way.
            const int rank = (hold ? 1000 : 0) + (route.choiceCount - matches) * 100 +
                             int(std::min(99.0f, (route.end - route.leadAt) / 10));
            const bool better = !clash ? (!bestClear || rank < bestRank) : (!bestClear && *clash > bestClash);
            if (best.option.route == nullptr || better) {
                best.option = option;
                bestClear = !clash;
                bestRank = rank;
                bestClash = clash.value_or(0);
            }
        }
    }
    if (best.option.route) planned_.push_back(best);
}

void JunctionPlanner::plan(const JunctionMap& map, const std::vector<Train>& trains) {
    planned_.clear();
    planned_.reserve(trains.size());
    if (routes_.size() < trains.size()) routes_.resize(trains.size());
    for (std::size_t i = 0; i < trains.size(); ++i) routesFor(map, trains[i], routes_[i]);
    // Trains that cannot be held go first. Of the others, the ones whose signal has the least
    // room behind it: a train held there is soonest run into by the next one placed.
    order_.clear();
    for (std::size_t i = 0; i < trains.size(); ++i) order_.push_back(int(i));
    const auto room = [&](int i) {
        float least = -1;
        for (const Route& r : routes_[std::size_t(i)]) {
            if (r.signalCount == 0) return -1.0f;
            const float signalRoom = map.signals()[std::size_t(r.signals[0])].room;
            least = least < 0 ? signalRoom : std::min(least, signalRoom);
        }
        return least;
    };
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return room(a) < room(b); });
    for (int i : order_) choose(map, trains[std::size_t(i)], routes_[std::size_t(i)]);
    request(map);
}

void JunctionPlanner::request(const JunctionMap& map) {
    switchRequests_.assign(map.switches().size(), {});
    signalRequests_.assign(map.signals().size(), {});
    for (auto& r : switchRequests_) r.due = never;
    for (auto& r : signalRequests_) r.due = never;
    for (const Planned& p : planned_) {
        const Route& route = *p.option.route;
        for (int c = 0; c < route.choiceCount; ++c) {
            const float node = route.nodeAt[std::size_t(c)];
            if (route.leadAt > node + lockedFrom + 1) continue;
            const float due = timeToReach(p.option, node + lockedFrom);
            Request& r = switchRequests_[std::size_t(route.switches[std::size_t(c)])];
            if (due < r.due) r = {route.left[std::size_t(c)] ? Want::Left : Want::Right, due};
        }
        if (route.signalCount == 0) continue;
        // When it would get to its signal running on, or now when it stands there.
        Option running = p.option;
        running.hold = -1;
        simulate(*p.train, running);
        const float due = timeToReach(running, route.stopAt[0] - frontOfCentre);
        Request& r = signalRequests_[std::size_t(route.signals[0])];
        if (due < r.due) r = {p.option.hold >= 0 ? Want::Red : Want::Green, due};
    }
}

}  // namespace game
