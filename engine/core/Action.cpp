/*
 * Looks an operation up by name at run time, in a component's type or among an object's two
 * built-ins, and calls it with a Value. perform resolves its target and hands over to
 * callOperation, while sendMessage walks a tree itself and considers component operations only.
 * Both loops over several components gather Refs before the first call, since an operation may
 * change what is being walked.
 */
#include "engine/core/Action.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {

bool isObjectOperation(const std::string& name, ValueKind* argument) {
    if (name != "SetActive" && name != "ToggleActive") return false;
    if (argument) *argument = name == "SetActive" ? ValueKind::Bool : ValueKind::None;
    return true;
}

bool callOperation(Object& target, const std::string& operation, const Value& argument, std::string* why) {
    if (auto* c = dynamic_cast<Component*>(&target)) {
        if (const Operation* op = c->type().operation(operation)) {
            op->call(*c, argument);
            return true;
        }
        if (why) *why = c->describe() + " has no operation \"" + operation + "\"";
        return false;
    }
    auto* o = dynamic_cast<GameObject*>(&target);
    // This failure leaves why unset.
    if (!o) return false;
    // Built-in names are tested first, so a component's operation of the same name is not reached
    // through its object.
    if (operation == "SetActive") {
        o->setActive(valueAs<bool>(argument));
        return true;
    }
    if (operation == "ToggleActive") {
        o->setActive(!o->activeSelf());
        return true;
    }
    // Like a message to one object: every component of it that has the operation.
    bool called = false;
    std::vector<Ref<Component>> components;
    for (const auto& c : o->components()) components.emplace_back(c.get());
    // An earlier call may destroy a later component, so each Ref is resolved just before use.
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c) continue;
        if (const Operation* op = c->type().operation(operation)) {
            op->call(*c, argument);
            called = true;
        }
    }
    if (!called && why) *why = o->path() + " has no operation \"" + operation + "\"";
    return called;
}

bool perform(const ClickAction& action, std::string* why) {
    Object* target = action.target.get();
    if (!target) {
        if (why) *why = "click action \"" + action.operation + "\" has no target";
        return false;
    }
    return callOperation(*target, action.operation, action.argument, why);
}

int sendMessage(GameObject& root, const std::string& operation, const Value& argument) {
    // Collected first: a receiver may switch objects of the tree on or off.
    std::vector<Ref<Component>> receivers;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping an inactive object also skips its whole subtree, as its children are never
        // pushed.
        if (!(o->isLive() ? o->activeInHierarchy() : o->activeSelf())) continue;
        for (const auto& c : o->components())
            if (c->type().operation(operation)) receivers.emplace_back(c.get());
        // Pushed in reverse so the first child pops first: children A, B give A, A's descendants,
        // then B.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    int count = 0;
    for (auto& ref : receivers) {
        Component* c = ref.get();
        // Receivers destroyed or deactivated by an earlier call are neither called nor counted.
        if (!c || !c->gameObject().activeInHierarchy()) continue;
        c->type().operation(operation)->call(*c, argument);
        ++count;
    }
    return count;
}

}  // namespace engine
