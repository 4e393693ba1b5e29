/*
 * Gives an event's argument the kind its operation takes: object operations are looked up first,
 * then the components in order, and the first that knows the name decides.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/core/Action.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

ValueKind argumentKind(const GameObject& object, const std::string& operation) {
    ValueKind kind = ValueKind::None;
    if (isObjectOperation(operation, &kind)) return kind;
    for (const auto& c : object.components())
        if (const Operation* op = c->type().operation(operation)) return op->argument;
    return ValueKind::None;
}

}  // namespace

Value AnimationEvent::argumentFor(const GameObject& object) const {
    switch (argumentKind(object, operation)) {
        case ValueKind::Bool:
            return number != 0;
        case ValueKind::Int:
            // The fraction is cut off towards zero: 2.9 gives 2.
            return static_cast<int>(number);
        case ValueKind::Float:
            return number;
        case ValueKind::String:
            return text;
        case ValueKind::None:
            break;
    }
    // An operation nobody on the object has also ends here, with an empty value.
    return {};
}

}  // namespace engine
