#pragma once
// A state machine of named states (each with a duration and an optional movement of the object)
// and transitions between them that fire on parameters set from code: integers, floats, bools and
// triggers. A trigger stays set until a transition that tests it fires, which consumes it.
//
//   gate.setTrigger("Close");          // the next frame moves to the state "Close" leads to
//   EXPECT_EQ(gate.currentState(), "Closed");
//
// Each frame (update, scaled time unless `unscaledTime`) the first transition in list order that is
// ready fires, then the current state runs on by the frame time × `speed`. A transition is ready when
// its `from` is the current state or "any" and all its conditions hold; one with no condition is
// ready once its non-looping `from` state has ended. A transition from "any" into the state already
// current uses up its triggers and leaves the state running: a gate told "Close" while closed does
// not close again the moment it is next opened.
// The machine enters `defaultState` (or the first state) when the object first wakes, and keeps its
// state and parameters while disabled or inactive.

#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/Playhead.h"
#include "engine/anim/TransformKey.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace engine {

class Animator final : public Component {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // Empty: the first state.
    std::string defaultState;
    float speed = 1;
    bool unscaledTime = false;

    // Setting or reading a parameter that is not declared with that type logs an error and does nothing
    // (reads give 0 / false).
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;

    // Enters the state now, from its start; an unknown name logs an error and changes nothing.
    void play(const std::string& state);
    // The current state's name; empty before the machine has entered one.
    const std::string& currentState() const;
    // Seconds the current state has run (wrapped for a looping state).
    float stateTime() const { return float(playhead_->time()); }
    void setSpeed(float value) { speed = value; }

    void awake() override;
    void update() override;

private:
    // The value slot of a declared parameter of that type, or null (logged when `report`).
    float* slot(const std::string& name, AnimatorParameterType type);
    const float* slot(const std::string& name, AnimatorParameterType type, bool report) const;
    void enter(std::size_t state);
    bool holds(const std::string& parameter, AnimatorConditionMode mode, float threshold) const;
    bool ready(const AnimatorTransition& transition) const;
    void fire(const AnimatorTransition& transition);

    // Parallel to Parameters once the machine is in use; until then the declared start values count.
    Transient<std::vector<float>> values_;
    Transient<int, -1> current_;
    Transient<Playhead> playhead_;
    Transient<TransformKey> entry_;
};

// Calls visit(parameter, mode, threshold) for each condition of a transition, the short form first,
// while it returns true; says whether every call did. It copies nothing: it runs every frame.
template <class Visit>
bool everyCondition(const AnimatorTransition& transition, Visit&& visit) {
    if (!transition.condition.empty() && !visit(transition.condition, transition.mode, transition.threshold))
        return false;
    for (const AnimatorCondition& c : transition.conditions)
        if (!visit(c.parameter, c.mode, c.threshold)) return false;
    return true;
}

inline bool hasConditions(const AnimatorTransition& transition) {
    return !transition.condition.empty() || !transition.conditions.empty();
}

}  // namespace engine
