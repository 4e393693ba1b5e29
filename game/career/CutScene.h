#pragma once
// A level's opening or closing cut scene: the object that plays it and how long it runs.

#include "engine/core/FieldType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

struct CutScene {
    float cutSceneTime = 0;
    engine::Ref<engine::GameObject> Level_CutScene;

    static void describe(engine::Fields<CutScene>& f) {
        f.field("cutSceneTime", &CutScene::cutSceneTime);
        f.field("Level_CutScene", &CutScene::Level_CutScene);
    }
};

}  // namespace game
