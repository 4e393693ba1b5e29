// The field types scene data can hold: what registering a component instantiates. Included by
// ComponentType.h and field types of their own (UnitFloat), so the headers components include
// stay clear of the JSON library.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/core/FieldType.h"

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {

// Out of line so this header needs no GameObject definition.
std::vector<Component*> componentsOf(GameObject& object);
Object* asObject(GameObject& object);
std::string describeTarget(const Object* target);
std::string readableTypeName(const std::type_info& info);
template <class T>
std::string componentTypeName();

namespace fields {

std::string jsonKind(const Json& j);

template <class T>
class Primitive final : public FieldType {
public:
    std::string name() const override {
        if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, int>)
            return "int";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else
            return "string";
    }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        auto& out = *static_cast<T*>(field);
        if constexpr (std::is_same_v<T, bool>) {
            if (in.is_boolean()) return void(out = in.get<bool>());
        } else if constexpr (std::is_same_v<T, int>) {
            if (in.is_number_integer()) {
                const auto v = in.get<long long>();
                if (v >= INT32_MIN && v <= INT32_MAX) return void(out = static_cast<int>(v));
                return ctx.error(path, "integer out of range");
            }
        } else if constexpr (std::is_same_v<T, float>) {
            if (in.is_number()) return void(out = in.get<float>());
        } else {
            if (in.is_string()) return void(out = in.get<std::string>());
        }
        ctx.error(path, "expected " + name() + ", got " + jsonKind(in));
    }
    Json write(const void* field) const override { return *static_cast<const T*>(field); }
};

// Vectors and colours are arrays of numbers.
template <class T, int N>
class Numbers final : public FieldType {
public:
    explicit Numbers(std::string name, int minCount = N) : name_(std::move(name)), min_(minCount) {}
    std::string name() const override { return name_; }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        if (!in.is_array() || int(in.size()) < min_ || int(in.size()) > N) {
            return ctx.error(path, "expected " + name_ + " as an array of " +
                                       (min_ == N ? std::to_string(N)
                                                  : std::to_string(min_) + " or " + std::to_string(N)) +
                                       " numbers");
        }
        float v[N];
        for (int i = 0; i < N; ++i) v[i] = i < 3 ? 0.f : 1.f;
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!in[i].is_number()) return ctx.error(path + "[" + std::to_string(i) + "]", "expected number");
            v[i] = in[i].get<float>();
        }
        store(*static_cast<T*>(field), v);
    }
    Json write(const void* field) const override {
        float v[N];
        load(*static_cast<const T*>(field), v);
        return Json(std::vector<float>(v, v + N));
    }

private:
    static void store(T& out, const float* v) {
        if constexpr (std::is_same_v<T, Color>)
            out = {v[0], v[1], v[2], v[3]};
        else if constexpr (std::is_same_v<T, Quat>)
            out = quatFromEuler({v[0], v[1], v[2]});
        else
            for (int i = 0; i < N; ++i) out[i] = v[i];
    }
    static void load(const T& in, float* v) {
        if constexpr (std::is_same_v<T, Color>) {
            v[0] = in.r, v[1] = in.g, v[2] = in.b, v[3] = in.a;
        } else if constexpr (std::is_same_v<T, Quat>) {
            const Vec3 e = eulerFromQuat(in);
            v[0] = e.x, v[1] = e.y, v[2] = e.z;
        } else {
            for (int i = 0; i < N; ++i) v[i] = in[i];
        }
    }
    std::string name_;
    int min_;
};

template <class E>
class Enum final : public FieldType {
public:
    std::string name() const override { return "enum " + readableTypeName(typeid(E)); }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        auto& out = *static_cast<E*>(field);
        if (in.is_string()) {
            for (const auto& entry : enumTable(E{}))
                if (in.get<std::string>() == entry.name) return void(out = static_cast<E>(entry.value));
        }
        std::string names;
        for (const auto& entry : enumTable(E{}))
            names += (names.empty() ? "" : ", ") + std::string(entry.name);
        ctx.error(path, "expected one of " + names + ", got " +
                            (in.is_string() ? "\"" + in.get<std::string>() + "\"" : jsonKind(in)));
    }
    Json write(const void* field) const override { return enumName(*static_cast<const E*>(field)); }
};

// Ref<GameObject> or Ref<C> for a component class C (abstract bases allowed).
template <class T>
class Reference final : public FieldType {
public:
    Reference() { holdsReferences_ = true; }
    std::string name() const override { return "reference to " + target(); }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        auto& out = *static_cast<Ref<T>*>(field);
        if (in.is_null()) return void(out = nullptr);
        if (!in.is_string() || in.get<std::string>().empty() || in.get<std::string>()[0] != '#')
            return ctx.error(path, "expected a reference \"#id\" or \"#id:Type\", or null");
        RefRequest request;
        request.expected = target();
        request.pick = [](GameObject& object, Component* named) -> Object* {
            if constexpr (std::is_same_v<T, GameObject>) {
                (void)named;
                return asObject(object);
            } else {
                if (named) return dynamic_cast<T*>(named);
                for (Component* c : componentsOf(object))
                    if (auto* hit = dynamic_cast<T*>(c)) return hit;
                return nullptr;
            }
        };
        request.assign = [&out](Object* target) -> std::string {
            out = Ref<T>(static_cast<T*>(target));
            return "";
        };
        ctx.deferReference(path, in.get<std::string>(), std::move(request));
    }
    Json write(const void* field) const override {
        const T* t = static_cast<const Ref<T>*>(field)->get();
        return t ? Json(describeTarget(t)) : Json(nullptr);
    }
    void remap(void* field, const RefRemap& map) const override {
        auto& ref = *static_cast<Ref<T>*>(field);
        if (T* t = ref.get()) ref = Ref<T>(static_cast<T*>(map(t)));
    }

private:
    static std::string target() {
        if constexpr (std::is_same_v<T, GameObject>)
            return "GameObject";
        else
            return componentTypeName<T>();
    }
};

template <class E>
class Array final : public FieldType {
public:
    Array() { holdsReferences_ = fieldType<E>().holdsReferences(); }
    std::string name() const override { return "array of " + fieldType<E>().name(); }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        auto& out = *static_cast<std::vector<E>*>(field);
        if (!in.is_array()) return ctx.error(path, "expected " + name() + ", got " + jsonKind(in));
        // Sized once before reading: deferred references keep the element addresses.
        out.clear();
        out.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            fieldType<E>().read(in[i], &out[i], ctx, path + "[" + std::to_string(i) + "]");
    }
    Json write(const void* field) const override {
        Json out = Json::array();
        for (const auto& e : *static_cast<const std::vector<E>*>(field))
            out.push_back(fieldType<E>().write(&e));
        return out;
    }
    void remap(void* field, const RefRemap& map) const override {
        for (auto& e : *static_cast<std::vector<E>*>(field)) fieldType<E>().remap(&e, map);
    }
};

template <class R>
class RecordType final : public FieldType {
public:
    RecordType() {
        R::describe(fields_);
        holdsReferences_ = std::any_of(fields_.list.begin(), fields_.list.end(),
                                       [](const FieldInfo& f) { return f.type->holdsReferences(); });
    }
    std::string name() const override { return readableTypeName(typeid(R)); }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        if (!in.is_object())
            return ctx.error(path, "expected " + name() + " as an object, got " + jsonKind(in));
        readFields(fields_.list, in, field, ctx, path);
    }
    Json write(const void* field) const override { return writeFields(fields_.list, field); }
    void remap(void* field, const RefRemap& map) const override { remapFields(fields_.list, field, map); }

private:
    Fields<R> fields_;
};

class PrefabType final : public FieldType {
public:
    std::string name() const override { return "template"; }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override;
    Json write(const void* field) const override;
};

class ActionType final : public FieldType {
public:
    ActionType() { holdsReferences_ = true; }
    std::string name() const override { return "click action"; }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override;
    Json write(const void* field) const override;
    void remap(void* field, const RefRemap& map) const override;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

}  // namespace fields

template <class T>
const FieldType& fieldType() {
    using namespace fields;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
        static const Primitive<T> type;
        return type;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        static const Numbers<Vec2, 2> type("vector2");
        return type;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        static const Numbers<Vec3, 3> type("vector3");
        return type;
    } else if constexpr (std::is_same_v<T, Vec4>) {
        static const Numbers<Vec4, 4> type("vector4");
        return type;
    } else if constexpr (std::is_same_v<T, Quat>) {
        static const Numbers<Quat, 3> type("rotation in degrees");
        return type;
    } else if constexpr (std::is_same_v<T, Color>) {
        static const Numbers<Color, 4> type("colour", 3);
        return type;
    } else if constexpr (DescribedEnum<T>) {
        static const Enum<T> type;
        return type;
    } else if constexpr (IsRef<T>::value) {
        static const Reference<typename IsRef<T>::Target> type;
        return type;
    } else if constexpr (IsVector<T>::value) {
        static const Array<typename IsVector<T>::Element> type;
        return type;
    } else if constexpr (std::is_same_v<T, Prefab>) {
        static const PrefabType type;
        return type;
    } else if constexpr (std::is_same_v<T, ClickAction>) {
        static const ActionType type;
        return type;
    } else if constexpr (Record<T>) {
        static const RecordType<T> type;
        return type;
    } else {
        static_assert(sizeof(T) == 0, "no field type for this C++ type: add describe() or enumTable()");
    }
}

}  // namespace engine
