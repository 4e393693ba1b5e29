#pragma once
// Operations called by name: a button's click actions, animation events and messages.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

// A click action from scene data: call `operation` on `target` (an object or one of its components).
struct ClickAction {
    Ref<Object> target;
    std::string operation;
    Value argument;
};

// Operations every GameObject answers to, besides those of its components.
// "SetActive" (bool) and "ToggleActive" (no argument: shown becomes hidden and hidden shown).
bool isObjectOperation(const std::string& name, ValueKind* argument = nullptr);

// Calls the operation on the target. A component runs its own registered operation; an object runs
// a built-in object operation or else that operation on each of its components that has it.
// Returns false (and says why) when nothing by that name could be called.
bool callOperation(Object& target, const std::string& operation, const Value& argument,
                   std::string* why = nullptr);
bool perform(const ClickAction& action, std::string* why = nullptr);

// Calls the operation on every component of every active object in root's tree (root included).
// Deactivated objects hear nothing. Returns how many components were called.
int sendMessage(GameObject& root, const std::string& operation, const Value& argument = {});

}  // namespace engine
