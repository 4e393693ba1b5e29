#include "engine/core/JsonAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/JsonReader.h"

using namespace engine;

namespace {

// A document of every block size the pieces come in: members, short and long strings, arrays of a
// few items and of many (those come from the heap), nested objects. Large enough for many slabs.
std::string documentText(int seed) {
    std::string text = "{";
    for (int i = 0; i < 400; ++i) {
        const std::string n = std::to_string(seed) + "_" + std::to_string(i);
        if (i) text += ",";
        text += "\"m" + n + "\": {\"name\": \"" + n + "\", \"long\": \"a string longer than fifteen bytes " +
                n + "\", \"few\": [" + std::to_string(i) + ", 2.5, true], \"many\": [";
        for (int k = 0; k < i % 40; ++k) text += (k ? "," : "") + std::to_string(k * seed);
        text += "], \"nested\": {\"x\": {\"y\": null}}}";
    }
    return text + "}";
}

struct Kept {
    std::string text;
    std::unique_ptr<Json> doc;
};

Kept parsed(int seed) {
    Kept k{documentText(seed), std::make_unique<Json>()};
    EXPECT_FALSE(parseJson(k.text, *k.doc));
    return k;
}

// Blocks given back serve the next ones asked for and emptied slabs go back to the heap: whatever
// order documents die in, the ones still alive read as they were written.
TEST(JsonAllocator, DocumentsFreedInAnyOrderLeaveTheOthersWhole) {
    std::mt19937 random(7);
    std::vector<Kept> alive;
    int next = 1;
    for (int round = 0; round < 12; ++round) {
        while (alive.size() < 6) alive.push_back(parsed(next++));
        std::shuffle(alive.begin(), alive.end(), random);
        // Half freed one way, half the other, and one copied so its blocks mix with the new ones.
        releaseJson(*alive.back().doc);
        alive.pop_back();
        alive.back().doc.reset();
        alive.pop_back();
        alive.push_back({alive.front().text, std::make_unique<Json>(*alive.front().doc)});
        for (const Kept& k : alive) ASSERT_EQ(*k.doc, Json::parse(k.text)) << "round " << round;
    }
}

// Each thread carves its own slabs, so documents on two threads never share a block.
TEST(JsonAllocator, DocumentsOfAnotherThreadKeepApart) {
    const Kept mine = parsed(1);
    bool theirsWhole = false;
    std::thread other([&] {
        for (int i = 0; i < 20; ++i) {
            const Kept theirs = parsed(100 + i);
            theirsWhole = *theirs.doc == Json::parse(theirs.text);
            if (!theirsWhole) return;
        }
    });
    for (int i = 0; i < 20; ++i) parsed(200 + i);
    other.join();
    EXPECT_TRUE(theirsWhole);
    EXPECT_EQ(*mine.doc, Json::parse(mine.text));
}

// Under the address sanitizer a block given back reads as freed memory, as a heap block would,
// and past the bytes asked for as out of bounds.
TEST(JsonAllocatorDeathTest, TheSanitizerSeesBlocksGivenBackAndOverruns) {
#if defined(__SANITIZE_ADDRESS__)
    JsonAllocator<char> blocks;
    char* kept = blocks.allocate(24);  // a 32-byte block
    char* freed = blocks.allocate(24);
    freed[0] = 'x';
    blocks.deallocate(freed, 24);
    EXPECT_DEATH(static_cast<void>(*static_cast<volatile char*>(freed)), "use-after-poison");
    EXPECT_DEATH(static_cast<void>(*static_cast<volatile char*>(kept + 24)), "use-after-poison");
    kept[23] = 'y';  // the last byte asked for is in bounds
    blocks.deallocate(kept, 24);
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}

}  // namespace
