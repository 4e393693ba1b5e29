/*
 * Checks how the data folder is picked from an explicit override, XDG_DATA_HOME and HOME, in that
 * order, and what is said when none will do or the folder cannot be made. Locating only works out
 * the path, while resolving also creates the folder. Variables are handed in through a lookup
 * function, so a test that depends on them need not touch the real environment of the process.
 */
#include "engine/settings/DataDirectory.h"

#include <gtest/gtest.h>

#include <map>

#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

struct Resolution {
    const char* name;
    const char* override;                    // relative to the scratch folder; "" for none
    std::optional<std::string> xdgDataHome;  // "@" stands for the scratch folder
    std::optional<std::string> home;
    const char* expected;  // relative to the scratch folder
};

// An override is used exactly as given, while the other two sources get trackside added below
// them. The last three rows all end at HOME: an XDG value that is unset, empty or relative is
// passed over, so "relative/xdg" still gives home/.local/share/trackside.
const Resolution resolutions[] = {
    {"override wins", "custom/place", "@/xdg", "@/home", "custom/place"},
    {"XDG data home", "", "@/xdg", "@/home", "xdg/trackside"},
    {"home without XDG", "", std::nullopt, "@/home", "home/.local/share/trackside"},
    {"empty XDG is unset", "", "", "@/home", "home/.local/share/trackside"},
    {"relative XDG is ignored", "", "relative/xdg", "@/home", "home/.local/share/trackside"},
};

class DataDirectoryTest : public testing::Test {
protected:
    // Stands in for the process environment; "@" in a value is the scratch folder.
    engine::EnvironmentLookup environment(std::map<std::string, std::optional<std::string>> values) const {
        // The map was passed by value, so this rewrites a private copy: "@/xdg" becomes the
        // scratch path followed by "/xdg".
        for (auto& [name, value] : values)
            if (value && value->starts_with("@")) *value = folder.path().string() + value->substr(1);
        // Captures the map by copy because the lookup is called after this function has returned.
        return [values](const char* name) -> std::optional<std::string> {
            const auto found = values.find(name);
            // A name missing from the map and a name mapped to nullopt both read as unset; an
            // empty string is passed on as set but empty.
            return found == values.end() ? std::nullopt : found->second;
        };
    }

    testsupport::ScratchDirectory folder;
};

TEST_F(DataDirectoryTest, ResolvesAndCreatesTheFolderInOrderOfPrecedence) {
    // All rows share one scratch folder, so the last two find their expected folder already made
    // by the third.
    for (const Resolution& r : resolutions) {
        SCOPED_TRACE(r.name);
        // An empty override has to stay empty: joined to the scratch folder it would become a real
        // path and win over the variables.
        const std::string override = *r.override ? (folder / r.override).string() : "";
        const engine::DataDirectory resolved = engine::resolveDataDirectory(
            override, environment({{"XDG_DATA_HOME", r.xdgDataHome}, {"HOME", r.home}}));
        EXPECT_TRUE(resolved.ok()) << resolved.error;
        EXPECT_EQ(resolved.path, folder / r.expected);
        EXPECT_TRUE(fs::is_directory(folder / r.expected));
    }
}

TEST_F(DataDirectoryTest, LocatingTheFolderCreatesNothing) {
    const engine::DataDirectory located =
        engine::locateDataDirectory("", environment({{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}));
    EXPECT_TRUE(located.ok()) << located.error;
    EXPECT_EQ(located.path, folder / "xdg/trackside");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(DataDirectoryTest, AnExistingFolderIsUsedAsItIs) {
    folder.write("kept.txt", "stays");
    const engine::DataDirectory resolved = engine::resolveDataDirectory(folder.path().string());
    EXPECT_TRUE(resolved.ok()) << resolved.error;
    EXPECT_EQ(folder.read("kept.txt"), "stays");
}

TEST_F(DataDirectoryTest, NoUsableVariableIsReported) {
    // A relative XDG_DATA_HOME and an empty HOME are both set, yet neither gives an absolute path.
    const engine::DataDirectory resolved =
        engine::resolveDataDirectory("", environment({{"XDG_DATA_HOME", "xdg"}, {"HOME", ""}}));
    EXPECT_FALSE(resolved.ok());
    EXPECT_EQ(resolved.error,
              "no data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path; use --data-dir");
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeCreatedIsReported) {
    // A plain file as the parent makes creation fail even for root, which permissions would not.
    folder.write("plain-file", "");
    const fs::path underFile = folder / "plain-file" / "sub";
    const engine::DataDirectory resolved = engine::resolveDataDirectory(underFile.string());
    EXPECT_FALSE(resolved.ok());
    EXPECT_EQ(resolved.error, "cannot create data directory " + underFile.string() + ": Not a directory");
}

TEST_F(DataDirectoryTest, AFileInPlaceOfTheFolderIsReported) {
    folder.write("taken", "");
    const engine::DataDirectory resolved = engine::resolveDataDirectory((folder / "taken").string());
    EXPECT_FALSE(resolved.ok());
    EXPECT_NE(resolved.error.find((folder / "taken").string()), std::string::npos) << resolved.error;
}

}  // namespace
