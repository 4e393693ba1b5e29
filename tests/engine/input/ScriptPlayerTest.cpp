/*
 * Runs parsed input scripts through a ScriptPlayer and checks the input they cause, frame by
 * frame. Installing a player makes an Input service available in the world, which the tests then
 * read or listen to. Steps that name objects are covered twice: validate reports missing ones
 * ahead of time, and playback skips those that have vanished. The recorder tests close the circle
 * by writing a session to a file, replaying it in a new world and comparing what was applied.
 */
#include "engine/input/ScriptPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScreenLocator.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

// The name "s.txt" is what later messages carry as their source, as in "s.txt:2: ...". A parse
// error fails the test but does not stop it.
InputScript scriptOf(const std::string& text) {
    ParsedScript parsed = InputScript::parse(text, "s.txt");
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.errors[0].text());
    return std::move(parsed.script);
}

// Puts every object on screen at its x and y position.
class PositionLocator final : public ScreenLocator {
public:
    // Drops z, so an object at (300, 120, 0) shows at the screen point (300, 120).
    std::optional<Vec2> screenPointOf(const GameObject& object) const override {
        return Vec2(object.transform.position());
    }
};

// What Input applied, frame by frame: the same list means the same session.
using Applied = std::vector<std::string>;
// The listener keeps a reference to out, so out must outlive the stepping of that world.
void listen(Input& input, Applied& out) {
    input.addListener([&out](std::int64_t frame, const InputEvent& e) {
        out.push_back(InputScript::formatLine(frame, e));
    });
}

// A tap is a press in its own frame and a release in the next: down in frame 3, up in frame 4.
TEST(ScriptPlayer, StepsTakeEffectInTheirFrames) {
    World world;
    ScriptPlayer::install(world, scriptOf("@f3 tap 40 50\n@f6 key down Space"));
    Input& input = *world.service<Input>();
    std::vector<std::int64_t> downs;
    for (int frame = 1; frame <= 8; ++frame) {
        stepFrames(world, 1);
        if (input.pointerDown()) downs.push_back(frame);
        if (frame == 4) {
            EXPECT_TRUE(input.pointerUp());
        }
        if (frame == 6) {
            EXPECT_TRUE(input.keyDown(Key::Space));
        }
    }
    EXPECT_EQ(downs, std::vector<std::int64_t>{3});
    EXPECT_EQ(input.pointerPosition(), Vec2(40, 50));
    EXPECT_TRUE(world.service<ScriptPlayer>()->finished());
}

TEST(ScriptPlayer, ValidationRejectsObjectsMissingFromTheSceneWithTheirLines) {
    World world;
    GameObject& canvas = world.create("Canvas");
    canvas.addChild("Play").setActive(false);  // inactive objects can still be named
    const ScriptPlayer player(world, scriptOf("@f1 tap-object Canvas/Play\n"
                                              "@f2 tap-object Canvas/Stop\n"
                                              "scene Shop\n"
                                              "@f3 tap-object Shelf/Buy\n"
                                              "scene Menu\n"
                                              "@f4 press-object \"Canvas/Play/Label\"\n"));
    const auto errors = player.validate(world, "Menu");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text(), "s.txt:2: there is no object \"Canvas/Stop\" in scene \"Menu\"");
    EXPECT_EQ(errors[1].text(), "s.txt:6: there is no object \"Canvas/Play/Label\" in scene \"Menu\"");
    // The Shop step is checked when that scene is the one loaded.
    const auto shop = player.validate(world, "Shop");
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[1].line, 4);
}

TEST(ScriptPlayer, ObjectStepsPressWhereTheObjectShowsAndSkipObjectsGoneSince) {
    World world;
    PositionLocator locator;
    // Object steps need a ScreenLocator to turn an object into a point, so it is registered before
    // any frame runs.
    world.setService<ScreenLocator>(&locator);
    GameObject& lever = world.create("Lever");
    lever.transform.localPosition = {300, 120, 0};
    GameObject& gone = world.create("Gone");
    ScriptPlayer::install(world, scriptOf("@f1 press-object Lever\n@f3 release\n@f4 tap-object Gone"));
    Input& input = *world.service<Input>();
    stepFrames(world, 1);
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), Vec2(300, 120));
    world.destroy(gone);
    // Covers frames 2 to 5: the release in frame 3, then the tap in frame 4, whose object was
    // destroyed after frame 1.
    stepFrames(world, 4);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(world.log().contains("s.txt:3: \"Gone\" does not exist; step skipped"));
}

TEST(InputRecorder, ARecordingReplaysTheSameAppliedInput) {
    testsupport::ScratchDirectory dir;
    const std::string script =
        "@f2 tap 10 20\n@f2 touch begin 5 70 80\n@f3 touch move 5 75 85\n@f3 touch end 5\n"
        "@f4 key press A\n@f6 drag 0 0 9 9 frames=2\n@f7 mouse down 2\n@f9 scroll 0 1\n";
    // Both lists live outside the two worlds, so they can be compared once those are gone.
    Applied recorded, replayed;
    {
        World world;
        std::string error;
        ASSERT_NE(InputRecorder::install(world, dir / "rec.txt", error), nullptr) << error;
        ScriptPlayer::install(world, scriptOf(script));
        listen(*world.service<Input>(), recorded);
        // The last step is at frame 9; the extra frames leave room for releases that come later
        // than their step.
        stepFrames(world, 12);
    }
    ParsedScript recording = InputScript::load(dir / "rec.txt");
    ASSERT_TRUE(recording.ok()) << recording.errors[0].text();
    {
        World world;
        ScriptPlayer::install(world, std::move(recording.script));
        listen(*world.service<Input>(), replayed);
        stepFrames(world, 12);
    }
    // Two empty lists would also be equal, so this makes sure that something was really recorded.
    EXPECT_GT(recorded.size(), 10u);
    EXPECT_EQ(replayed, recorded);
}

// On failure install returns null and puts the reason, with the full path, in error.
TEST(InputRecorder, AnUnwritableFileIsRefusedWithTheReason) {
    testsupport::ScratchDirectory dir;
    World world;
    std::string error;
    EXPECT_EQ(InputRecorder::install(world, dir / "no/such/folder/rec.txt", error), nullptr);
    EXPECT_EQ(error, "cannot write the recording \"" + (dir / "no/such/folder/rec.txt").string() + "\"");
}

}  // namespace
