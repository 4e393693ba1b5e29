// Scripted input, recording and replay through the trackside executable.

#include <gtest/gtest.h>

#include <fstream>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

// A one-scene game: a play button whose click stores "Skybox" = "Day".
class ScriptedMenu : public testing::Test {
protected:
    // The canvas places the button from the middle of a 1280 by 720 screen, so its centre is at
    // 640 - 300 = 340, 360 and it covers x 240 to 440 and y 320 to 400. The tests' pixel positions
    // depend on these numbers.
    ScriptedMenu() {
        std::filesystem::create_directories(content.path() / "scenes");
        std::ofstream(content.path() / "build.json") << R"({ "scenes": ["Menu"] })";
        std::ofstream(content.path() / "scenes/Menu.json") << R"({ "objects": [
            { "id": "store", "name": "Store", "components": [ { "type": "StoredValueSetter", "key": "Skybox" } ] },
            { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
                { "name": "Play", "components": [
                    { "type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [200, 80] },
                    { "type": "Image" },
                    { "type": "Button", "onClick": [
                        { "target": "#store:StoredValueSetter", "operation": "SetString", "argument": "Day" } ] } ] } ] }
        ] })";
    }

    // The temporary stream closes at the end of its statement, so the text is fully on disk before
    // a run reads it. Writing the same name again replaces the file.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(files.path() / name) << text;
        return (files.path() / name).string();
    }
    testsupport::RunResult run(const TempDir& data, std::vector<std::string> args) {
        // The shared options go in front of the test's own. `args` is a copy, so the caller's list
        // stays as it was.
        args.insert(args.begin(), {"--headless", "--content", content.str(), "--data-dir", data.str()});
        return runTrackside(args);
    }
    // Starts the executable a second time on the same data folder, so it sees only what the
    // earlier run saved to disk. The answer is a whole line with its newline, either the value and
    // its type or "missing".
    std::string stored(const TempDir& data, const std::string& key) {
        return runTrackside({"--data-dir", data.str(), "--get", key}).output;
    }

    TempDir content, files;
};

TEST_F(ScriptedMenu, AReplayOfARecordedSessionReachesTheSameStoredKeysAndLog) {
    const std::string script = write("play.txt",
                                     "# press the play button, then tap empty screen\n"
                                     "@f10 tap-object \"Canvas/Play\"\n"
                                     "@f30 drag 900 100 1000 200 frames=5\n");
    const std::string recording = (files.path() / "session.txt").string();
    // Two data folders, because with a shared one the replay would find "Skybox" already stored
    // and the check would pass without a press.
    TempDir firstData, replayData;
    const auto recorded = run(firstData, {"--frames", "60", "--script", script, "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    EXPECT_NE(recorded.output.find("Stored Skybox = \"Day\""), std::string::npos) << recorded.output;
    EXPECT_EQ(stored(firstData, "Skybox"), "Skybox = \"Day\" (string)\n");

    std::ifstream in(recording);
    const std::string recordedText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The tap on a named object is recorded as a press at the button's centre and a release one
    // frame later, so the recording holds positions, not object names.
    EXPECT_NE(recordedText.find("@f10 press 340 360\n@f11 release\n"), std::string::npos) << recordedText;

    const auto replayed = run(replayData, {"--frames", "60", "--replay", recording});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    // Comparing the whole output also catches a replay that stores the right key but logs
    // something else on the way.
    EXPECT_EQ(replayed.output, recorded.output);
    EXPECT_EQ(stored(replayData, "Skybox"), stored(firstData, "Skybox"));
}

TEST_F(ScriptedMenu, ATapBesideTheButtonStoresNothing) {
    TempDir data;
    // x = 900 is far to the right of the button, whose edge is at 440, while y = 360 is level with
    // it.
    const auto result = run(data, {"--frames", "30", "--script", write("miss.txt", "@f5 tap 900 360\n")});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(stored(data, "Skybox"), "Skybox: missing\n");
}

TEST_F(ScriptedMenu, ABadScriptOrRecordingStopsTheRunBeforeItsFirstFrame) {
    struct Case {
        const char* option;
        const char* text;      // null: the file does not exist
        std::string expected;  // after "<file>"
    };
    const Case cases[] = {
        {"--script", "@f1 tap-object Canvas/Play\n@f2 tap-object Canvas/Stop\n",
         ":2: there is no object \"Canvas/Stop\" in scene \"Menu\""},
        {"--script", "@f1 tap-object Canvas/Play\n\n@f3 wiggle 4\n", ":3: unknown command \"wiggle\""},
        {"--replay", "# input recorded by trackside\n@f1 press 340 360\n@f2 releas\n",
         ":3: unknown command \"releas\""},
        {"--replay", "@f4 press 1 1\n@f2 release\n", ":2: frame 2 comes before frame 4 of line 1"},
        {"--script", nullptr, ": cannot read the script file"},
        {"--script", "@f1 tap 3.4e38 360\n", ":1: expected at most 100000 pixels either way, got \"3.4e38\""},
        {"--script", "@f9223372036854775807 tap 1 1\n",
         ":1: frames go up to 1000000000, got 9223372036854775807"},
        {"--script", "@f1 drag 0 0 9 9 frames=200000000\n",
         ":1: a drag lasts at most 3600 frames, got 200000000"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "bad" + std::to_string(n++) + ".txt";
        // A case without text gets a path under the same folder that is never written.
        const std::string file = c.text ? write(name, c.text) : (files.path() / name).string();
        TempDir data;
        const auto result = run(data, {"--frames", "30", c.option, file});
        EXPECT_EQ(result.exitCode, 2) << result.output;
        // `expected` starts with a colon, so joined to the path it must match the message from the
        // file name onwards.
        EXPECT_NE(result.output.find(file + c.expected), std::string::npos) << result.output;
        // The good first step never ran: nothing was pressed.
        EXPECT_EQ(stored(data, "Skybox"), "Skybox: missing\n") << file;
    }
}

// Reading /dev/zero would never reach an end, so the kind of file has to be settled before its
// content is read. A wrong kind is refused alike for scripts and replays.
TEST_F(ScriptedMenu, AFolderOrADeviceIsNoScript) {
    for (const char* option : {"--script", "--replay"}) {
        for (const std::string& file : {files.str(), std::string("/dev/zero")}) {
            TempDir data;
            const auto result = run(data, {"--frames", "5", option, file});
            EXPECT_EQ(result.exitCode, 2) << option << " " << file << "\n" << result.output;
            EXPECT_NE(result.output.find(file + ": the script is not a regular file"), std::string::npos)
                << result.output;
        }
    }
}

TEST_F(ScriptedMenu, ARunStoppedByItsScriptLeavesTheEarlierRecordingAsItWas) {
    // An earlier recording is put in place first. It survives only if the script is checked
    // against the scene before the recording is opened for writing, since opening would empty it.
    const std::string recording = write("session.txt", "@f10 press 340 360\n@f11 release\n");
    TempDir data;
    const auto result = run(data, {"--frames", "30", "--script",
                                   write("bad.txt", "@f1 tap-object Canvas/Stop\n"), "--record", recording});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    std::ifstream in(recording);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "@f10 press 340 360\n@f11 release\n");
}

TEST_F(ScriptedMenu, ARecordingNamingTheScriptItPlaysIsRefused) {
    const std::string script = write("play.txt", "@f10 tap-object \"Canvas/Play\"\n");
    // The extra "." makes the two paths differ as text while naming one file, so comparing the
    // strings alone would not notice the clash.
    const std::string sameFile = (files.path() / "." / "play.txt").string();
    TempDir data;
    const auto result = run(data, {"--frames", "30", "--script", script, "--record", sameFile});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("--record \"" + sameFile + "\" names the script being played"),
              std::string::npos)
        << result.output;
    // Reading the script back shows that it was not emptied before the refusal, and the missing
    // key shows that its tap never ran.
    std::ifstream in(script);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "@f10 tap-object \"Canvas/Play\"\n");
    EXPECT_EQ(stored(data, "Skybox"), "Skybox: missing\n");
}

TEST_F(ScriptedMenu, ARecordingThatCannotBeWrittenStopsTheRun) {
    TempDir data;
    // The parent folders do not exist, so the file cannot be created. The run ends with 2, as it
    // does for a bad script, instead of playing on and losing the recording.
    const std::string where = (files.path() / "no/such/dir/session.txt").string();
    const auto result = run(data, {"--frames", "5", "--record", where});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("cannot write the recording \"" + where + "\""), std::string::npos)
        << result.output;
}

}  // namespace
