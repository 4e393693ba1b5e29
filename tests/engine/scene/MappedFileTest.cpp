/*
 * Checks that a file's text comes back whole whatever its size, and that a file which cannot be
 * opened is told apart from an empty one.
 */
#include "engine/scene/MappedFile.h"

#include <gtest/gtest.h>

#include <string>

#include "SceneFixtures.h"

using namespace engine;
using scenetest::ScratchContent;

namespace {

// Small files are read and large ones mapped; either way the bytes are the file's, to the last.
TEST(MappedFile, HoldsEveryByteOfAFileOfAnySize) {
    ScratchContent content;
    std::string large;
    while (large.size() < 300 * 1024) large += "{ \"name\": \"Sleeper\" },\n";
    large += "\"the end\"";
    // The lengths are 3 bytes, 65537 bytes (one past 64 KiB) and just over 300 KiB. The last two
    // end in text unlike the rest, so a lost tail would show.
    for (const std::string& text : {std::string("[1]"), std::string(64 * 1024, ' ') + "0", large}) {
        content.write("file.json", text);
        // The object ends with each pass, before the same path is written again.
        const MappedFile file(content.root() / "file.json");
        ASSERT_TRUE(file.opened()) << text.size();
        EXPECT_EQ(file.text(), text) << text.size();
    }
}

TEST(MappedFile, AMissingOrUnreadableFileIsNotOpenedAndAnEmptyOneHoldsNothing) {
    ScratchContent content;
    EXPECT_FALSE(MappedFile(content.root() / "missing.json").opened());

    content.write("empty.json", "");
    const MappedFile empty(content.root() / "empty.json");
    EXPECT_TRUE(empty.opened());
    EXPECT_TRUE(empty.text().empty());

    // A folder exists but has no bytes to read, so opened() must report failure, not an empty
    // file.
    const MappedFile folder(content.root());
    EXPECT_FALSE(folder.opened());
    EXPECT_TRUE(folder.text().empty());
}

}  // namespace
