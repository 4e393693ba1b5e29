// The trackside executable run as a player, a script or CI would run it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "support/Frozen.h"
#include "support/RunTrackside.h"

namespace fs = std::filesystem;
using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

// Trailing newlines are skipped first, then the search goes back to the newline before the text.
// For "a\nb\n", end is 2 and start is 1, which gives one character from position 2: "b". Output of
// a single line has no earlier newline and is taken from position 0, and output that is empty or
// only newlines gives an empty string.
std::string lastLine(const std::string& output) {
    const std::size_t end = output.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const std::size_t start = output.rfind('\n', end);
    return output.substr(start == std::string::npos ? 0 : start + 1,
                         end - (start == std::string::npos ? 0 : start + 1) + 1);
}

bool has(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

// The train and level are put in the store by --set in the same command, so a fresh folder goes
// straight into level 0. There is no --frames here: the run lasts until the bot's outcome or
// whatever the extra arguments ask for.
std::vector<std::string> careerLevel(const TempDir& data, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data-dir",      data.str(), "--set",    "SelectedTrain=1",
                                  "--set",      "SelectedLevel=0", "--scene",  "GamePlay", "--autoplay"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

}  // namespace

// The exit codes the tests in this suite rely on: 0 for a run that did what was asked, 1 for an
// awaited line or outcome that never came, a key that is missing or cannot be read, a value that
// cannot be stored or a window that cannot be shown, 2 for refused arguments or content, and 3 for
// a game that ran without being able to save.
TEST(Runner, HeadlessRunOfTheFirstSceneEndsCleanlyWithASummary) {
    TempDir data;
    const auto run = runTrackside({"--headless", "--frames", "120", "--data-dir", data.str()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(lastLine(run.output), "Run summary: scene Boot, 120 frames, no outcome");
}

TEST(Runner, AHeadlessRunLogsTheSameDeviceMemoryOnEveryMachine) {
    // A recorded run is compared line by line on other machines: the memory it logs is the
    // runner's, or what --memory says, never the machine's.
    TempDir data;
    // Without --memory the log must show the fixed 4096. The second run's 800 lies under the 1024
    // limit named in its log line, which shows that the flag reaches the code that decides about
    // ads.
    const auto fixed = runTrackside({"--headless", "--frames", "120", "--data-dir", data.str()});
    EXPECT_TRUE(has(fixed.output, "Memory Size_4096")) << fixed.output;
    const auto small =
        runTrackside({"--headless", "--frames", "120", "--memory", "800", "--data-dir", data.str()});
    EXPECT_TRUE(has(small.output, "Qv >> System Memory is less than or equal to 1024, Not Showing Ads"))
        << small.output;
}

TEST(Runner, AutoplayHonoursUntilAndNamesItsOutcome) {
    TempDir data;
    // The awaited event is logged in the first frame, so the summary counts "1 frame", in the
    // singular, and quotes the line in the place where an outcome would stand.
    const auto awaited = runTrackside(careerLevel(data, {"--until", "Analytics: M1_LS0_Start"}));
    EXPECT_EQ(awaited.exitCode, 0) << awaited.output;
    EXPECT_EQ(lastLine(awaited.output),
              "Run summary: scene GamePlay, 1 frame, logged \"Analytics: M1_LS0_Start\"");

    // The bot ends the run when the level ends; a line that never came is still a failure.
    const auto never = runTrackside(careerLevel(data, {"--until", "Never logged"}));
    EXPECT_EQ(never.exitCode, 1) << never.output;
    EXPECT_TRUE(has(never.output, "trackside: \"Never logged\" did not happen in the ")) << never.output;
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    // The frame count between the prefix and the ending checked next is left open, as it depends
    // on how long the bot takes.
    EXPECT_EQ(lastLine(never.output).rfind("Run summary: scene GamePlay, ", 0), 0u) << never.output;
    EXPECT_TRUE(lastLine(never.output).ends_with(" frames, completed")) << never.output;
}

TEST(Runner, AutoplayOnASceneWithoutABotIsRefused) {
    for (const std::string name : {"Garage"}) {
        TempDir data;
        const auto run = runTrackside(
            {"--headless", "--autoplay", "--frames", "10", "--data-dir", data.str(), "--scene", name});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(has(run.output, "trackside: --autoplay: there is no bot for scene \"" + name +
                                        "\"; a bot plays Boot, Splash, MainMenu, Loading, GamePlay"))
            << run.output;
        // These two modes are looked for one by one, so the message may list them in either order
        // or with others between them.
        for (const char* mode : {", Junction", ", Traffic"}) EXPECT_TRUE(has(run.output, mode)) << run.output;
        EXPECT_FALSE(has(run.output, "Run summary")) << run.output;
    }
}

// The level number is part of the event logged when the mode starts, so the event shows that the
// level was already chosen by then.
TEST(Runner, LevelStartsTheSceneOnThatLevelOfItsMode) {
    TempDir data;
    const auto run = runTrackside(
        {"--headless", "--scene", "Traffic", "--level", "4", "--frames", "5", "--data-dir", data.str()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "Analytics: TrafficManager_4_Start")) << run.output;
}

TEST(Runner, ALevelTheSceneDoesNotHaveIsRefusedBeforeAnythingRuns) {
    // The modes that keep their level for the process are listed in the order they registered.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"--scene", "Traffic", "--level", "16"}, {"trackside: --level 16: Traffic has levels 0..15"}},
        {{"--scene", "Junction", "--level", "16"}, {"trackside: --level 16: Junction has levels 0..15"}},
        {{"--scene", "Garage", "--level", "1"},
         {"trackside: --level works with --scene PuzzleGameplay or --scene GamePlay or in ",
          "Traffic (levels 0..15)", "Junction (levels 0..15)", ", not \"Garage\""}},
    };
    // Each expected text is searched for separately. The Garage message is given in pieces for
    // that reason: the modes and their ranges must all be named, but the test does not fix what
    // stands between them. The missing summary shows that the refusal came before a run.
    for (const auto& [args, errors] : cases) {
        TempDir data;
        std::vector<std::string> line{"--headless", "--frames", "5", "--data-dir", data.str()};
        line.insert(line.end(), args.begin(), args.end());
        const auto run = runTrackside(line);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        for (const std::string& error : errors)
            EXPECT_TRUE(has(run.output, error)) << error << "\n" << run.output;
        EXPECT_FALSE(has(run.output, "Run summary")) << run.output;
    }
}

TEST(Runner, LevelStartsTheCareerAndTheJunctionOnThatLevel) {
    TempDir data;
    const auto career = runTrackside(
        {"--headless", "--scene", "GamePlay", "--level", "3", "--frames", "5", "--data-dir", data.str()});
    EXPECT_EQ(career.exitCode, 0) << career.output;
    // The career keeps its chosen level in the store, so a second process can read it back. The
    // junction run below is checked through the event it logs instead.
    EXPECT_TRUE(has(runTrackside({"--data-dir", data.str(), "--get", "SelectedLevel"}).output,
                    "SelectedLevel = 3 (int)"));
    const auto junction = runTrackside(
        {"--headless", "--scene", "Junction", "--level", "7", "--frames", "5", "--data-dir", data.str()});
    EXPECT_EQ(junction.exitCode, 0) << junction.output;
    EXPECT_TRUE(has(junction.output, "Analytics: JuntioncMode_7_Start")) << junction.output;
}

TEST(Runner, AutoplayWithoutAnOutcomeWithinTheFramesFails) {
    TempDir data;
    // Thirty frames are half a second of play, too short for the bot to end the level. Running out
    // of frames is then a failure, while the same limit without --autoplay ends a run normally.
    const auto run =
        runTrackside({"--headless", "--scene", "GamePlay", "--autoplay", "--frames", "30", "--data-dir",
                      data.str(), "--set", "SelectedTrain=1", "--set", "SelectedLevel=0"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("trackside: the bot reached no outcome within 30 frames"), std::string::npos)
        << run.output;
}

TEST(Runner, ShippedContentPassesTheCheck) {
    const auto run = runTrackside({"--check-content"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(Runner, BrokenContentFailsTheCheckNamingFileAndPath) {
    TempDir content;
    std::filesystem::create_directories(content.path() / "scenes");
    // The build list names one scene, which leads the check to scenes/Only.json, where the layer
    // is a string instead of an integer. Both streams are temporaries that close at the end of
    // their statement, so the files are complete before the executable starts.
    std::ofstream(content.path() / "build.json") << R"({ "scenes": ["Only"] })";
    std::ofstream(content.path() / "scenes/Only.json")
        << R"({ "objects": [ { "name": "A", "layer": "x" } ] })";
    const auto run = runTrackside({"--check-content", "--content", content.str()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("scenes/Only.json: $.objects[0].layer: expected an integer layer 0..31"),
              std::string::npos)
        << run.output;
}

TEST(Runner, BadArgumentsPrintUsageAndExitTwo) {
    // The first entry spells out its type because the loop deduces the list's element type from
    // it; the bare braces after it offer nothing to deduce from. The last entry is well formed and
    // fails only because no scene has that name.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--warp"},
                                                 {"--frames", "-1"},
                                                 {"--seed", "abc"},
                                                 {"--headless", "--scene", "Nowhere", "--frames", "1"}}) {
        TempDir data;
        // Every case gets a scratch data folder, so a run that was accepted by mistake would still
        // not touch the player's own store.
        auto withData = args;
        withData.insert(withData.end(), {"--data-dir", data.str()});
        const auto run = runTrackside(withData);
        EXPECT_EQ(run.exitCode, 2) << args[0] << "\n" << run.output;
    }
}

TEST(Runner, SetStoresTypedValuesThatGetReadsBack) {
    TempDir data;
    // The type follows from how the value is written: 100 becomes an int, 0.5 and 2.5e-1 become
    // floats, and Day, which is no number, a string. The --get in the same command already sees
    // the values just set.
    const auto set = runTrackside({"--data-dir", data.str(), "--set", "coins=100", "--set", "Music=0.5",
                                   "--set", "Sound=2.5e-1", "--set", "Skybox=Day", "--get", "coins"});
    EXPECT_EQ(set.exitCode, 0);
    EXPECT_NE(set.output.find("coins = 100 (int)"), std::string::npos) << set.output;
    const std::pair<const char*, const char*> expected[] = {{"Music", "Music = 0.5 (float)"},
                                                            {"Sound", "Sound = 0.25 (float)"},
                                                            {"Skybox", "Skybox = \"Day\" (string)"},
                                                            {"PP", "PP: missing"}};
    for (const auto& [key, line] : expected) {
        const auto get = runTrackside({"--data-dir", data.str(), "--get", key});
        EXPECT_NE(get.output.find(line), std::string::npos) << get.output;
        // The expected exit code is derived from the expected line: a key that was never set
        // prints "missing" and gives 1, the others give 0.
        EXPECT_EQ(get.exitCode, std::string(line).find("missing") == std::string::npos ? 0 : 1);
    }
}

TEST(Runner, ACorruptSettingsFileIsMovedAsideAndTheGameStarts) {
    TempDir data;
    std::ofstream(data.path() / "settings.sqlite") << "this is not a database, it is a sandwich";
    const auto run = runTrackside({"--data-dir", data.str(), "--headless", "--frames", "10"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    int movedAside = 0;
    // Each comparison adds 0 or 1, so the sum counts the files whose name starts with the prefix,
    // whatever follows it. Exactly one means that the damaged file was kept, and kept once.
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        movedAside += entry.path().filename().string().rfind("settings.sqlite.corrupt-", 0) == 0;
    EXPECT_EQ(movedAside, 1) << run.output;
}

TEST(Runner, AnUnusableDataDirectoryStillStartsTheGameAndSaysProgressIsNotSaved) {
    TempDir data;
    std::ofstream(data.path() / "file") << "x";
    // The path leads through a regular file, so creating the folder fails for every user, root
    // included, which taking away permissions would not ensure.
    const std::string dir = (data.path() / "file" / "sub").string();
    const auto run = runTrackside({"--data-dir", dir, "--headless", "--frames", "1"});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(has(run.output, "warning: progress will not be saved: cannot create data directory " + dir))
        << run.output;
    EXPECT_TRUE(lastLine(run.output)
                    .starts_with("Run summary: scene Boot, 1 frame, no outcome; progress not saved: "))
        << run.output;
    // The file in the way must come through untouched: failing to create the folder is no reason
    // to replace it.
    EXPECT_EQ(data.read("file"), "x");
}

// One way of having no usable store, with the texts it must produce. A run of the game and a --get
// word the problem differently, so each has its own expected text.
struct NoStore {
    const char* name;
    // Spoils the scratch folder and returns the --data-dir to use.
    std::function<std::string(const TempDir&)> spoil;
    const char* reason;  // how the reason begins
    const char* get;     // what --get says, to standard error
};

const NoStore noStores[] = {
    {"FIFO",
     [](const TempDir& d) {
         // Opening a FIFO for reading normally blocks until somebody opens the other end, and
         // nobody does here. The runner therefore has to look at what the path is before it opens
         // it, or the test would hang.
         mkfifo((d / "settings.sqlite").c_str(), 0600);
         return d.str();
     },
     "cannot open settings store ", "it is a FIFO, not a file"},
    {"dangling link",
     [](const TempDir& d) {
         // The link itself exists but its target does not, so a check that follows links would
         // take this for a store that has yet to be created.
         fs::create_symlink(d / "gone", d / "settings.sqlite");
         return d.str();
     },
     "cannot open settings store ", "which does not exist"},
    {"device as the folder", [](const TempDir&) { return std::string("/dev/null"); },
     "cannot create data directory /dev/null",
     "trackside: cannot read settings: data directory /dev/null is not a folder"},
};

TEST(Runner, WithoutAStoreTheGameRunsInMemoryAndGetSaysItCannotRead) {
    // The same spoiled folder is used for three commands. A plain run carries on in memory and
    // ends with 3, while --get and --set fail with 1, because reading or storing the value was the
    // very thing asked for.
    for (const NoStore& c : noStores) {
        SCOPED_TRACE(c.name);
        TempDir data;
        const std::string dir = c.spoil(data);
        const auto run = runTrackside({"--data-dir", dir, "--headless", "--frames", "3"});
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_TRUE(has(run.output, std::string("warning: progress will not be saved: ") + c.reason))
            << run.output;
        EXPECT_TRUE(lastLine(run.output)
                        .starts_with("Run summary: scene Boot, 3 frames, no outcome; progress not saved: "))
            << run.output;
        const auto get = runTrackside({"--data-dir", dir, "--get", "coins"});
        EXPECT_EQ(get.exitCode, 1) << get.output;
        EXPECT_TRUE(has(get.output, c.get)) << get.output;
        // Even with --headless and --frames the failed --set decides the exit code: it is 1, not
        // the 3 of a game that merely could not save.
        const auto set = runTrackside({"--data-dir", dir, "--set", "coins=5", "--headless", "--frames", "1"});
        EXPECT_EQ(set.exitCode, 1) << set.output;
        EXPECT_TRUE(has(set.output, "trackside: --set: cannot store \"coins\": ")) << set.output;
        // What blocked the store must still be there afterwards. symlink_status looks at the link
        // itself, where a plain exists would follow the dangling one and report nothing. The
        // device case leaves the scratch folder empty, hence the exception.
        EXPECT_TRUE(fs::exists(fs::symlink_status(data / "settings.sqlite")) || dir == "/dev/null");
    }
}

TEST(Runner, ASetOnAStoreThatCanOnlyBeReadFailsAndKeepsTheValue) {
    TempDir data;
    // The store has to exist with a known value before it is frozen, since nothing can be written
    // to it afterwards.
    ASSERT_EQ(runTrackside({"--data-dir", data.str(), "--set", "coins=150", "--get", "coins"}).exitCode, 0);
    const fs::path file = data / "settings.sqlite";
    // Locals are destroyed in reverse order, so this object goes before the folder that holds the
    // file. The order matters because an immutable file cannot be deleted along with its folder.
    const testsupport::Frozen frozen(file);
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark files immutable";

    // The same reason must appear word for word in three places: the error of --set, the warning
    // at start and the end of the summary.
    const std::string why = "settings store " + file.string() + " can only be read";
    const auto set =
        runTrackside({"--data-dir", data.str(), "--set", "coins=200", "--headless", "--frames", "1"});
    EXPECT_EQ(set.exitCode, 1) << set.output;
    EXPECT_TRUE(has(set.output, "trackside: --set: cannot store \"coins\": " + why)) << set.output;
    // Reading needs no write access, so --get still succeeds, and the old 150 shows that the
    // refused 200 left no trace.
    const auto get = runTrackside({"--data-dir", data.str(), "--get", "coins"});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_TRUE(has(get.output, "coins = 150 (int)")) << get.output;

    const auto run = runTrackside({"--data-dir", data.str(), "--headless", "--frames", "2"});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(has(run.output, "warning: progress will not be saved: " + why)) << run.output;
    EXPECT_EQ(lastLine(run.output),
              "Run summary: scene Boot, 2 frames, no outcome; progress not saved: " + why);
}

// What the screens' notice says, headless: once, however many frames it holds for.
std::size_t noticeLines(const std::string& output, const std::string& reason) {
    // The newline is part of the text searched for, so the reason must be the whole rest of the
    // line: "disk full" does not match a line that goes on with details. The warning at start is
    // worded differently and is not counted.
    const std::string line = "warning: Progress is not being saved: " + reason + "\n";
    std::size_t count = 0;
    for (auto at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) ++count;
    return count;
}

// The shell sets a file size limit of zero and then replaces itself with the game through exec,
// which keeps both the limit and the ignored signal and makes the exit code the game's own. After
// -c and the script, the first argument becomes $0, here the binary, and the rest become $@. Every
// write that would make a file grow then fails with "File too large", which the runner must report
// as a full disk.
TEST(Runner, AFullDiskAtStartIsCalledFullAndTheStoredValuesStillShow) {
    TempDir data;
    // This value is stored by a process without the limit. It is the "1 value still readable" that
    // the warning below counts.
    ASSERT_EQ(runTrackside({"--data-dir", data.str(), "--set", "coins=4321", "--get", "coins"}).exitCode, 0);
    // Ignoring the signal keeps the limit from killing the game at its first write.
    const auto run = testsupport::runExecutable(
        "/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\"", TRACKSIDE_BINARY, "--data-dir",
                    data.str(), "--headless", "--scene", "MainMenu", "--frames", "30"});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    const std::string file = (data / "settings.sqlite").string();
    EXPECT_TRUE(
        has(run.output, "warning: progress will not be saved: cannot open settings store " + file +
                            ": disk full (disk I/O error: File too large); this run keeps its settings "
                            "in memory, starting from the 1 value still readable\n"))
        << run.output;
    // The warning at start carries the details, and the notice on the screens gives only the short
    // reason.
    EXPECT_EQ(noticeLines(run.output, "disk full"), 1u) << run.output;
    EXPECT_TRUE(has(runTrackside({"--data-dir", data.str(), "--get", "coins"}).output, "coins = 4321 (int)"));
}

TEST(Runner, TheNoticeIsLoggedOnceHoweverManyWritesFail) {
    TempDir data;
    ASSERT_EQ(runTrackside({"--data-dir", data.str(), "--set", "coins=150", "--get", "coins"}).exitCode, 0);
    const testsupport::Frozen frozen(data / "settings.sqlite");
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark files immutable";
    // The main menu's settings panel is closed; the level selection writes its defaults when shown.
    const auto run =
        runTrackside({"--data-dir", data.str(), "--headless", "--scene", "Garage", "--frames", "20"});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    // Exactly one line is asked for, so the test fails if the notice is missing as well as if it
    // is repeated for each frame or each failed write.
    EXPECT_EQ(noticeLines(run.output, "read-only"), 1u) << run.output;
}

TEST(Runner, GetAloneCreatesNeitherTheFolderNorTheStore) {
    TempDir data;
    const fs::path fresh = data / "fresh";
    const auto get = runTrackside({"--data-dir", fresh.string(), "--get", "coins"});
    EXPECT_EQ(get.exitCode, 1);
    EXPECT_TRUE(has(get.output, "coins: missing")) << get.output;
    EXPECT_FALSE(fs::exists(fresh));
    // The second half repeats the query with the folder present but empty: there, too, asking for
    // a value must not leave a store behind.
    fs::create_directory(fresh);
    EXPECT_EQ(runTrackside({"--data-dir", fresh.string(), "--get", "coins"}).exitCode, 1);
    EXPECT_TRUE(fs::is_empty(fresh));
}

TEST(Runner, SetNumbersThatDoNotFitAreRefusedNotCrashedOn) {
    // Fifty zeros carry the plain decimals beyond a 32-bit float at both ends: 1 followed by them
    // is 1e50, above the largest of about 3.4e38, and 1 after them behind the point is 1e-51,
    // below the smallest of about 1.4e-45. 99999999999 has no point or exponent and exceeds the
    // 32-bit integer limit of 2147483647.
    const std::string zeros(50, '0');
    for (const std::string& value :
         {"1" + zeros + ".0", "0." + zeros + "1", "-1" + zeros + ".0", std::string("99999999999"),
          std::string("1e50"), std::string("-2.5e-60")}) {
        TempDir data;
        const auto run =
            runTrackside({"--data-dir", data.str(), "--set", "Music=" + value, "--get", "Music"});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(
            has(run.output, "trackside: --set Music=" + value + ": the number does not fit a stored "))
            << run.output;
        // The value is refused before the store is opened for writing, so not even an empty
        // settings file appears.
        EXPECT_TRUE(fs::is_empty(data.path()));
    }
}

TEST(Runner, AnInstalledCopyFindsItsContentBesideItsFolder) {
    TempDir prefix;
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/trackside");
    const fs::path binary = prefix / "bin/trackside";
    std::error_code linked;
    // A hard link spares copying the binary but cannot cross file systems. Passing an error_code
    // keeps that failure from throwing, so the next line can fall back to a real copy. Either way
    // the executable has a path of its own inside the prefix.
    fs::create_hard_link(TRACKSIDE_BINARY, binary, linked);
    if (linked) fs::copy_file(TRACKSIDE_BINARY, binary);
    fs::copy(fs::path(TRACKSIDE_SOURCE_DIR) / "content", prefix / "share/trackside/content",
             fs::copy_options::recursive);

    const auto run = testsupport::runExecutable(binary, {"--check-content"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // No --content is passed, and the message names the folder that was checked, so this proves
    // that the installed copy was used and not the source tree's content.
    EXPECT_TRUE(has(run.output, " in " + (prefix / "share/trackside/content").string() + " are valid"))
        << run.output;
}

// With no display SDL still offers its offscreen or dummy driver, whose window nobody sees: the
// game never runs there. A run that ends by itself goes on headless; any other stops at once and
// names --headless, instead of spinning unseen. A DISPLAY naming an X server that is not there (a
// stale one) ends the same way, and the sanitizer build reports no leak on the way out.
TEST(Runner, WithoutADisplayTheGameNeverOpensAWindowNobodySees) {
    struct Case {
        std::string driver;  // what SDL ends up on
        std::vector<std::string> env;
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // These lists are arguments for env: -u removes the variable named after it, and NAME=value
    // sets one. The stale list leaves the driver to SDL's own choice, which is expected to end on
    // offscreen as well.
    const std::vector<std::string> offscreen{"-u", "DISPLAY", "SDL_VIDEODRIVER=offscreen"};
    const std::vector<std::string> dummy{"-u", "DISPLAY", "SDL_VIDEODRIVER=dummy"};
    const std::vector<std::string> stale{"-u", "DBUS_SESSION_BUS_ADDRESS", "-u", "SDL_VIDEODRIVER",
                                         "DISPLAY=:4093"};
    // Only the cases with --frames end by themselves, so they go on headless and return 0. Setting
    // a value or choosing a scene gives a run no end, so those cases must stop with 1.
    const Case cases[] = {
        {"offscreen", offscreen, {"--set", "coins=1"}, 1, "to run without a window use --headless"},
        {"dummy", dummy, {"--scene", "MainMenu"}, 1, "to run without a window use --headless"},
        {"offscreen", offscreen, {"--frames", "30"}, 0, "Running headless instead."},
        {"dummy", dummy, {"--frames", "30"}, 0, "Running headless instead."},
        {"offscreen", stale, {"--set", "coins=1"}, 1, "to run without a window use --headless"},
    };
    for (const Case& c : cases) {
        TempDir data;
        // The command is built from the outside in: timeout with a limit of 60 seconds runs env,
        // which runs the game. A game that kept spinning would be ended by timeout with code 124,
        // which matches no case, so the test fails instead of hanging.
        std::vector<std::string> args{"60", "env", "-u", "WAYLAND_DISPLAY"};
        args.insert(args.end(), c.env.begin(), c.env.end());
        args.insert(args.end(), {TRACKSIDE_BINARY, "--data-dir", data.str()});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = testsupport::runExecutable("timeout", args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.driver << ": " << run.output;
        EXPECT_TRUE(
            has(run.output, "no display to open a window on (SDL's \"" + c.driver + "\" video driver"))
            << run.output;
        EXPECT_TRUE(has(run.output, c.says)) << run.output;
        // The summary must appear exactly when the run was allowed to go on, and with the full 30
        // frames.
        EXPECT_EQ(has(run.output, "Run summary: scene Boot, 30 frames"), c.exitCode == 0) << run.output;
        EXPECT_FALSE(has(run.output, "LeakSanitizer")) << run.output;
    }
}
