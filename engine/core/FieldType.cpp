/*
 * Reads, writes and remaps prefab and click action fields, and runs whole lists of fields against
 * a JSON object. readFields matches members to fields by name and hands each value to its
 * FieldType, together with a path for error reports. A click action's target may not exist yet
 * while the tree is being read, so its lookup is deferred and the operation is checked only once
 * the target is known. Writing and remapping walk the same lists.
 */
#include "engine/core/FieldType.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace fields {

std::string jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer";
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "array";
        case Json::value_t::object:
            return "object";
        default:
            return "value";
    }
}

void PrefabType::read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const {
    auto& out = *static_cast<Prefab*>(field);
    // Null clears the field; it is also what write gives for a prefab with no name.
    if (in.is_null()) return void(out = {});
    if (!in.is_string()) return ctx.error(path, "expected a template name, got " + jsonKind(in));
    out = ctx.prefab(path, in.get<std::string>());
}

Json PrefabType::write(const void* field) const {
    const auto& p = *static_cast<const Prefab*>(field);
    return p.name.empty() ? Json(nullptr) : Json(p.name);
}

namespace {
// Integers are tested before numbers in general, since is_number is true for both: 5 becomes an
// int, 5.0 a float.
bool readArgument(const Json& in, Value& out) {
    if (in.is_null())
        out = std::monostate{};
    else if (in.is_boolean())
        out = in.get<bool>();
    else if (in.is_number_integer())
        out = in.get<int>();
    else if (in.is_number())
        out = in.get<float>();
    else if (in.is_string())
        out = in.get<std::string>();
    else
        return false;
    return true;
}

// Whether `op` can be called on `target` with an argument of `given` kind; "" when it can.
std::string checkOperation(Object* target, const std::string& op, ValueKind given) {
    // An int is accepted where a float is wanted, but a float is not accepted where an int is
    // wanted.
    auto fits = [&](ValueKind wanted) {
        return wanted == given || (wanted == ValueKind::Float && given == ValueKind::Int) ||
               (wanted == ValueKind::None && given == ValueKind::None);
    };
    auto mismatch = [&](ValueKind wanted) {
        return "operation \"" + op + "\" takes " + nameOf(wanted) + ", the action gives " + nameOf(given);
    };
    if (auto* c = dynamic_cast<Component*>(target)) {
        const Operation* found = c->type().operation(op);
        if (!found) return c->type().name + " has no operation \"" + op + "\"";
        return fits(found->argument) ? "" : mismatch(found->argument);
    }
    auto* o = dynamic_cast<GameObject*>(target);
    ValueKind wanted;
    // The object's own operations win over those of its components. After them, the first
    // component that has the name decides, even if its argument does not fit and a later
    // component's would.
    if (isObjectOperation(op, &wanted)) return fits(wanted) ? "" : mismatch(wanted);
    for (const auto& c : o->components())
        if (const Operation* found = c->type().operation(op))
            return fits(found->argument) ? "" : mismatch(found->argument);
    return "object \"" + o->name + "\" has no operation \"" + op + "\"";
}
}  // namespace

void ActionType::read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const {
    auto& out = *static_cast<ClickAction*>(field);
    if (!in.is_object()) return ctx.error(path, "expected a click action {target, operation, argument}");
    for (const auto& [key, value] : in.items())
        if (key != "target" && key != "operation" && key != "argument")
            ctx.error(path + "." + key, "unknown member of a click action");
    if (!in.contains("operation") || !in["operation"].is_string())
        return ctx.error(path + ".operation", "a click action needs an operation name");
    // Operation and argument are stored before the target is deferred, because assign reads them
    // back when it runs.
    out.operation = in["operation"].get<std::string>();
    if (in.contains("argument") && !readArgument(in["argument"], out.argument))
        return ctx.error(path + ".argument", "expected bool, number or string");
    if (!in.contains("target") || !in["target"].is_string())
        return ctx.error(path + ".target", "a click action needs a target \"#id\" or \"#id:Type\"");
    RefRequest request;
    request.expected = "object or component";
    request.pick = [](GameObject& object, Component* named) -> Object* {
        return named ? static_cast<Object*>(named) : &object;
    };
    // Captures the field by reference, so the ClickAction must stay at the same address until the
    // reference is resolved. The target is stored before the check, so it is set even when an
    // error text is returned.
    request.assign = [&out](Object* target) -> std::string {
        out.target = Ref<Object>(target);
        return checkOperation(target, out.operation, kindOf(out.argument));
    };
    ctx.deferReference(path + ".target", in["target"].get<std::string>(), std::move(request));
}

Json ActionType::write(const void* field) const {
    const auto& a = *static_cast<const ClickAction*>(field);
    Json out{{"target", a.target ? Json(describeTarget(a.target.get())) : Json(nullptr)},
             {"operation", a.operation}};
    // An action without an argument gets no "argument" member at all, rather than a null one.
    std::visit(
        [&](const auto& v) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) out["argument"] = v;
        },
        a.argument);
    return out;
}

void ActionType::remap(void* field, const RefRemap& map) const {
    auto& a = *static_cast<ClickAction*>(field);
    if (Object* t = a.target.get()) a.target = Ref<Object>(map(t));
}

}  // namespace fields

const FieldInfo* findField(const std::vector<FieldInfo>& list, std::string_view name) {
    for (const auto& f : list)
        if (f.name == name) return &f;
    return nullptr;
}

void readFields(const std::vector<FieldInfo>& list, const Json& in, void* owner, ReadContext& ctx,
                const std::string& path, std::span<const std::string> ignored) {
    // One string for every member's path: a scene has thousands of fields.
    std::string at = path + ".";
    // The part kept between members: for the path "zone" it is "zone.", 5 characters, so
    // "zone.Limit" is cut back to 5 before the next key is added.
    const std::size_t stem = at.size();
    // Json keeps objects in a std::map, so members arrive in key order, not in the order of list.
    // A field the object does not mention keeps the value it had.
    for (const auto& [key, value] : in.items()) {
        if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
        at.resize(stem);
        at += key;
        const FieldInfo* f = findField(list, key);
        if (!f) {
            ctx.error(at, "unknown field");
            continue;
        }
        f->type->read(value, f->address(owner), ctx, at);
    }
}

Json writeFields(const std::vector<FieldInfo>& list, const void* owner) {
    // Starts as an object so that an empty list gives {} and not null.
    Json out = Json::object();
    // The address callback takes a mutable owner because reading uses it too; write only sees the
    // field as const.
    for (const auto& f : list) out[f.name] = f.type->write(f.address(const_cast<void*>(owner)));
    return out;
}

void remapFields(const std::vector<FieldInfo>& list, void* owner, const RefRemap& map) {
    for (const auto& f : list)
        if (f.type->holdsReferences()) f.type->remap(f.address(owner), map);
}

}  // namespace engine
