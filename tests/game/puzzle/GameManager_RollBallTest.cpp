/*
 * Plays the rolling-ball puzzle by pointer and keys on small boards drawn as text, and checks
 * tiles, track, ball, stars, dialogs, hints and sound. A test builds a scene, usually waits for
 * the tiles to settle, sends input and steps frames of a sixtieth of a second, since slides, turns
 * and dialogs take time. Cells are given as column and row, with row 0 at the top. Sound, hint
 * count and current level are static in the game class, so they outlive a scene, and tests that
 * depend on a particular value set it themselves.
 */
#include "game/puzzle/GameManager_RollBall.h"

#include <gtest/gtest.h>

#include "PuzzleScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/Ball.h"
#include "game/puzzle/ConnectionPoint.h"
#include "game/puzzle/Hint.h"
#include "game/puzzle/LevelCompletedDialog.h"
#include "game/puzzle/SoundButton.h"
#include "game/puzzle/SoundManager.h"

namespace {

using puzzletest::PuzzleScene;

// Presses on one cell, slides over the given cells, waiting `hold` frames on each, and lets go.
void drag(PuzzleScene& s, std::vector<std::pair<int, int>> cells, int hold = 8) {
    // The press gets a frame of its own, so the board sees it on the first cell before the pointer
    // moves on.
    s.input().pressPointer(s.screenOf(cells.front().first, cells.front().second));
    s.frames(1);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        s.input().movePointer(s.screenOf(cells[i].first, cells[i].second));
        // The default of 8 frames, 0.13 s, lets a slide of one cell end before the pointer reaches
        // the next cell.
        s.frames(hold);
    }
    s.input().releasePointer();
    s.frames(2);
}

// Angles are in degrees. The tests compare them by plain subtraction, with no wrapping at 360.
float zAngle(const engine::GameObject& tile) {
    return tile.transform.localEulerAngles().z;
}

TEST(PuzzleBoard, AFourByFourBoardMakesSixteenTriggerCellsAtDepthOne) {
    PuzzleScene s({"S...", "....", "....", "...G"});
    ASSERT_TRUE(s.game().board);
    int cells = 0;
    for (const auto& child : s.game().board->children()) {
        auto* box = child->getComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(child->tag, "BoardCollider");
        EXPECT_TRUE(box->isTrigger);
        // Cells are 1 apart and the boxes 0.9 wide, which leaves a gap of 0.1 so that neighbouring
        // cells do not overlap.
        EXPECT_NEAR(box->size.x, 0.9f, 1e-5f);
        EXPECT_NEAR(box->size.y, 0.9f, 1e-5f);
        EXPECT_FLOAT_EQ(child->transform.position().z, 1);
        ++cells;
    }
    EXPECT_EQ(cells, 16);
    EXPECT_EQ(s.game().tileSize, engine::Vec2(1, 1));
}

TEST(PuzzleBoard, ADragAcrossTwoFreeCellsMovesTheTileTwiceOneCellAtATime) {
    PuzzleScene s({"S-..", "...G"});
    s.waitForTiles();
    engine::GameObject* tile = s.tileAt(1, 0);
    ASSERT_NE(tile, nullptr);
    drag(s, {{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(s.tileAt(3, 0), tile);
    // From column 1 to 2 and from 2 to 3 are counted as two moves, although the pointer was never
    // lifted.
    EXPECT_EQ(s.game().moves, 2);
    EXPECT_FALSE(s.game().targetTile) << "letting go after the move clears the handled tile";
}

TEST(PuzzleBoard, ATapTurnsARotatableTileMinusNinetyDegreesInATenthOfASecond) {
    // A `t` before a tile makes it turnable and an `f` fixes it. The letter takes no cell of its
    // own, so the straight is in column 1.
    PuzzleScene s({"St|.", "...G"});
    s.waitForTiles();
    engine::GameObject* tile = s.tileAt(1, 0);
    const float before = zAngle(*tile);
    s.input().pressPointer(s.screenOf(1, 0));
    s.frames(1);
    s.input().releasePointer();
    s.frames(3);  // 0.05 s into the turn
    // Halfway through the turn the angle should have changed by about 45 degrees. The limits of 30
    // and 80 show that the turn is gradual without tying the test to exact frames.
    EXPECT_LT(zAngle(*tile), before - 30);
    EXPECT_GT(zAngle(*tile), before - 80);
    // That makes 7 frames, 0.117 s, just past the end of the turn. The board must then be ready
    // for the next move.
    s.frames(4);
    EXPECT_NEAR(zAngle(*tile), before - 90, 1e-3f);
    EXPECT_EQ(s.game().boardState, game::GameManager_RollBall::NO_MOVE);
}

TEST(PuzzleBoard, ATapThatCrossedAFreeCellDoesNotTurnTheTile) {
    // The free cell two along is not beside the tile: no slide, but the gesture was a swipe.
    PuzzleScene s({"t-#.", "S.G"});
    s.waitForTiles();
    engine::GameObject* tile = s.tileAt(0, 0);
    const float before = zAngle(*tile);
    // The pointer is let go on the cell where it was pressed, so the end points alone would pass
    // for a tap. Only the free cell crossed on the way tells the two apart.
    drag(s, {{0, 0}, {2, 0}, {0, 0}});
    s.frames(10);
    EXPECT_NEAR(zAngle(*tile), before, 1e-3f);
    EXPECT_EQ(s.tileAt(0, 0), tile);
}

TEST(PuzzleBoard, AFixedTileRefusesToSlide) {
    PuzzleScene s({"Sf-.", "...G"});
    s.waitForTiles();
    engine::GameObject* tile = s.tileAt(1, 0);
    // The cell to the right is free, so nothing but the tile's fixed mark can stop this slide.
    drag(s, {{1, 0}, {2, 0}});
    EXPECT_EQ(s.tileAt(1, 0), tile);
    EXPECT_EQ(s.game().moves, 0);
}

TEST(PuzzleTrack, AStartTouchingNothingLeavesTheWaypointsEmpty) {
    // The empty cell beside the start breaks the chain at its first step, even though a tile does
    // stand next to the goal.
    PuzzleScene s({"S.-G"});
    s.waitForTiles();
    s.frames(5);
    s.game().CheckPathCompleted();
    EXPECT_TRUE(s.game().ballScript->waypoints->empty());
    EXPECT_FALSE(s.game().ballScript->move);
}

TEST(PuzzleTrack, CompletingTheTrackSendsTheBallOnceAndCollectsTheStarsOnIt) {
    PuzzleScene s({"S.G", ".-*."});
    s.waitForTiles();
    // The straight moves up into the gap between start and goal, which completes the track. The
    // `*` after it puts a star on that tile, so the star travels with it.
    drag(s, {{1, 1}, {1, 0}});
    s.frames(3);
    auto& ball = *s.game().ballScript;
    EXPECT_TRUE(ball.move);
    // Three cells make up the track but there are two waypoints, the last of them the goal.
    ASSERT_EQ(ball.waypoints->size(), 2u);
    EXPECT_EQ(ball.waypoints.get()[1], s.game().goalTile);
    EXPECT_FALSE(s.game().targetTile);
    // The path sound plays once: a second start would have set it back to its beginning.
    const engine::AudioSource& pathSound = *game::SoundManager::instance->pathCompletedSound;
    EXPECT_TRUE(pathSound.isPlaying());
    s.frames(15);
    EXPECT_GT(pathSound.playbackTime(), 0.2);
    // 2 units at 2 units a second, then the arrival.
    s.frames(55);
    EXPECT_TRUE(s.game().goalAchieved);
    EXPECT_EQ(s.game().stars, 1);
    EXPECT_EQ(s.store.getInt("LP0_level-0stars"), 1);
    EXPECT_EQ(s.store.getInt("LP0_level-1"), 1);
}

TEST(PuzzleTrack, AChainThatComesBackToATileItWalkedEndsAsNotComplete) {
    // Contacts the board cannot make by itself: start -> A -> B -> C -> A again.
    PuzzleScene s({"S---", "...G"});
    s.waitForTiles();
    engine::GameObject* a = s.tileAt(1, 0);
    engine::GameObject* b = s.tileAt(2, 0);
    engine::GameObject* c = s.tileAt(3, 0);
    // Sets one direction of a contact: the tile its point touches and the matching flag on the
    // tile. A contact in both directions therefore takes two calls.
    auto link = [](engine::GameObject* tile, const char* point, engine::GameObject* to) {
        tile->findChild(point)->getComponent<game::ConnectionPoint>()->connectedTile = to;
        auto* t = tile->getComponent<game::Tile>();
        (std::string(point) == "connection_point_1" ? t->p1Connected : t->p2Connected) = true;
    };
    link(s.game().startTile.get(), "connection_point_1", a);
    link(a, "connection_point_1", s.game().startTile.get());
    link(a, "connection_point_2", b);
    link(b, "connection_point_1", a);
    link(b, "connection_point_2", c);
    link(c, "connection_point_1", b);
    // C leads back to A, but both of A's points are already in use, for the start and for B. A
    // walk that did not remember its tiles would go round A, B and C for ever and
    // `CheckPathCompleted` would not return.
    link(c, "connection_point_2", a);
    s.game().CheckPathCompleted();
    EXPECT_TRUE(s.game().ballScript->waypoints->empty());
    EXPECT_FALSE(s.game().ballScript->move);
}

TEST(PuzzleBall, StarsTouchedAfterTheGoalAreNotCounted) {
    PuzzleScene s({"S.G", ".-*."});
    s.waitForTiles();
    engine::GameObject* star = s.tileAt(1, 1)->findChild("star");
    ASSERT_NE(star, nullptr);
    // The goal flag is set by hand and the contact is sent directly, so no ball has to roll. The
    // star staying active shows that it was not taken.
    s.game().goalAchieved = true;
    s.game().ballScript->onTriggerEnter2D(*star->getComponent<engine::Collider2D>());
    EXPECT_EQ(s.game().stars, 0);
    EXPECT_TRUE(star->activeSelf());
}

TEST(PuzzleBall, TheResultDialogShowsOnceOnePointTwoSecondsAfterArrival) {
    PuzzleScene s({"S.G", ".-*."});
    s.waitForTiles();
    drag(s, {{1, 1}, {1, 0}});
    // The ball needs about a second for this track; the limit of 300 frames only keeps a failure
    // from hanging the test.
    int frame = 0;
    while (!s.game().goalAchieved && frame++ < 300) s.frames(1);
    ASSERT_TRUE(s.game().goalAchieved);
    // The two checks lie on either side of the 1.2 s delay: 68 frames are 1.13 s and 76 are 1.27
    // s.
    s.frames(68);  // 1.13 s
    EXPECT_FALSE(s.game().levelCompletedDialog->activeSelf());
    s.frames(8);  // 1.27 s
    EXPECT_TRUE(s.game().levelCompletedDialog->activeSelf());
    ASSERT_NE(s.game().levelCompletedDialog->parent(), nullptr);
    EXPECT_EQ(s.game().levelCompletedDialog->parent()->name, "Canvas") << "drawn with the scene's UI";
    // Shown once: closing it by hand does not bring it back.
    s.game().levelCompletedDialog->setActive(false);
    s.game().ShowLevelCompletedDialog(1);
    EXPECT_TRUE(s.game().levelCompletedDialog->activeSelf());
}

TEST(PuzzleResult, ThreeStarsLightAtZeroHalfAndOneSecond) {
    PuzzleScene s({"S.G", ".-*."});
    s.game().levelCompletedDialog->setActive(true);
    auto* dialog = s.game().levelCompletedDialog->getComponent<game::LevelCompletedDialog>();
    auto lit = [&] {
        int n = 0;
        // A star counts as lit when its image shows the sprite named `star`.
        for (const auto& star : dialog->stars) n += star->getComponent<engine::Image>()->sprite == "star";
        return n;
    };
    dialog->ShowStars(3);
    // No frame has passed yet, so the first star must be lit by the call itself.
    EXPECT_EQ(lit(), 1);
    s.frames(29);  // 0.48 s
    EXPECT_EQ(lit(), 1);
    s.frames(2);
    EXPECT_EQ(lit(), 2);
    s.frames(29);  // 1.0 s
    // The third star is still dark after 60 frames and lit after 62, as the second is dark after
    // 29 and lit after 31. Each step is thus pinned to a span of two frames.
    EXPECT_EQ(lit(), 2);
    s.frames(2);
    EXPECT_EQ(lit(), 3);
}

TEST(PuzzleHint, FiveMarkersAreAllShownHalfASecondAfterThePressAndATouchHidesThem) {
    // The second argument is the number of hint markers the scene gets.
    PuzzleScene s({"S.G", ".-*."}, 5);
    s.frames(1);
    auto* hint = s.world.findObjectOfType<game::Hint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->numHints, 5);
    auto shown = [&] {
        int n = 0;
        for (const auto& marker : hint->gameObject().children())
            n += marker->getComponent<engine::SpriteRenderer>()->color.a > 0.6f;
        return n;
    };
    hint->ShowHint();
    // A first run starts with ten hints, and showing one takes it from the stored count at once.
    EXPECT_EQ(s.store.getInt("Hints"), 9);
    s.frames(27);  // 0.45 s
    EXPECT_LT(shown(), 5);
    // A wait of 0.1 s is 6 frames; with one more for the frame after, five markers take 5 * 7 = 35
    // frames, inside the 36 that have run by now.
    s.frames(9);  // 0.6 s: each marker waits a little over its 0.1 s for the frame after
    EXPECT_EQ(shown(), 5);
    s.input().pressPointer(engine::Vec2(10, 10));
    s.frames(1);
    EXPECT_EQ(shown(), 0);
}

TEST(PuzzleController, AFirstRunStoresTenHintsAndSoundOn) {
    PuzzleScene s({"S.G"});
    s.frames(1);
    // The scene's first frame has written the defaults, both to the store and to the static count
    // that the game reads.
    EXPECT_EQ(s.store.getInt("Hints"), 10);
    EXPECT_EQ(s.store.getInt("SoundSettings"), 1);
    EXPECT_EQ(game::GameManager_RollBall::hintCount, 10);
}

TEST(PuzzleController, NextAfterLevelObjectEightShowsLevelObjectZeroAndLogsNine) {
    PuzzleScene s({"S.G"});
    s.frames(1);
    // Two separate numbers are at work. The stored level object goes from 8 round to 0, while
    // `currentLevel` simply counts on from 1 to 2, within the mode's ten levels.
    s.store.setInt("level", 8);
    game::GameManager_RollBall::currentLevel = 1;
    game::GameManager_RollBall::currentMode_maxLevels = 10;
    s.game().PlayNextLevel();
    EXPECT_EQ(s.store.getInt("level"), 0);
    EXPECT_EQ(game::GameManager_RollBall::currentLevel, 2);
    EXPECT_TRUE(s.world.log().contains("Analytics: MS_PuzzleTrain_L 9"));
    s.frames(1);
    EXPECT_TRUE(s.world.find("Level0")) << "the reloaded scene shows level object 0";
}

}  // namespace

namespace {

// Press and release each get a frame, so that the same key used twice in a row is seen as two
// presses.
void key(PuzzleScene& s, engine::Key k) {
    s.input().pressKey(k);
    s.frames(1);
    s.input().releaseKey(k);
    s.frames(1);
}

TEST(PuzzleKeys, ReturnPicksATileTheArrowsSlideItAndSpaceTurnsIt) {
    PuzzleScene s({"St|.", "...G"});
    s.waitForTiles();
    engine::GameObject* tile = s.tileAt(1, 0);
    key(s, engine::Key::Return);
    ASSERT_EQ(s.game().selectedTile, tile) << "the start is fixed and does not turn: the straight is picked";
    const float before = zAngle(*tile);
    key(s, engine::Key::Space);
    // Eight frames are 0.13 s, enough for the turn of 0.1 s to finish before the next key.
    s.frames(8);
    EXPECT_NEAR(zAngle(*tile), before - 90, 1e-3f);
    key(s, engine::Key::RightArrow);
    s.frames(8);
    EXPECT_EQ(s.tileAt(2, 0), tile);
    // The tile is in row 0, the top row, so there is no cell above it.
    key(s, engine::Key::UpArrow);  // off the board: nothing
    s.frames(8);
    EXPECT_EQ(s.tileAt(2, 0), tile);
    // The turn and the slide count as one move each; the arrow that led off the board counts for
    // nothing.
    EXPECT_EQ(s.game().moves, 2);
}

// The arrows are the board's: they never move the menus' keyboard focus onto a button, so Return
// after them picks a tile and presses no button (the hint button would take a hint).
TEST(PuzzleKeys, TheArrowsAndReturnStayTheBoardsBesideTheButtons) {
    PuzzleScene s({"S-.", "..G"});
    s.waitForTiles();
    const int hints = game::GameManager_RollBall::hintCount;
    // No tile is picked yet, so this arrow has nothing to slide. It must not hand the focus to a
    // button either, or the Return that follows would press it.
    key(s, engine::Key::RightArrow);
    key(s, engine::Key::Return);
    EXPECT_EQ(s.world.service<engine::UiInput>()->focus().focused(), nullptr);
    EXPECT_EQ(game::GameManager_RollBall::hintCount, hints);
    EXPECT_EQ(s.game().selectedTile, s.tileAt(1, 0));
}

// While a dialog holds the input, neither a key nor a drag moves a tile behind it.
TEST(PuzzleKeys, ADialogUpStopsTheBoardsKeysAndDrags) {
    PuzzleScene s({"S-.", "..G"});
    s.waitForTiles();
    engine::GameObject* tile = s.tileAt(1, 0);
    key(s, engine::Key::Return);
    // The tile is picked and the cell to its right is free before the dialog opens. Without the
    // dialog, both the arrow and the drag would move it.
    ASSERT_EQ(s.game().selectedTile, tile);
    s.game().ShowEarnHintsDialog();
    s.frames(1);
    key(s, engine::Key::RightArrow);
    drag(s, {{1, 0}, {2, 0}});
    s.frames(8);
    EXPECT_EQ(s.tileAt(1, 0), tile);
    EXPECT_EQ(s.game().moves, 0);
}

}  // namespace

namespace {

TEST(PuzzleSound, TheSoundButtonStoresItsSwitchAndSaysIt) {
    PuzzleScene s({"S.G"});
    auto& button = s.world.create("SoundButton");
    auto& image = button.addComponent<engine::Image>();
    auto& text = s.world.create("Text", &button).addComponent<engine::Text>();
    auto& sound = button.addComponent<game::SoundButton>();
    sound.soundButtonEnabled = "sound-on";
    sound.soundButtonDisabled = "sound-off";
    // The first frame starts the button, which then shows the current setting before anyone has
    // pressed it.
    s.frames(1);
    EXPECT_EQ(image.sprite, "sound-on");
    sound.ToggleSoundButton();
    // One press has to change four things together: the stored setting, the static switch, the
    // picture and the label.
    EXPECT_EQ(s.store.getInt("SoundSettings"), 0);
    EXPECT_FALSE(game::GameManager_RollBall::soundEnabled);
    EXPECT_EQ(image.sprite, "sound-off");
    EXPECT_EQ(text.text, "SOUND OFF");
    sound.ToggleSoundButton();
    EXPECT_EQ(s.store.getInt("SoundSettings"), 1);
    EXPECT_EQ(text.text, "SOUND ON");
}

}  // namespace

namespace {

TEST(PuzzleSound, WithSoundOffNoPuzzleSoundPlays) {
    PuzzleScene s({"S.G", ".-*."});
    s.waitForTiles();
    game::GameManager_RollBall::soundEnabled = false;
    // This drag slides a tile and completes the track, so it would give both the slide sound and
    // the path sound if sound were on.
    drag(s, {{1, 1}, {1, 0}});
    auto* sounds = game::SoundManager::instance.get();
    ASSERT_NE(sounds, nullptr);
    EXPECT_FALSE(sounds->moveTileSound->isPlaying());
    EXPECT_FALSE(sounds->pathCompletedSound->isPlaying());
    // The switch is static and would stay off for later tests in the same run.
    game::GameManager_RollBall::soundEnabled = true;
    // The ball has set off: no slide starts while it travels.
    ASSERT_TRUE(s.game().ballScript->move);
    engine::GameObject* placed = s.tileAt(1, 0);
    // The cell below is free again since the tile left it, so the travelling ball is the only
    // reason for the tile to stay.
    drag(s, {{1, 0}, {1, 1}});
    EXPECT_EQ(s.tileAt(1, 0), placed);
}

}  // namespace
