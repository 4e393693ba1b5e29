#pragma once
// One set of ad-unit identifiers (live or test), as the scene gives them to the ad service.

#include <string>

#include "engine/core/FieldType.h"

namespace game {

struct AdmobId {
    std::string ADMOB_REWARDED_AD_ID;

    static void describe(engine::Fields<AdmobId>& f) {
        f.field("ADMOB_REWARDED_AD_ID", &AdmobId::ADMOB_REWARDED_AD_ID);
    }
};

}  // namespace game
