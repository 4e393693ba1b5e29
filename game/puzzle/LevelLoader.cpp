/*
 * Connects a level object to the puzzle controller: start passes on the level's settings and has
 * the board laid out, and update drives the controller from then on. Without a controller instance
 * only the camera colour is set.
 */
#include "game/puzzle/LevelLoader.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/puzzle/GameManager_RollBall.h"

namespace game {

void LevelLoader::start() {
    if (auto* camera = engine::Camera::main(world())) camera->backgroundColor = cameraColor;
    if (GameManager_RollBall* game = GameManager_RollBall::instance) {
        // Set ahead of LoadLevel, so the controller already holds this level's count while it
        // loads.
        game->fewestMoves = fewestMoves;
        game->LoadLevel();
    }
}

void LevelLoader::update() {
    if (GameManager_RollBall* game = GameManager_RollBall::instance) game->UpdateLevel();
}

TRACKSIDE_COMPONENT(LevelLoader) {
    t.field("cameraColor", &LevelLoader::cameraColor);
    t.field("fewestMoves", &LevelLoader::fewestMoves);
    t.rule([](const LevelLoader& l, engine::RuleReport& r) {
        if (l.fewestMoves < 1) r.fail("fewestMoves", "must be at least 1");
    });
}

}  // namespace game
