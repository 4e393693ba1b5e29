/*
 * Runs the track puzzle through one controller that outlives its scenes. LoadLevel finds the
 * scene's tiles, makes the ball and the board's cells, and must come before UpdateLevel, which
 * turns the pointer into slides and turns; the keys start the same moves. boardState, targetTile
 * and startSwipe carry a move across frames until FinishMove ends it and asks for a track check.
 * After the next physics step that check walks the tiles, hands them to the ball as waypoints and,
 * if the track is complete, sets it off. The ball reports back through FinishLevel and
 * ShowLevelCompletedDialog.
 */
#include "game/puzzle/GameManager_RollBall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "game/ads/Analytics.h"
#include "game/puzzle/Ball.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardFrame.h"
#include "game/puzzle/ConnectionPoint.h"
#include "game/puzzle/GenericDialog.h"
#include "game/puzzle/LevelCompletedDialog.h"
#include "game/puzzle/PuzzleLooks.h"
#include "game/puzzle/PuzzleProgress.h"
#include "game/puzzle/SoundManager.h"
#include "game/puzzle/Tile.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The highest stored level: PlayNextLevel wraps past it to 0, and the rule at the end allows one
// level object more than this number, as counting starts at 0.
constexpr int lastLevelObject = 8;

bool tagged(const GameObject& object, const char* tag) {
    return object.tag == tag;
}

// The tile whose point a connection point touches, or null.
GameObject* touchedBy(const engine::Ref<GameObject>& point) {
    const auto* connection = point ? point->getComponent<ConnectionPoint>() : nullptr;
    return connection ? connection->connectedTile.get() : nullptr;
}

Tile* tileOf(const engine::Ref<GameObject>& object) {
    return object ? object->getComponent<Tile>() : nullptr;
}

void setPortrait(engine::World& world) {
    if (auto* screen = world.service<engine::Screen>())
        screen->setOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace

GameManager_RollBall* GameManager_RollBall::live() {
    return instance;
}

// ---- Creation ----

void GameManager_RollBall::awake() {
    setPortrait(world());
    if (!instance) {
        instance = this;
        persistent_ = true;
        world().keepAcrossLoads(gameObject());
    } else {
        // The copy goes, but showLevelObject below still runs on it: its references were set in
        // the scene just loaded, while the kept controller's came with an earlier one.
        world().destroy(gameObject());
    }
    showLevelObject();
}

void GameManager_RollBall::showLevelObject() {
    const auto* manager = world().service<engine::SceneManager>();
    if (!manager || manager->activeScene() != scenes::PuzzleGameplay) return;
    // Stored levels count from 0 and the label from 1: a stored 2 switches on levels[2] and reads
    // Level 3. Only 0 to 2 have help to show.
    const int level = storeOf(*this).getInt(keys::Level);
    if (level < 0 || level >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(level)]) {
        log().error("PuzzleGameplay: stored \"level\" " + std::to_string(level) +
                    " names no level object (0.." + std::to_string(static_cast<int>(levels.size()) - 1) +
                    ")");
        return;
    }
    levels[static_cast<std::size_t>(level)]->setActive(true);
    if (levelText) levelText->text = "Level " + std::to_string(level + 1);
    if (level <= 2 && level < static_cast<int>(levelHelp.size()))
        setActive(levelHelp[static_cast<std::size_t>(level)], true);
}

void GameManager_RollBall::onEnable() {
    setPortrait(world());
}

void GameManager_RollBall::start() {
    // The copy being destroyed stops here, so it neither writes the defaults nor starts the music
    // again.
    if (!persistent_.get()) return;
    levelMode = STANDART_MODE;
    setPortrait(world());
    currentMode_maxPacks = StandartMode_maxPacks;
    currentMode_maxLevels = 10;
    auto& store = storeOf(*this);
    writePuzzleControllerDefaults(store);
    hintCount = store.getInt(keys::Hints);
    soundEnabled = store.getInt(keys::SoundSettings) == 1;
    SoundManager::play(&SoundManager::music);
}

// The wait has two stages: a finished move sets Waiting, the next fixed step makes it Due, and
// UpdateLevel then walks the track once.
void GameManager_RollBall::fixedUpdate() {
    // The physics step after this one brings the connection points' contacts up to date.
    if (pathCheck_.get() == PathCheck::Waiting) pathCheck_ = PathCheck::Due;
}

// ---- Level set-up ----

void GameManager_RollBall::LoadLevel() {
    // The controller still holds the last level's state, since it is kept across loads, so
    // counters, picks and tile lists are reset before the new scene is read.
    goalAchieved = false;
    stars = 0;
    moves = 0;
    camera = engine::Camera::main(world());
    targetTile = nullptr;
    selectedTile = nullptr;
    selectionMarker = world().findPath("TileSelection", true);
    startSwipe = false;
    pathCheck_ = PathCheck::None;
    tiles->clear();
    tileScripts_->clear();
    startTile = goalTile = nullptr;
    for (GameObject* object : world().findAllWithTag("Tile")) {
        tiles->emplace_back(object);
        if (Tile* tile = object->getComponent<Tile>()) {
            tileScripts_->emplace_back(tile);
            if (tile->isStartTile) startTile = object;
            if (tile->isGoalTile) goalTile = object;
        }
    }
    if (startTile && ballPrefab) {
        if (GameObject* made = world().instantiate(ballPrefab)) {
            made->transform.setPosition(startTile->transform.position());
            ball = made;
            ballScript = made->getComponent<Ball>();
        }
    }
    if (GameObject* brush = world().find("Brush")) world().destroy(*brush);
    boardState = NO_MOVE;
    board = world().findWithTag("Board");
    GameObject* tilesObject = world().find("Tiles");
    Board* authored = tilesObject ? tilesObject->getComponent<Board>() : nullptr;
    if (!authored || !board) {
        log().error("PuzzleGameplay: the level has no \"Tiles\" with a Board, or no object tagged \"Board\"");
        return;
    }
    // makeCells and cellOf both work from the cell size and this origin, the board's top left
    // corner, so they are set before the cells are made.
    tileSize = authored->cellSize();
    boardInitX = tilesObject->transform.position().x;
    boardInitY = tilesObject->transform.position().y;
    makeCells(authored->mapSize);
    prepareDialogs();
    AdjustBoardSize();
}

void GameManager_RollBall::makeCells(const Vec2& mapSize) {
    for (int j = 0; j < static_cast<int>(mapSize.x); ++j)
        for (int k = 0; k < static_cast<int>(mapSize.y); ++k) {
            GameObject& cell = world().create("boardRect", board.get());
            cell.tag = "BoardCollider";
            // Cells hang down from the origin: with it at (-2, 2) and cells of 1, column 0 of row
            // 0 is centred at (-1.5, 1.5) and column 3 of row 2 at (1.5, -0.5).
            cell.transform.setPosition(
                Vec3(boardInitX + tileSize.x * 0.5f + tileSize.x * static_cast<float>(j),
                     boardInitY - tileSize.y * 0.5f - tileSize.y * static_cast<float>(k), 1));
            auto& box = cell.addComponent<engine::BoxCollider2D>();
            box.size = Vec2(tileSize.x - 0.1f, tileSize.y - 0.1f);
            box.isTrigger = true;
            boardCollider = &box;
        }
}

void GameManager_RollBall::prepareDialogs() {
    GameObject* canvas = world().find("Canvas");
    if (levelCompletedDialog_prefab) {
        if (GameObject* dialog = world().instantiate(levelCompletedDialog_prefab, canvas)) {
            dialog->setActive(false);
            levelCompletedDialog = dialog;
        }
    }
    hintCount = storeOf(*this).getInt(keys::Hints);
    SetHintCountText();
    if (!genericDialog && genericDialogprefab) world().instantiate(genericDialogprefab, canvas);
}

void GameManager_RollBall::AdjustBoardSize() {
    GameObject* tilesObject = world().find("Tiles");
    GameObject* image = world().find("board-image");
    Board* authored = tilesObject ? tilesObject->getComponent<Board>() : nullptr;
    auto* picture = image ? image->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!authored || !picture) return;
    const float d = 6.71f - 2 * boardBorderWidth;
    const auto pixels = static_cast<float>(authored->pixelsToUnits);
    // The scale makes d units of the picture cover the cells: 4 columns of 100 pixels at 100 to
    // the unit are 4 units, so the x scale is 4 / d, and the border falls outside them.
    image->transform.localScale = Vec3(authored->mapSize.x * authored->tileSize.x / d / pixels,
                                       authored->mapSize.y * authored->tileSize.y / d / pixels, 0);
    const Vec2 drawn = picture->boundsSize();
    const Vec3 scale = image->transform.localScale;
    // Half the picture left and up from its centre, then in by the scaled border, is where the top
    // left cell begins.
    tilesObject->transform.localPosition =
        Vec3(scale.x * boardBorderWidth - drawn.x * 0.5f, drawn.y * 0.5f - scale.y * boardBorderWidth, 0);
    if (!camera) return;
    const Vec2 screen = engine::Camera::screenSize(&world());
    const float a = screen.x / screen.y;
    const float b = drawn.x / drawn.y;
    // The orthographic size is half the height in view. A screen narrower in shape than the
    // picture fits its width: at 1080 by 1920 a 4 by 4 picture gives (1 / 0.5625) * 2 = 3.56, a
    // view 4 wide. Otherwise the size is the picture's full height, so the picture fills half the
    // view's height.
    float size = a >= b ? drawn.y : (b / a) * (drawn.y * 0.5f);
    const auto* frame = camera->gameObject().getComponent<BoardFrame>();
    const float top = frame ? frame->top : 0, bottom = frame ? frame->bottom : 0;
    const float band = screen.y - top - bottom;
    // Enlarges the view until the picture fits the band: with 960 of 1920 pixels free, a picture 4
    // high needs 2 * 1920 / 960 = 4. Margins that leave no band are ignored here, which also
    // avoids dividing by zero.
    if (band > 0) size = std::max(size, drawn.y * 0.5f * screen.y / band);
    camera->orthographicSize = size;
    // Half the margins' difference, in world units: the board sits in the middle of the band.
    const float up = (top - bottom) * 0.5f * (2 * size / screen.y);
    Vec3 at = camera->transform().position();
    // A larger top margin raises the camera, which lowers the board on the screen: 200 pixels on
    // top, none below, size 4 and 1600 pixels of height give 100 * 8 / 1600 = 0.5.
    camera->transform().setPosition(Vec3(0, up, at.z));
}

// ---- Input on the board ----

std::pair<int, int> GameManager_RollBall::cellOf(const Vec2& point) const {
    // Floor, not truncation, keeps points left of the board out of column 0: with the origin at
    // (-2, 2) and cells of 1, x -2.3 gives -1. The same origin puts y 1.5 in row 3 and y -1.5 in
    // row 0, so these rows count upwards, against the order in makeCells.
    return {static_cast<int>(std::floor((point.x - boardInitX) / tileSize.x)),
            static_cast<int>(std::floor((point.y + boardInitY) / tileSize.y))};
}

std::optional<Vec2> GameManager_RollBall::pointerWorld(const engine::Input& input) const {
    if (!camera) return std::nullopt;
    const Vec2 screen = input.pointerPosition();
    // The depth passed is the camera's distance from the plane z = 0: 10 for a camera at z -10.
    const Vec3 at = camera->screenToWorldPoint(Vec3(screen, -camera->transform().position().z));
    return Vec2(at);
}

bool GameManager_RollBall::anyTileRotating() const {
    for (const auto& tile : tileScripts_.get())
        if (tile && tile->rotating) return true;
    return false;
}

bool GameManager_RollBall::boardAtRest() const {
    // A finished move whose track check is still pending counts as unrest, because that check may
    // yet send the ball off.
    return boardState == NO_MOVE && pathCheck_.get() == PathCheck::None && !anyTileRotating();
}

void GameManager_RollBall::UpdateLevel() {
    auto* input = world().service<engine::Input>();
    if (!input) return;
    // Comes before the pointer: if the check sends the ball off, a press in this same frame
    // already finds it travelling and starts nothing.
    if (pathCheck_.get() == PathCheck::Due) {
        pathCheck_ = PathCheck::None;
        CheckPathCompleted();
    }
    pointerInput(*input);
    // The range test relies on the four slide states being neighbours in their enum, from
    // MOV_RIGHT to MOV_DOWN.
    if (boardState >= MOV_RIGHT && boardState <= MOV_DOWN && targetTile) {
        const Tile* tile = tileOf(targetTile);
        // Dragging and SlideSelected start a slide without asking whether the tile is fixed, so it
        // is refused here: the tile stays and moves is not raised, though FinishMove still runs.
        if (tile && tile->isFixed) {
            boardState = NO_MOVE;
            targetTile = nullptr;
            FinishMove();
        } else {
            MoveTile(*targetTile);
        }
    }
    // A turn runs in the tile itself; it counts as a move when no tile is turning any more, and
    // FinishMove leaves ROTATE so that it counts once.
    if (boardState == ROTATE && !anyTileRotating()) {
        ++moves;
        FinishMove();
    }
    showSelection();
}

void GameManager_RollBall::showSelection() {
    if (!selectionMarker) return;
    const bool shown = selectedTile && !goalAchieved && !(ballScript && ballScript->move);
    if (selectionMarker->activeSelf() != shown) selectionMarker->setActive(shown);
    if (!shown) return;
    const Vec3 at = selectedTile->transform.position();
    selectionMarker->transform.setPosition(Vec3(at.x, at.y, selectionMarker->transform.position().z));
}

bool GameManager_RollBall::pressIsForTheBoard(const Vec2& screen) const {
    const auto* ui = world().service<engine::UiInput>();
    return !ui || !board || (ui->takesInput(*board) && !ui->isOverUi(screen));
}

void GameManager_RollBall::pointerInput(engine::Input& input) {
    const bool travelling = ballScript && ballScript->move;
    // A press the UI takes (a button over the board, anywhere while a dialog holds the input) starts
    // nothing on the board.
    if (input.pointerDown() && boardState == NO_MOVE && !travelling && !goalAchieved &&
        pressIsForTheBoard(input.pointerPosition())) {
        targetTile = GetTileClicked();
        if (targetTile) selectedTile = targetTile;
    }
    if (input.pointerUp()) {
        if (targetTile && boardState == NO_MOVE) {
            GameObject* clicked = GetTileClicked();
            const Tile* tile = tileOf(targetTile);
            // A release turns a rotatable tile only if it ends on the tile where it began and no
            // drag has reached a cell; otherwise the tile is let go.
            if (clicked == targetTile.get() && tile && tile->isRotatable && !travelling && !startSwipe)
                beginRotation(*targetTile);
            else
                targetTile = nullptr;
        }
        startSwipe = false;
    }
    if (targetTile && input.pointerHeld()) CheckClickPosition();
}

void GameManager_RollBall::beginRotation(GameObject& tileObject) {
    Tile* tile = tileObject.getComponent<Tile>();
    if (!tile) return;
    if (!tile->rotating) tile->BeginRotation();
    boardState = ROTATE;
}

GameObject* GameManager_RollBall::GetTileClicked() {
    auto* input = world().service<engine::Input>();
    if (!input) return nullptr;
    const auto point = pointerWorld(*input);
    if (!point) return nullptr;
    engine::Collider2D* hit = require<engine::Physics2D>().overlapPoint(*point);
    if (!hit) return nullptr;
    GameObject* object = &hit->gameObject();
    // A press on a tile's star or connection point takes the tile, so a drag may start anywhere on it.
    if (!tagged(*object, "Tile")) {
        const bool part = tagged(*object, "star-collectable") || tagged(*object, "connection_point") ||
                          tagged(*object, "connection_point_1") || tagged(*object, "connection_point_2");
        object = part ? object->parent() : nullptr;
        if (!object) return nullptr;
    }
    const auto [x, y] = cellOf(Vec2(object->transform.position()));
    tileX = x;
    tileY = y;
    return object;
}

void GameManager_RollBall::CheckClickPosition() {
    auto* input = world().service<engine::Input>();
    const auto point = input ? pointerWorld(*input) : std::nullopt;
    if (!point) return;
    engine::Collider2D* hit = require<engine::Physics2D>().overlapPoint(*point);
    // A tile under the pointer is no target, so a slide starts only when the drag hits a cell's
    // own box.
    if (!hit || !tagged(hit->gameObject(), "BoardCollider")) return;
    const Vec3 cell = hit->gameObject().transform.position();
    const auto [x, y] = cellOf(Vec2(cell));
    moveToX = x;
    moveToY = y;
    if (!targetTile || boardState != NO_MOVE) return;
    // Set even for a cell too far off to slide to, so that letting go afterwards does not turn the
    // tile.
    startSwipe = true;
    // Only a direct neighbour starts a slide: from (1, 2), cell (2, 2) is MOV_RIGHT and (1, 3) is
    // MOV_UP, while the diagonal (2, 3) leaves NO_MOVE.
    if (tileY == moveToY && (moveToX == tileX + 1 || moveToX == tileX - 1))
        boardState = tileX == moveToX + 1 ? MOV_LEFT : MOV_RIGHT;
    if (tileX == moveToX && (moveToY == tileY + 1 || moveToY == tileY - 1))
        boardState = tileY == moveToY + 1 ? MOV_DOWN : MOV_UP;
    targetPosition = Vec3(cell.x, cell.y, targetTile->transform.position().z);
}

void GameManager_RollBall::MoveTile(GameObject& tile) {
    const Vec3 at = tile.transform.position();
    // The frame that lands the tile returns below, so the move is counted on the next one, when
    // the position matches exactly.
    if (at != targetPosition) {
        const Vec3 toGoal = targetPosition - at;
        const float step = Tile::movSpeed * time().deltaTime;
        const float left = glm::length(toGoal);
        tile.transform.setPosition(left <= step ? targetPosition : at + toGoal * (step / left));
        return;
    }
    const auto [x, y] = cellOf(Vec2(at));
    // The new cell becomes the start for the next step of a drag that is still held.
    tileX = x;
    tileY = y;
    ++moves;
    FinishMove();
}

void GameManager_RollBall::FinishMove() {
    boardState = NO_MOVE;
    // While a drag is held the tile stays targeted, so one drag can slide it through several
    // cells; otherwise it is let go.
    if (!startSwipe) targetTile = nullptr;
    SoundManager::play(&SoundManager::moveTileSound);
    // The track is walked once the physics step has brought the contacts up to date with the
    // tile's new place: walked now, it would see where the tile was.
    pathCheck_ = PathCheck::Waiting;
}

// ---- Keys ----

bool GameManager_RollBall::takesKeys() const {
    // The targetTile test keeps the keys out while the pointer holds a tile that has not yet
    // moved.
    return !(ballScript && ballScript->move) && !goalAchieved && boardState == NO_MOVE && !targetTile;
}

void GameManager_RollBall::SelectNextTile() {
    const auto& all = tiles.get();
    if (!takesKeys()) return;
    if (all.empty()) return;
    std::size_t from = 0;
    // The search starts after the picked tile and wraps: with 4 tiles and index 3 picked, from is
    // 4 and the first tried is 4 % 4 = 0. It comes to the picked tile last, and if no tile
    // qualifies the choice stays as it was.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == selectedTile) from = i + 1;
    for (std::size_t n = 0; n < all.size(); ++n) {
        const auto& next = all[(from + n) % all.size()];
        const Tile* tile = tileOf(next);
        if (tile && !tile->isSolid && (!tile->isFixed || tile->isRotatable)) {
            selectedTile = next;
            return;
        }
    }
}

void GameManager_RollBall::SlideSelected(int dx, int dy) {
    const Tile* tile = tileOf(selectedTile);
    if (!tile || !takesKeys()) return;
    const Vec3 at = selectedTile->transform.position();
    const Vec2 next(at.x + static_cast<float>(dx) * tileSize.x, at.y + static_cast<float>(dy) * tileSize.y);
    engine::Collider2D* hit = require<engine::Physics2D>().overlapPoint(next);
    // Anything but a cell's own box one step over, such as a tile or the space outside the board,
    // stops the slide before any state changes.
    if (!hit || !tagged(hit->gameObject(), "BoardCollider")) return;
    const auto [x, y] = cellOf(Vec2(at));
    tileX = x;
    tileY = y;
    const Vec3 cell = hit->gameObject().transform.position();
    const auto [cx, cy] = cellOf(Vec2(cell));
    moveToX = cx;
    moveToY = cy;
    targetTile = selectedTile;
    targetPosition = Vec3(cell.x, cell.y, at.z);
    boardState = dx > 0 ? MOV_RIGHT : dx < 0 ? MOV_LEFT : dy > 0 ? MOV_UP : MOV_DOWN;
}

void GameManager_RollBall::TurnSelected() {
    const Tile* tile = tileOf(selectedTile);
    // A turn by key leaves targetTile null; boardState alone tells UpdateLevel to wait for it.
    if (tile && tile->isRotatable && takesKeys()) beginRotation(*selectedTile);
}

// ---- The track ----

void GameManager_RollBall::CheckPathCompleted() {
    if (goalAchieved || !startTile || !ballScript) return;
    GameObject* point = startTile->findChild("connection_point_1");
    auto* first = point ? point->getComponent<ConnectionPoint>() : nullptr;
    // The track leaves the start tile by its first point. With nothing there, no waypoints may
    // stay behind for the next walk.
    if (!first || !first->connectedTile) {
        ballScript->ClearWaypoints();
        return;
    }
    CheckNextPath(*startTile, *first->connectedTile);
}

// Follows the contacts from tile to tile, adding each as a waypoint, until a tile leads nowhere
// new, which completes the track, or until one is unconnected or met twice, which drops the
// waypoints.
void GameManager_RollBall::CheckNextPath(GameObject& previousTile, GameObject& currentTile) {
    GameObject* previous = &previousTile;
    GameObject* current = &currentTile;
    for (Tile* tile = current->getComponent<Tile>(); tile && tile->IsConnected();
         tile = current->getComponent<Tile>()) {
        // A chain that comes back to a tile it has walked is no track; walking on would never end.
        const auto& walked = ballScript->waypoints.get();
        if (current == startTile.get() || std::find(walked.begin(), walked.end(), current) != walked.end())
            break;
        GameObject* a = touchedBy(tile->connectionPoint1);
        // Start and goal tiles have just the first point read, so at the goal a is the tile walked
        // from, next stays null and the track ends.
        GameObject* b = tile->isStartTile || tile->isGoalTile ? nullptr : touchedBy(tile->connectionPoint2);
        GameObject* next = a != previous ? a : nullptr;
        // On a tile between, the point that does not touch the previous tile leads on: coming from
        // S, with point 1 on S and point 2 on B, next is B. If both lead elsewhere, the second
        // wins.
        if (b && b != previous) next = b;
        ballScript->AddWaypoint(*current);
        if (!next) {
            if (ballScript->move) return;
            ballScript->move = true;
            // A pointer still held on the tile could otherwise go on dragging it out of the
            // finished track.
            targetTile = nullptr;
            SoundManager::play(&SoundManager::pathCompletedSound);
            return;
        }
        previous = current;
        current = next;
    }
    // The walk compares tiles with this list to find loops, so leftovers would stop the next one
    // at a tile it had not yet reached.
    ballScript->ClearWaypoints();
}

// ---- Level end ----

void GameManager_RollBall::FinishLevel() {
    recordFinishedLevel(storeOf(*this), levelMode, currentPack, currentLevel, stars, currentMode_maxLevels,
                        currentMode_maxPacks);
}

void GameManager_RollBall::ShowLevelCompletedDialog(int earned) {
    // The ball asks again each frame after its delay; while the dialog is up, this leaves it as it
    // is.
    if (!levelCompletedDialog || levelCompletedDialog->activeSelf()) return;
    stretchOverParent(*levelCompletedDialog);
    levelCompletedDialog->setActive(true);
    if (auto* dialog = levelCompletedDialog->getComponent<LevelCompletedDialog>()) {
        dialog->ShowMoves(moves, fewestMoves);
        dialog->ShowStars(earned);
    }
}

// ---- Buttons ----

void GameManager_RollBall::SetHintCountText() {
    GameObject* button = world().find("Hint-Button");
    GameObject* label = button ? button->findChild("Text") : nullptr;
    if (auto* text = label ? label->getComponent<engine::Text>() : nullptr)
        text->text = "Hint (" + std::to_string(hintCount) + ")";
}

void GameManager_RollBall::PlayNextLevel() {
    auto& store = storeOf(*this);
    // With 10 levels the last step goes from currentLevel 9 to 10; from 10 nothing is reloaded.
    const bool advance = currentLevel + 1 <= currentMode_maxLevels;
    int level = 0;
    // The step and the wrap past the last level object are one write of "level".
    store.transaction([&] {
        // A stored 8 becomes 9 and then wraps to 0. level keeps what addInt returned before the
        // wrap, and the analytics event sends that.
        if (advance) level = addInt(store, keys::Level, 1);
        if (store.getInt(keys::Level) > lastLevelObject) store.setInt(keys::Level, 0);
    });
    if (!advance) return;
    currentLevel += 1;
    // The reload takes effect at the end of the frame, so the new scene sees the wrapped counter.
    RestartLevel();
    sendAnalyticsEvent(world(), "MS_PuzzleTrain_L " + std::to_string(level));
}

void GameManager_RollBall::PlayNextLevelW() {
    // The W forms act on the live controller whichever copy they are called on.
    if (auto* game = live()) game->PlayNextLevel();
}

void GameManager_RollBall::RestartLevel() {
    auto& manager = require<engine::SceneManager>();
    // Loading the active scene again wakes a new copy of the controller, whose showLevelObject
    // then picks the object from the stored level.
    manager.loadScene(manager.activeScene());
}

void GameManager_RollBall::RestartLevelW() {
    if (auto* game = live()) game->RestartLevel();
}

void GameManager_RollBall::loadScene(const std::string& name) {
    require<engine::SceneManager>().loadScene(name);
}

void GameManager_RollBall::LoadSelectLevelScene() {
    loadScene(scenes::SelectLevel);
}

void GameManager_RollBall::LoadSelectLevelPackScene() {
    loadScene(scenes::SelectPackScene);
}

void GameManager_RollBall::LoadStandartModePacks() {
    levelMode = STANDART_MODE;
    currentMode_maxPacks = StandartMode_maxPacks;
    currentMode_maxLevels = 10;
    loadScene(scenes::SelectPackScene);
}

void GameManager_RollBall::LoadRotationModePacks() {
    levelMode = ROTATION_MODE;
    currentMode_maxPacks = RotationMode_maxPacks;
    currentMode_maxLevels = RotationMode_maxLevels;
    loadScene(scenes::SelectPackScene);
}

void GameManager_RollBall::LoadHomeScene() {
    MainMenuHandler::GoToModeSelection = true;
    loadScene(scenes::MainMenu);
}

void GameManager_RollBall::back() {
    storeOf(*this).setInt(keys::ModeSelection, 1);
    loadScene(scenes::MainMenu);
}

void GameManager_RollBall::showDialog(const std::string& dialogName, const std::string& text) {
    GameManager_RollBall* game = live();
    if (!game || !game->genericDialog) return;
    if (auto* dialog = game->genericDialog->getComponent<GenericDialog>())
        dialog->SetActiveDialog(dialogName, text);
    game->genericDialog->setActive(true);
}

void GameManager_RollBall::ExitDialog() {
    showDialog("ExitDialog");
}
void GameManager_RollBall::ShowExitDialog() {
    if (auto* game = live()) game->ExitDialog();
}
void GameManager_RollBall::EarnHintsDialog() {
    showDialog("EarnHintsDialog");
}
void GameManager_RollBall::ShowEarnHintsDialog() {
    if (auto* game = live()) game->EarnHintsDialog();
}
void GameManager_RollBall::ShowRewardLimitDialog() {
    showDialog("RewardLimitMetDialog");
}
void GameManager_RollBall::ShowVideoUnavailableDialog() {
    showDialog("VideoUnavailableDialog");
}

void GameManager_RollBall::PlayRewardedVideo() {
    const auto* platform = world().service<engine::Platform>();
    // A missing platform service counts as being offline.
    const bool online = platform && platform->reachability() != engine::NetworkReachability::NotReachable;
    if (!online) return showDialog("InternetErrorDialog");
    if (GameManager_RollBall* game = live(); game && game->genericDialog)
        game->genericDialog->setActive(false);
}

void GameManager_RollBall::ShowRewardedVideo() {
    if (auto* game = live()) game->PlayRewardedVideo();
}

void GameManager_RollBall::ShowCongratsDialog(int hints) {
    showDialog("HintsInfoDialog", "You got " + std::to_string(hints) + " hints");
}

void GameManager_RollBall::CancelDialog() {
    if (GameManager_RollBall* game = live(); game && game->genericDialog)
        game->genericDialog->setActive(false);
}

void GameManager_RollBall::Exit() {
    require<engine::Platform>().quit();
}

void GameManager_RollBall::RateUs() {
    require<engine::Platform>().openRatePage();
}

void GameManager_RollBall::ShareLink() {
    auto& platform = require<engine::Platform>();
    platform.share("New Android Game", "I play this new cool puzzle game - " + platform.storePageAddress());
}

void GameManager_RollBall::ShareIt() {
    if (auto* game = live()) game->ShareLink();
}

void GameManager_RollBall::ShowPrivacyPolicy() {
    require<engine::Platform>().openPrivacyPolicy();
}

TRACKSIDE_COMPONENT(GameManager_RollBall) {
    t.field("levelText", &GameManager_RollBall::levelText);
    t.field("levels", &GameManager_RollBall::levels);
    t.field("levelHelp", &GameManager_RollBall::levelHelp);
    t.field("genericDialogprefab", &GameManager_RollBall::genericDialogprefab);
    t.field("levelCompletedDialog_prefab", &GameManager_RollBall::levelCompletedDialog_prefab);
    t.field("ballPrefab", &GameManager_RollBall::ballPrefab);
    // ControllerLink finds these operations by name and passes no arguments, so a renamed one is
    // no longer found by buttons whose data names it.
    t.op("PlayNextLevel", &GameManager_RollBall::PlayNextLevel);
    t.op("PlayNextLevelW", &GameManager_RollBall::PlayNextLevelW);
    t.op("RestartLevel", &GameManager_RollBall::RestartLevel);
    t.op("RestartLevelW", &GameManager_RollBall::RestartLevelW);
    t.op("LoadSelectLevelScene", &GameManager_RollBall::LoadSelectLevelScene);
    t.op("LoadSelectLevelPackScene", &GameManager_RollBall::LoadSelectLevelPackScene);
    t.op("LoadStandartModePacks", &GameManager_RollBall::LoadStandartModePacks);
    t.op("LoadRotationModePacks", &GameManager_RollBall::LoadRotationModePacks);
    t.op("LoadHomeScene", &GameManager_RollBall::LoadHomeScene);
    t.op("back", &GameManager_RollBall::back);
    t.op("ExitDialog", &GameManager_RollBall::ExitDialog);
    t.op("ShowExitDialog", &GameManager_RollBall::ShowExitDialog);
    t.op("EarnHintsDialog", &GameManager_RollBall::EarnHintsDialog);
    t.op("ShowEarnHintsDialog", &GameManager_RollBall::ShowEarnHintsDialog);
    t.op("ShowRewardLimitDialog", &GameManager_RollBall::ShowRewardLimitDialog);
    t.op("ShowVideoUnavailableDialog", &GameManager_RollBall::ShowVideoUnavailableDialog);
    t.op("PlayRewardedVideo", &GameManager_RollBall::PlayRewardedVideo);
    t.op("ShowRewardedVideo", &GameManager_RollBall::ShowRewardedVideo);
    t.op("ShowCongratsDialog", &GameManager_RollBall::ShowCongratsDialog);
    t.op("CancelDialog", &GameManager_RollBall::CancelDialog);
    t.op("Exit", &GameManager_RollBall::Exit);
    t.op("RateUs", &GameManager_RollBall::RateUs);
    t.op("ShareLink", &GameManager_RollBall::ShareLink);
    t.op("ShareIt", &GameManager_RollBall::ShareIt);
    t.op("ShowPrivacyPolicy", &GameManager_RollBall::ShowPrivacyPolicy);
    t.rule([](const GameManager_RollBall& g, engine::RuleReport& r) {
        // The limit follows lastLevelObject, but the message spells out 9 and 0..8, so they change
        // together.
        if (g.levels.size() > static_cast<std::size_t>(lastLevelObject) + 1)
            r.fail("levels", "holds at most 9 level objects, one per stored \"level\" 0..8");
        for (const auto& level : g.levels)
            if (!level) r.fail("levels", "every entry must name a level object");
        if (g.levelHelp.size() > 3) r.fail("levelHelp", "holds at most the help of level objects 0..2");
        if (!g.ballPrefab) r.fail("ballPrefab", "must name the ball template");
        if (!g.levelCompletedDialog_prefab)
            r.fail("levelCompletedDialog_prefab", "must name the result dialog template");
        if (!g.genericDialogprefab) r.fail("genericDialogprefab", "must name the generic dialog template");
    });
}

}  // namespace game
