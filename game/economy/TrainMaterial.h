#pragma once
// One train model's paint slots in the train shop: the shared materials of its front and rear
// bodies (and their weathered variants) and the textures of each paint colour.

#include <string>
#include <vector>

#include "engine/core/FieldType.h"

namespace game {

struct TrainMaterial {
    // Material names; the rear ones are empty on a model without a rear body.
    std::string TrainMaterialsFront;
    std::string TrainMat_Front_Rust;
    std::string TrainMaterialsBack;
    std::string TrainMat_Rust_Back;
    // One entry per paint colour; TextureNormal may be empty, textureBack parallels textureFront.
    std::vector<std::string> textureFront;
    std::vector<std::string> TextureNormal;
    std::vector<std::string> textureBack;

    static void describe(engine::Fields<TrainMaterial>& f) {
        f.field("TrainMaterialsFront", &TrainMaterial::TrainMaterialsFront);
        f.field("TrainMat_Front_Rust", &TrainMaterial::TrainMat_Front_Rust);
        f.field("TrainMaterialsBack", &TrainMaterial::TrainMaterialsBack);
        f.field("TrainMat_Rust_Back", &TrainMaterial::TrainMat_Rust_Back);
        f.field("textureFront", &TrainMaterial::textureFront);
        f.field("TextureNormal", &TrainMaterial::TextureNormal);
        f.field("textureBack", &TrainMaterial::textureBack);
    }
};

}  // namespace game
