#pragma once
// How rusty and dirty a train material is before and after a wash, and how fast a wash cleans it.

#include "engine/core/FieldType.h"

namespace game {

struct DustEffect {
    float DustEffectSpeed = 0.01f;
    float RemoveDustEffectSpeed = 0.01f;
    float No_Dust_RustIntensity_Value = 0;
    float Full_Dust_RustIntensity_Value = 0;
    float No_Dust_DirtIntensity_Value = 0;
    float Full_Dust_DirtIntensity_Value = 0;

    static void describe(engine::Fields<DustEffect>& f) {
        f.field("DustEffectSpeed", &DustEffect::DustEffectSpeed);
        f.field("RemoveDustEffectSpeed", &DustEffect::RemoveDustEffectSpeed);
        f.field("No_Dust_RustIntensity_Value", &DustEffect::No_Dust_RustIntensity_Value);
        f.field("Full_Dust_RustIntensity_Value", &DustEffect::Full_Dust_RustIntensity_Value);
        f.field("No_Dust_DirtIntensity_Value", &DustEffect::No_Dust_DirtIntensity_Value);
        f.field("Full_Dust_DirtIntensity_Value", &DustEffect::Full_Dust_DirtIntensity_Value);
    }
};

}  // namespace game
