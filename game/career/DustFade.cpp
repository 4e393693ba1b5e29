#include "game/career/DustFade.h"

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace game::dustfade {

void makeDusty(engine::Material& material, const DustEffect& effect) {
    material.setFloat(rust, effect.Full_Dust_RustIntensity_Value);
    material.setFloat(dirt, effect.Full_Dust_DirtIntensity_Value);
}

engine::Coroutine washOff(engine::Material& material, DustEffect effect) {
    const float full = effect.Full_Dust_RustIntensity_Value;
    const float clean = effect.No_Dust_RustIntensity_Value;
    const float step = effect.RemoveDustEffectSpeed * 0.01f;
    float current = full;
    while (!(clean > current)) {
        current -= step;
        material.setFloat(rust, current);
        // The dirt keeps the rust's pace: the share of the rust still left is the share of dirt left.
        const float left = full > clean ? engine::clamp01((current - clean) / (full - clean)) : 0.0f;
        material.setFloat(dirt, engine::lerp(effect.No_Dust_DirtIntensity_Value,
                                             effect.Full_Dust_DirtIntensity_Value, left));
        co_await engine::nextFrame();
    }
}

void checkEffect(const DustEffect& effect, const std::string& field, engine::RuleReport& r) {
    // A wash that cleans nothing a frame would never end.
    if (effect.RemoveDustEffectSpeed <= 0) r.fail(field, "RemoveDustEffectSpeed must be above 0");
}

}  // namespace game::dustfade
