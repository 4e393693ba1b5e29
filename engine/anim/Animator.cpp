/*
 * Runs a state machine over named states, with parameter values kept as floats beside their
 * declarations. Each update fires at most one ready transition, then advances the playhead of the
 * state that is current by then and poses the object through its track. Transitions read the
 * values through holds, and firing one clears the triggers it tested and enters the target by
 * name, on the same path as a play from outside. The registration at the end checks that names,
 * types and conditions in the scene data fit together.
 */
#include "engine/anim/Animator.h"

#include <set>

#include "engine/anim/AnimationTime.h"
#include "engine/anim/IndexOfName.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const char* typeName(AnimatorParameterType type) {
    return enumName(type);
}

// The parameter type a condition mode tests.
bool fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Trigger:
            return type == AnimatorParameterType::Trigger;
        // The comparisons take either number type, since both are stored as floats.
        default:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    }
}

const std::string noState;

}  // namespace

// Name and type must both match. While values_ is not yet filled, the result points at the
// declared start value, so reads work before the first write.
const float* Animator::slot(const std::string& name, AnimatorParameterType type, bool report) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name && parameters[i].type == type)
            return values_->size() == parameters.size() ? &values_.get()[i] : &parameters[i].value;
    if (report) log().error(describe() + ": has no " + typeName(type) + " parameter \"" + name + "\"");
    return nullptr;
}

float* Animator::slot(const std::string& name, AnimatorParameterType type) {
    // Filled on the first write. A later change in the number of parameters also lands here and
    // puts every value back to its start value, with triggers unset whatever value they declare.
    if (values_->size() != parameters.size()) {
        values_->clear();
        for (const auto& p : parameters)
            values_->push_back(p.type == AnimatorParameterType::Trigger ? 0 : p.value);
    }
    // The sizes match by now, so the const lookup can only return a slot in values_, not a
    // declared start value, and writing through it leaves the scene data unchanged. The pointer
    // holds only until values_ is next refilled.
    return const_cast<float*>(std::as_const(*this).slot(name, type, true));
}

void Animator::setInteger(const std::string& name, int value) {
    // A float holds whole numbers exactly up to 16777216; 16777217 would read back as 16777216.
    if (float* v = slot(name, AnimatorParameterType::Int)) *v = float(value);
}
int Animator::getInteger(const std::string& name) const {
    const float* v = slot(name, AnimatorParameterType::Int, true);
    return v ? int(*v) : 0;
}
void Animator::setFloat(const std::string& name, float value) {
    if (float* v = slot(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::getFloat(const std::string& name) const {
    const float* v = slot(name, AnimatorParameterType::Float, true);
    return v ? *v : 0;
}
void Animator::setBool(const std::string& name, bool value) {
    if (float* v = slot(name, AnimatorParameterType::Bool)) *v = value ? 1 : 0;
}
bool Animator::getBool(const std::string& name) const {
    const float* v = slot(name, AnimatorParameterType::Bool, true);
    return v && *v != 0;
}
void Animator::setTrigger(const std::string& name) {
    if (float* v = slot(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::resetTrigger(const std::string& name) {
    if (float* v = slot(name, AnimatorParameterType::Trigger)) *v = 0;
}
bool Animator::isTriggerSet(const std::string& name) const {
    const float* v = slot(name, AnimatorParameterType::Trigger, true);
    return v && *v != 0;
}

void Animator::play(const std::string& state) {
    const int index = indexOfName(states, state);
    if (index < 0) return log().error(describe() + ": has no state \"" + state + "\"");
    enter(std::size_t(index));
}

const std::string& Animator::currentState() const {
    return current_.get() >= 0 ? states[std::size_t(current_.get())].name : noState;
}

void Animator::enter(std::size_t state) {
    current_ = int(state);
    // The new state's track works from the pose at entry, so its movement takes over from wherever
    // the previous state left the object.
    entry_ = poseOf(transform());
    playhead_->restart();
}

void Animator::awake() {
    // A state entered through play before the object woke is kept, not replaced by the default.
    if (current_.get() >= 0 || states.empty()) return;
    const int start = defaultState.empty() ? 0 : indexOfName(states, defaultState);
    // No state is entered then, and update does nothing until play names a known one.
    if (start < 0) return log().error(describe() + ": has no state \"" + defaultState + "\"");
    enter(std::size_t(start));
}

// A parameter that is missing or of the wrong type makes the condition false without a log entry,
// unlike the getters: this runs every frame and would repeat the message each time.
bool Animator::holds(const std::string& parameter, AnimatorConditionMode mode, float threshold) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = parameters[i];
        if (p.name != parameter || !fits(mode, p.type)) continue;
        const float v = values_->size() == parameters.size() ? values_.get()[i] : p.value;
        switch (mode) {
            case AnimatorConditionMode::If:
                return v != 0;
            case AnimatorConditionMode::IfNot:
                return v == 0;
            case AnimatorConditionMode::Greater:
                return v > threshold;
            case AnimatorConditionMode::Less:
                return v < threshold;
            case AnimatorConditionMode::Equals:
                // An exact comparison: a Float that was summed up in steps can miss its threshold
                // by a rounding error, while small Ints compare reliably.
                return v == threshold;
            case AnimatorConditionMode::NotEqual:
                return v != threshold;
            case AnimatorConditionMode::Trigger:
                // A trigger counts only once values_ is filled, so a non-zero start value in the
                // scene data does not fire a transition by itself.
                return values_->size() == parameters.size() && v != 0;
        }
    }
    return false;
}

bool Animator::ready(const AnimatorTransition& t) const {
    const bool fromAny = t.from == AnimatorTransition::anyState;
    if (!fromAny && t.from != currentState()) return false;
    // Without conditions, the end of the current state is the signal. "any" has no end of its own
    // to wait for, so such a transition is not ready at all.
    if (!hasConditions(t)) return !fromAny && playhead_->ended();
    return everyCondition(t, [this](const std::string& parameter, AnimatorConditionMode mode,
                                    float threshold) { return holds(parameter, mode, threshold); });
}

void Animator::fire(const AnimatorTransition& t) {
    // The visitor returns true throughout because false would end the walk: with two triggers
    // tested, the second would stay set and could fire again later.
    everyCondition(t, [this](const std::string& parameter, AnimatorConditionMode mode, float) {
        if (mode == AnimatorConditionMode::Trigger) resetTrigger(parameter);
        return true;
    });
    // From "any" into the state already current: the triggers are used up, the state runs on.
    if (t.from == AnimatorTransition::anyState && t.to == currentState()) return;
    // A transition that names its own state as both `from` and `to` does get here, and restarts
    // that state from the beginning.
    play(t.to);
}

void Animator::update() {
    if (current_.get() < 0) return;
    for (const auto& t : transitions)
        if (ready(t)) {
            fire(t);
            // One transition a frame: if A leads to B and B's way on to C is ready too, C is
            // entered on the next update.
            break;
        }
    // Looked up after the transitions, so a state entered in this frame already runs by this
    // frame's time.
    const AnimatorState& state = states[std::size_t(current_.get())];
    playhead_->advance(animationDeltaTime(time(), unscaledTime) * speed, state.duration, state.loop);
    // Also applied in the frames after a non-looping state has ended, as the state stays current
    // until a transition or play leaves it.
    state.track.apply(transform(), entry_.get(), stateTime());
}

TRACKSIDE_COMPONENT(Animator) {
    t.field("Parameters", &Animator::parameters);
    t.field("States", &Animator::states);
    t.field("Transitions", &Animator::transitions);
    t.field("DefaultState", &Animator::defaultState);
    t.field("Speed", &Animator::speed);
    t.field("UnscaledTime", &Animator::unscaledTime);
    t.op("SetTrigger", &Animator::setTrigger);
    t.op("ResetTrigger", &Animator::resetTrigger);
    t.op("Play", &Animator::play);
    t.op("SetSpeed", &Animator::setSpeed);
    t.rule([](const Animator& a, RuleReport& r) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < a.states.size(); ++i) {
            const AnimatorState& s = a.states[i];
            const std::string at = "States[" + std::to_string(i) + "]";
            // Transitions use "any" as a wildcard, so a state of that name could not be told apart
            // from it.
            if (s.name.empty() || s.name == AnimatorTransition::anyState)
                r.fail(at + ".name", "must be a name other than \"any\"");
            else if (!names.insert(s.name).second)
                r.fail(at + ".name", "\"" + s.name + "\" is named twice");
            if (s.duration < 0) r.fail(at + ".duration", "must not be below 0");
            if (const int k = s.track.unorderedKey(); k >= 0)
                r.fail(at + ".track.keys[" + std::to_string(k) + "]", "keys must be in time order");
        }
        if (!a.defaultState.empty() && indexOfName(a.states, a.defaultState) < 0)
            r.fail("DefaultState", "names no state: \"" + a.defaultState + "\"");
        for (std::size_t i = 0; i < a.transitions.size(); ++i) {
            const AnimatorTransition& way = a.transitions[i];
            const std::string at = "Transitions[" + std::to_string(i) + "]";
            const bool fromAny = way.from == AnimatorTransition::anyState;
            const int from = indexOfName(a.states, way.from);
            if (!fromAny && from < 0) r.fail(at + ".from", "names no state: \"" + way.from + "\"");
            if (indexOfName(a.states, way.to) < 0) r.fail(at + ".to", "names no state: \"" + way.to + "\"");
            // A transition without conditions waits for its state to end, which a looping state
            // does not do. The check on `from` keeps an unknown name, index -1, from being used as
            // an index.
            if (!hasConditions(way) && (fromAny || (from >= 0 && a.states[std::size_t(from)].loop)))
                r.fail(at, "needs a condition: it leaves \"any\" or a looping state");
            // Returning true carries the check on past a bad condition, so one run reports them
            // all. A name declared with an unfitting type fails as well, such as Greater on a
            // Bool.
            everyCondition(way, [&](const std::string& parameter, AnimatorConditionMode mode, float) {
                bool declared = false;
                for (const auto& p : a.parameters)
                    declared = declared || (p.name == parameter && fits(mode, p.type));
                if (!declared)
                    r.fail(at, "tests \"" + parameter + "\" with " + enumName(mode) +
                                   ", but no parameter of that name has a fitting type");
                return true;
            });
        }
    });
}

}  // namespace engine
