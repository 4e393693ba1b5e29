/*
 * Checks where findContent looks and what it reports when nothing is found. The order is the
 * folder given, then content beside the executable, then share/trackside/content, then the source
 * tree. The fixture only builds paths under a scratch directory, and each test creates the folders
 * it needs; the executable itself is never created.
 */
#include "app/ContentLocation.h"

#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::findContent;

// A folder that looks like content: it holds build.json.
fs::path content(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "build.json") << R"({ "scenes": ["Boot"] })";
    return folder;
}

class ContentLocationTest : public testing::Test {
protected:
    // Declared first because the two paths below are built from it, and members are initialised in
    // declaration order.
    testsupport::ScratchDirectory root;
    fs::path executable = root / "bin" / "trackside";
    fs::path source = root / "source" / "content";
};

TEST_F(ContentLocationTest, TakesTheFirstContentFolderInOrder) {
    // Folders are added from the lowest priority up and the earlier ones stay, so each check shows
    // the new folder winning over those before it.
    content(source);
    EXPECT_EQ(findContent("", executable, source).path, source);
    const fs::path installed = content(root / "share" / "trackside" / "content");
    EXPECT_EQ(findContent("", executable, source).path, installed);
    const fs::path beside = content(root / "bin" / "content");
    EXPECT_EQ(findContent("", executable, source).path, beside);
    const fs::path given = content(root / "mine");
    EXPECT_EQ(findContent(given.string(), executable, source).path, given);
}

TEST_F(ContentLocationTest, AFolderWithoutBuildJsonIsPassedOver) {
    fs::create_directories(root / "bin" / "content");
    content(source);
    EXPECT_EQ(findContent("", executable, source).path, source);
}

TEST_F(ContentLocationTest, AnExecutableOfUnknownPlaceLooksOnlyAtTheSource) {
    content(source);
    EXPECT_EQ(findContent("", fs::path(), source).path, source);
}

TEST_F(ContentLocationTest, WhatIsMissingIsNamed) {
    // No candidate folder exists here, so the message has to list the places in search order.
    const auto none = findContent("", executable, source);
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(none.error, "no content folder (one holding build.json) in " +
                              (root / "bin" / "content").string() + ", " +
                              (root / "share" / "trackside" / "content").string() + ", " + source.string() +
                              "; use --content DIR");
    const auto given = findContent((root / "nowhere").string(), executable, source);
    // A missing --content folder gets its own message instead of the list of places searched.
    EXPECT_EQ(given.error, "--content " + (root / "nowhere").string() + ": there is no such folder");
}

}  // namespace
