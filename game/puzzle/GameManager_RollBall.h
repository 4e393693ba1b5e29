#pragma once
// The puzzle controller: one persistent instance for the whole run (a controller in a later scene
// shows that scene's level object, then destroys itself). It lays out the board of the active
// level, handles the pointer and keys on it (slides, turns), walks the track after every move,
// records stars and unlocks when the ball arrives, and holds the mode's scene changes, dialogs,
// hints, sharing and rating.
//
// A slide: press on a tile and drag onto a free cell beside it; the tile moves one cell, and a
// drag held on moves it on from there. A tap that never crossed a free cell turns a rotatable
// tile by 90 degrees clockwise. Keys (the scene's BoardKeys): Return picks the next tile that can
// move, the arrows slide it, Space turns it. A press the UI takes is not the board's.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transient.h"

namespace engine {
class BoxCollider2D;
class Camera;
class GameObject;
class Input;
class Text;
}  // namespace engine

namespace game {

class Ball;
class Tile;

class GameManager_RollBall : public engine::Component {
public:
    static inline engine::InstanceSlot<GameManager_RollBall> instance;

    // ---- Board states ----
    static constexpr int NO_MOVE = 0;
    static constexpr int MOV_RIGHT = 1;
    static constexpr int MOV_LEFT = 2;
    static constexpr int MOV_UP = 3;
    static constexpr int MOV_DOWN = 4;
    static constexpr int ROTATE = 5;

    // ---- Level-mode stems ----
    static constexpr const char* STANDART_MODE = "LP";
    static constexpr const char* ROTATION_MODE = "RP";

    // ---- Shared by every controller ----
    static inline engine::Vec2 tileSize{1, 1};  // world units
    static inline float boardBorderWidth = 0.15f;
    static inline int StandartMode_maxLevels = 40;
    static inline int RotationMode_maxLevels = 20;
    static inline int StandartMode_maxPacks = 4;
    static inline int RotationMode_maxPacks = 2;
    static inline int currentMode_maxLevels = 10;
    static inline int currentMode_maxPacks = 4;
    static inline std::string levelMode = STANDART_MODE;
    static inline int currentPack = 0;
    static inline int currentLevel = 0;
    static inline int hintCount = 0;
    static inline bool soundEnabled = true;

    // ---- Scene data ----
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::GameObject>> levels;
    std::vector<engine::Ref<engine::GameObject>> levelHelp;
    engine::Prefab genericDialogprefab;
    engine::Prefab levelCompletedDialog_prefab;
    engine::Prefab ballPrefab;

    // ---- The level being played ----
    int stars = 0;
    bool goalAchieved = false;
    engine::Ref<engine::GameObject> genericDialog;
    engine::Ref<engine::GameObject> levelCompletedDialog;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Camera> camera;
    float boardInitX = 0;
    float boardInitY = 0;
    engine::Ref<engine::GameObject> targetTile;
    bool startSwipe = false;
    int tileX = 0, tileY = 0;
    int moveToX = 0, moveToY = 0;
    engine::Vec3 targetPosition{0, 0, 0};
    int boardState = NO_MOVE;
    engine::Ref<engine::BoxCollider2D> boardCollider;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<Ball> ballScript;
    engine::Ref<engine::GameObject> startTile;
    engine::Ref<engine::GameObject> goalTile;
    engine::Transient<std::vector<engine::Ref<engine::GameObject>>> tiles;
    float tileRotation = 0;
    // Slides and turns made in this level, shown beside the fewest the level needs.
    int moves = 0;
    // The fewest the level can be finished in with all its stars (its LevelLoader says).
    int fewestMoves = 0;
    // The tile the arrow keys slide and Space turns, and the scene's frame that shows it (the
    // object "TileSelection", if the scene has one).
    engine::Ref<engine::GameObject> selectedTile;
    engine::Ref<engine::GameObject> selectionMarker;

    // ---- Board ----
    void LoadLevel();
    void AdjustBoardSize();
    void UpdateLevel();
    engine::GameObject* GetTileClicked();
    void CheckClickPosition();
    void MoveTile(engine::GameObject& tile);
    void FinishMove();
    void CheckPathCompleted();
    void CheckNextPath(engine::GameObject& previousTile, engine::GameObject& currentTile);
    // Cell coordinates of a world point: column, and a row value that falls by one per row down.
    std::pair<int, int> cellOf(const engine::Vec2& point) const;
    // Board idle: no slide or turn under way and no track check waiting for the physics step.
    bool boardAtRest() const;

    // ---- Keys (BoardKey): while the board is at rest and the ball has not set off ----
    // Picks the next tile that can slide or turn; the selection frame shows it.
    void SelectNextTile();
    // Slides the picked tile one cell (dx, dy: x to the right, y up) onto a free cell, if one is there.
    void SlideSelected(int dx, int dy);
    void TurnSelected();

    // ---- Level end ----
    void FinishLevel();
    void ShowLevelCompletedDialog(int stars);

    // ---- Buttons ----
    void SetHintCountText();
    void PlayNextLevel();
    void PlayNextLevelW();
    void RestartLevel();
    void RestartLevelW();
    void LoadSelectLevelScene();
    void LoadSelectLevelPackScene();
    void LoadStandartModePacks();
    void LoadRotationModePacks();
    void LoadHomeScene();
    void back();
    void ExitDialog();
    void ShowExitDialog();
    void EarnHintsDialog();
    void ShowEarnHintsDialog();
    void ShowRewardLimitDialog();
    void ShowVideoUnavailableDialog();
    void PlayRewardedVideo();
    void ShowRewardedVideo();
    void ShowCongratsDialog(int hints);
    void CancelDialog();
    void Exit();
    void RateUs();
    void ShareLink();
    void ShareIt();
    void ShowPrivacyPolicy();

    void awake() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

private:
    enum class PathCheck { None, Waiting, Due };

    void showLevelObject();
    void makeCells(const engine::Vec2& mapSize);
    void prepareDialogs();
    void pointerInput(engine::Input& input);
    bool takesKeys() const;
    bool pressIsForTheBoard(const engine::Vec2& screen) const;
    void showSelection();
    void beginRotation(engine::GameObject& tileObject);
    std::optional<engine::Vec2> pointerWorld(const engine::Input& input) const;
    bool anyTileRotating() const;
    void showDialog(const std::string& dialogName, const std::string& text = "default");
    void loadScene(const std::string& name);
    static GameManager_RollBall* live();

    engine::Transient<PathCheck> pathCheck_;
    // The Tile of each of `tiles`, so a frame asks no object for its components.
    engine::Transient<std::vector<engine::Ref<Tile>>> tileScripts_;
    engine::Transient<bool> persistent_;
};

}  // namespace game
