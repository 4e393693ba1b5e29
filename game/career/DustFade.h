#pragma once
// The wash of one train material, shared by the wash bay and the single-train controller.

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/time/Coroutine.h"
#include "game/career/DustEffect.h"

namespace engine {
class Material;
}

namespace game::dustfade {

constexpr const char* rust = "_RustIntensity";
constexpr const char* dirt = "_DirtIntensity";

// Fully rusty and dirty, at once.
void makeDusty(engine::Material& material, const DustEffect& effect);

// Once a frame the rust falls by RemoveDustEffectSpeed × 0.01 from full until it has passed the
// clean value; the dirt falls alongside, so both are clean on the same frame.
engine::Coroutine washOff(engine::Material& material, DustEffect effect);

// The rules every DustEffect of scene data keeps; `field` names it in failures.
void checkEffect(const DustEffect& effect, const std::string& field, engine::RuleReport& r);

}  // namespace game::dustfade
