/*
 * Exercises the input script format in both directions. parse() turns text into steps, each an
 * input event with its frame, scene and object path, or into errors carrying a line and a reason;
 * formatLine() writes one event as a line that parse() must read back unchanged. load() adds the
 * checks on the file itself. The limits on frames, drag length, coordinates, event count and file
 * size are tested at or just past their edges.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScratchDirectory.h"

using namespace engine;

namespace {

// One faulty script and the single error it must give. Lines count from 1, and the reason is
// compared word for word, so rewording a parser message means changing it here too.
struct BadScript {
    const char* text;
    int line;
    const char* reason;
};

class ScriptParseErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptParseErrors, NameTheLineAndTheReason) {
    const BadScript& c = GetParam();
    const ParsedScript parsed = InputScript::parse(c.text, "play.txt");
    // Exactly one error: a faulty line must not set off further complaints, and the size has to be
    // known before errors[0] is read.
    ASSERT_EQ(parsed.errors.size(), 1u) << c.text;
    EXPECT_EQ(parsed.errors[0].line, c.line);
    EXPECT_EQ(parsed.errors[0].reason, c.reason);
    EXPECT_EQ(parsed.errors[0].text(), "play.txt:" + std::to_string(c.line) + ": " + c.reason);
}

// Besides wrong syntax, the table holds numbers that would break later arithmetic.
// 9223372036854775807 is the largest signed 64-bit value, so adding a frame for the release would
// overflow, and 99999999999999999999 does not fit in 64 bits at all, yet must be quoted as
// written. A drag from -3.4e38 to 3.4e38 spans more than a float can hold. The values inf and nan
// get the same message as coordinates that are too large.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptParseErrors,
    testing::Values(
        BadScript{"tap 1 2", 1, "a line starts with a frame (\"@f120 tap 640 360\") or is \"scene NAME\""},
        BadScript{"# fine\n@fx tap 1 2", 2, "expected a frame number after @f, got \"@fx\""},
        BadScript{"@f0 tap 1 2", 1, "frames count from 1, got 0"},
        BadScript{"@f9 tap 1 2\n@f3 tap 1 2", 2, "frame 3 comes before frame 9 of line 1"},
        BadScript{"@f1", 1, "expected a command after @f1"},
        BadScript{
            "@f1 jump", 1,
            "unknown command \"jump\" (commands: drag, key, mouse, move, move-object, press, press-object, "
            "release, release-object, scroll, tap, tap-object, touch, type)"},
        BadScript{"@f1 tap 1", 1, "expected: tap X Y"},
        BadScript{"@f1 tap 1 y", 1, "expected a number, got \"y\""},
        BadScript{"@f1 tap-object \"Canvas/Play", 1, "unterminated quote"},
        BadScript{"@f1 tap-object", 1, "expected: tap-object \"PATH\""},
        BadScript{"@f1 drag 0 0 10 10 frames=0", 1, "frames must be 1 or more"},
        BadScript{"@f1 drag 0 0 10 10 slowly", 1, "expected: drag X1 Y1 X2 Y2 [frames=N]"},
        BadScript{"@f1 key press Shift", 1,
                  "unknown key \"Shift\" (keys: LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, "
                  "Escape, Backspace, A to Z, Alpha0 to Alpha9, the controller's Gamepad... buttons)"},
        BadScript{"@f1 type", 1, "expected: type \"TEXT\""},
        BadScript{"@f1 type \"\"", 1, "expected: type \"TEXT\""},
        BadScript{"@f1 type \"a\tb\"", 1, "text may not hold control characters"},
        BadScript{"@f1 key tap Space", 1, "expected: key down|up|press NAME"},
        BadScript{"@f1 mouse down 4", 1, "mouse button must be 0, 1 or 2, got \"4\""},
        BadScript{"@f1 touch begin -1 5 5", 1, "expected a finger id 0..1000, got \"-1\""},
        BadScript{"@f1 touch end 2 9", 1, "expected: touch begin|move ID X Y, or touch end|cancel ID"},
        BadScript{"scene", 1, "expected: scene NAME"},
        BadScript{"@f1 tap 1 2\n@f9223372036854775807 tap 1 2", 2,
                  "frames go up to 1000000000, got 9223372036854775807"},
        BadScript{"@f99999999999999999999 release", 1,
                  "frames go up to 1000000000, got 99999999999999999999"},
        BadScript{"@f1000000001 release", 1, "frames go up to 1000000000, got 1000000001"},
        BadScript{"@f1 drag 0 0 10 10 frames=200000000", 1,
                  "a drag lasts at most 3600 frames, got 200000000"},
        BadScript{"@f1 drag 0 0 10 10 frames=99999999999999999999", 1,
                  "a drag lasts at most 3600 frames, got 99999999999999999999"},
        BadScript{"@f1 drag -3.4e38 0 3.4e38 0", 1,
                  "expected at most 100000 pixels either way, got \"-3.4e38\""},
        BadScript{"@f1 tap 640 3.4e38", 1, "expected at most 100000 pixels either way, got \"3.4e38\""},
        BadScript{"@f1 move inf 0", 1, "expected at most 100000 pixels either way, got \"inf\""},
        BadScript{"@f1 touch begin 1 nan 0", 1, "expected at most 100000 pixels either way, got \"nan\""},
        BadScript{"@f1 scroll 0 1e30", 1, "expected at most 100000 pixels either way, got \"1e30\""}));

TEST(InputScript, EveryBadLineIsReportedNotJustTheFirst) {
    const ParsedScript parsed = InputScript::parse("@f1 tap 1 2\n@f2 hop\n\n@f3 tap\n", "s.txt");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_EQ(parsed.errors[1].line, 4);
}

// A tap or key press becomes two events, the second one frame later. A drag of N frames becomes N
// + 2: the press on its own frame, N moves and a release on the frame after the last move.
TEST(InputScript, CommandsExpandToTimedEventsInFrameOrder) {
    const ParsedScript parsed = InputScript::parse(
        "scene MainMenu   # object steps below act on this scene\n"
        "@f2 tap-object \"Canvas/Play Button\"\n"
        "@f2 key press Space\n"
        "@f10 drag 0 0 30 60 frames=3\n",
        "s.txt");
    ASSERT_TRUE(parsed.ok());
    struct Expect {
        std::int64_t frame;
        InputEventKind kind;
        Vec2 position;
        const char* path;
    };
    // Sorted by frame, with script order kept within a frame: both presses on frame 2 come before
    // both releases on frame 3. The drag moves by a third of (30, 60) each frame, so it stands at
    // (10, 20) on frame 11 and reaches its end on frame 13. Releases carry neither position nor
    // path.
    const Expect expected[] = {
        {2, InputEventKind::PointerPress, {0, 0}, "Canvas/Play Button"},
        {2, InputEventKind::KeyDown, {0, 0}, ""},
        {3, InputEventKind::PointerRelease, {0, 0}, ""},
        {3, InputEventKind::KeyUp, {0, 0}, ""},
        {10, InputEventKind::PointerPress, {0, 0}, ""},
        {11, InputEventKind::PointerMove, {10, 20}, ""},
        {12, InputEventKind::PointerMove, {20, 40}, ""},
        {13, InputEventKind::PointerMove, {30, 60}, ""},
        {14, InputEventKind::PointerRelease, {0, 0}, ""},
    };
    const auto& steps = parsed.script.steps();
    // Must stop the test on a mismatch, because the loop indexes expected by the number of steps.
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].frame, expected[i].frame) << i;
        EXPECT_EQ(steps[i].event.kind, expected[i].kind) << i;
        EXPECT_EQ(steps[i].event.position, expected[i].position) << i;
        EXPECT_EQ(steps[i].objectPath, expected[i].path) << i;
        // One scene line applies to all the steps after it, including those that name no object.
        EXPECT_EQ(steps[i].scene, "MainMenu") << i;
    }
}

TEST(InputScript, AFormattedEventParsesBackToTheSameEvent) {
    // The id field holds the finger for touches and the button for mouse events. The fractions
    // used (0.5, 0.25) are exact in binary, so positions can be compared without a tolerance. The
    // last text has spaces, quotes, a backslash and a non-ASCII letter, which must survive quoting
    // and escaping.
    const InputEvent events[] = {
        {InputEventKind::PointerPress, {640.5f, 0.25f}},
        {InputEventKind::PointerMove, {-3, 7}},
        {InputEventKind::PointerRelease},
        {InputEventKind::TouchBegin, {1, 2}, 4},
        {InputEventKind::TouchMove, {3, 4}, 4},
        {InputEventKind::TouchEnd, {}, 4},
        {InputEventKind::TouchCancel, {}, 9},
        {InputEventKind::KeyDown, {}, 0, Key::Escape},
        {InputEventKind::KeyUp, {}, 0, Key::Q},
        {InputEventKind::MouseButtonDown, {}, 1},
        {InputEventKind::MouseButtonUp, {}, 2},
        {InputEventKind::Scroll, {0, -1.5f}},
        {InputEventKind::KeyDown, {}, 0, Key::Backspace},
        {InputEventKind::Text, {}, 0, Key::None, "Ana \"Rail\" \\ Z\u00fcrich"},
    };
    for (const InputEvent& e : events) {
        const std::string line = InputScript::formatLine(12, e);
        const ParsedScript parsed = InputScript::parse(line, "r.txt");
        // The message is evaluated only when the assertion fails, so errors[0] is not read from an
        // empty list.
        ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.errors[0].reason;
        ASSERT_EQ(parsed.script.steps().size(), 1u) << line;
        const ScriptStep& step = parsed.script.steps()[0];
        EXPECT_EQ(step.frame, 12) << line;
        // All fields are compared for all kinds, so a field that a kind does not use has to come
        // back with its default value.
        EXPECT_EQ(step.event.kind, e.kind) << line;
        EXPECT_EQ(step.event.position, e.position) << line;
        EXPECT_EQ(step.event.id, e.id) << line;
        EXPECT_EQ(step.event.key, e.key) << line;
        EXPECT_EQ(step.event.text, e.text) << line;
    }
}

TEST(InputScript, TheLargestFramesDragsAndPointsAreAccepted) {
    // The coordinates and the drag length sit exactly on their limits, which are therefore
    // inclusive. The press is on frame 999996000 and the release 3601 frames later, on 999999601,
    // still below the limit of 1000000000.
    const ParsedScript parsed =
        InputScript::parse("@f999996000 drag -100000 100000 100000 -100000 frames=3600\n", "s.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.errors[0].text();
    EXPECT_EQ(parsed.script.steps().size(), 3602u);
    EXPECT_EQ(parsed.script.steps().back().frame, 999999601);
}

TEST(InputScript, AScriptExpandingToTooManyEventsIsRefusedAtTheLineThatGoesOver) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "@f1 drag 0 0 1 1 frames=3600\n";
    const ParsedScript parsed = InputScript::parse(text, "s.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    // 277 drags of 3602 events fit in a million; the 278th does not.
    EXPECT_EQ(parsed.errors[0].text(), "s.txt:278: the script holds more than 1000000 input events");
}

TEST(InputScript, OnlyARegularFileOfAtMost32MiBIsRead) {
    testsupport::ScratchDirectory dir;
    const auto huge = dir / "huge.txt";
    std::ofstream(huge).close();
    // One byte over the limit. The stream above is closed first, so the file already exists when
    // it is resized.
    std::filesystem::resize_file(huge, (32u << 20) + 1);
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    // A size check alone would not stop /dev/zero, a device that can be read without end, so the
    // kind of file has to be checked as well.
    const Case cases[] = {
        {dir.path(), "the script is not a regular file"},
        {"/dev/zero", "the script is not a regular file"},
        {huge, "the script is larger than 32 MiB"},
    };
    for (const Case& c : cases) {
        const ParsedScript parsed = InputScript::load(c.file);
        ASSERT_EQ(parsed.errors.size(), 1u) << c.file;
        // Errors about the file as a whole show no line number: the path is followed directly by
        // the reason.
        EXPECT_EQ(parsed.errors[0].text(), c.file.string() + ": " + c.reason);
    }
}

TEST(InputScript, AMissingFileIsOneErrorNamingTheFile) {
    testsupport::ScratchDirectory dir;
    const ParsedScript parsed = InputScript::load(dir / "none.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    // A path that does not exist gets its own reason, not the one for something that is no regular
    // file.
    EXPECT_EQ(parsed.errors[0].text(), (dir / "none.txt").string() + ": cannot read the script file");
}

}  // namespace
