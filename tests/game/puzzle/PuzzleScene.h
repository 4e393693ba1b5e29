#pragma once
// A puzzle scene built for a test: a board described row by row in the shipped tile templates, with
// the shipped ball, dialogs and sounds, loaded as "PuzzleGameplay" in a world with the services the
// runner installs (headless, online, analytics ready) and a memory store, run for its first frame.
//
// Cells, one character each: S start (opens right), G goal (opens left), - and | straights, J L r 7
// curves (joining up-left, up-right, down-right, down-left), # solid, . empty. Before a tile, f fixes
// it and t lets it turn; a * after it gives it a star.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/MemorySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/Tile.h"
#include "support/AnalyticsReady.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

namespace puzzletest {

std::string tileNodes(const std::vector<std::string>& rows);
// The scene JSON: a controller, the sounds, one active level holding the board, a canvas with the
// hint button; `hintMarkers` markers under the level's Hint.
std::string sceneJson(const std::vector<std::string>& rows, int hintMarkers = 0);

struct PuzzleScene {
    testsupport::ScratchDirectory content;
    engine::MemorySettings store;
    engine::World world;
    engine::SceneManager* scenes = nullptr;

    explicit PuzzleScene(const std::vector<std::string>& rows, int hintMarkers = 0);

    game::GameManager_RollBall& game() const { return *game::GameManager_RollBall::instance; }
    engine::Input& input() { return *world.service<engine::Input>(); }
    // The tile standing on a cell (row 0 at the top), or null.
    engine::GameObject* tileAt(int column, int row) const;
    // The screen point of a cell's centre.
    engine::Vec2 screenOf(int column, int row) const;
    void frames(int n) { testsupport::stepFrames(world, n); }
    // Steps until every tile has scaled in.
    void waitForTiles();
};

}  // namespace puzzletest
