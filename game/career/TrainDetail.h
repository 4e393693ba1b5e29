#pragma once
// One train of the single-train wash controller: its place and looks. Of the looks only
// TrainMaterial and the first dustEffect take part in a wash.

#include <string>
#include <vector>

#include "engine/core/FieldType.h"
#include "engine/core/Object.h"
#include "game/career/DustEffect.h"

namespace engine {
class GameObject;
}

namespace game {

struct TrainDetail {
    engine::Ref<engine::GameObject> TrainPos;
    // Material names.
    std::string TrainMaterial, Glass, Tyer;
    std::vector<std::string> TrainTexture;
    std::vector<DustEffect> dustEffect;

    static void describe(engine::Fields<TrainDetail>& f) {
        f.field("TrainPos", &TrainDetail::TrainPos);
        f.field("TrainMaterial", &TrainDetail::TrainMaterial);
        f.field("Glass", &TrainDetail::Glass);
        f.field("Tyer", &TrainDetail::Tyer);
        f.field("TrainTexture", &TrainDetail::TrainTexture);
        f.field("dustEffect", &TrainDetail::dustEffect);
    }
};

}  // namespace game
