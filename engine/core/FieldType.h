#pragma once
// How one field type is read from scene data, written back out and remapped when a template
// is copied. Every component and record field has one; fieldType<T>() picks it from the C++ type.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Component;
struct Prefab;

// What a reference field accepts: given the object a reference names (and the component, for
// "#id:Type"), pick the target, or return null when it does not fit.
struct RefRequest {
    std::string expected;
    std::function<Object*(GameObject& object, Component* named)> pick;
    // Stores the picked target; returns an error text, or "" when it fits.
    std::function<std::string(Object* target)> assign;
};

// What reading needs from the scene loader.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void error(const std::string& path, const std::string& rule) = 0;
    // `ref` is "#id" or "#id:Type"; resolved once the whole tree exists.
    virtual void deferReference(const std::string& path, const std::string& ref, RefRequest request) = 0;
    virtual Prefab prefab(const std::string& path, const std::string& name) = 0;
};

// Maps a reference held by a copied template to its counterpart in the copy (or keeps it).
using RefRemap = std::function<Object*(Object*)>;

class FieldType {
public:
    virtual ~FieldType() = default;
    virtual std::string name() const = 0;
    virtual void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const = 0;
    virtual Json write(const void* field) const = 0;
    virtual void remap(void* /*field*/, const RefRemap& /*map*/) const {}
    // Whether a value of this type can hold a reference for remap to change: a template copy
    // passes over every other field.
    bool holdsReferences() const { return holdsReferences_; }

protected:
    bool holdsReferences_ = false;
};

// One field of a component or record: its name, its type and where it sits in its owner.
struct FieldInfo {
    std::string name;
    const FieldType* type;
    std::function<void*(void* owner)> address;
};

// ---- Enumerations: declare `enumTable(E)` beside the enum, found by argument-dependent lookup ----
struct EnumEntry {
    // Written with the enum's own values, so a table cannot drift from the enum it describes.
    template <class E>
    requires std::is_enum_v<E>
    constexpr EnumEntry(const char* entryName, E entryValue)
        : name(entryName), value(static_cast<int>(entryValue)) {}

    const char* name;
    int value;
};
using EnumTable = std::span<const EnumEntry>;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { enumTable(e) } -> std::convertible_to<EnumTable>;
};

template <class E>
const char* enumName(E value) {
    for (const auto& entry : enumTable(E{}))
        if (entry.value == static_cast<int>(value)) return entry.name;
    return "?";
}

// ---- Records: plain structs that describe their fields with `static void describe(Fields<R>&)` ----
template <class Owner>
class Fields {
public:
    template <class C, class M>
    Fields& field(std::string name, M C::*member);
    std::vector<FieldInfo> list;
};

template <class R>
concept Record = requires(Fields<R>& f) {
    R::describe(f);
};

template <class T>
const FieldType& fieldType();

template <class Owner>
template <class C, class M>
Fields<Owner>& Fields<Owner>::field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, Owner> || std::is_same_v<C, Owner>);
    list.push_back({std::move(name), &fieldType<M>(),
                    [member](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*member); }});
    return *this;
}

const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name);
// Reads the members of a JSON object into fields; unknown members are errors.
void readFields(const std::vector<FieldInfo>& fields, const Json& in, void* owner, ReadContext& ctx,
                const std::string& path, std::span<const std::string> ignored = {});
Json writeFields(const std::vector<FieldInfo>& fields, const void* owner);
void remapFields(const std::vector<FieldInfo>& fields, void* owner, const RefRemap& map);

}  // namespace engine
