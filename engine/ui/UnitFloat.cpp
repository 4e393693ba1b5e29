/*
 * Lets a UnitFloat be a component field, stored in scene data as a plain JSON number.
 */
#include "engine/ui/UnitFloat.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldTypes.inl"
#include "engine/core/Math.h"

namespace engine {

namespace {

class UnitFloatType final : public FieldType {
public:
    std::string name() const override { return "number 0..1"; }
    void read(const Json& in, void* field, ReadContext& ctx, const std::string& path) const override {
        // A value of the wrong kind is reported with its path, and the field is not written.
        if (!in.is_number()) return ctx.error(path, "expected " + name() + ", got " + fields::jsonKind(in));
        static_cast<UnitFloat*>(field)->value = clamp01(in.get<float>());
    }
    Json write(const void* field) const override { return static_cast<const UnitFloat*>(field)->value; }
};

}  // namespace

template <>
const FieldType& fieldType<UnitFloat>() {
    // Built on first use, so static initialisers elsewhere can ask for it in any order.
    static const UnitFloatType type;
    return type;
}

}  // namespace engine
