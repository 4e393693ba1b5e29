/*
 * Feeds ContactPairs the touching pairs of successive steps and checks how it sorts them into
 * began, stayed and ended by comparing each step with the one before.
 */
#include "engine/physics/ContactPairs.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::pair<std::uint32_t, std::uint32_t>> ids(const std::vector<ContactPair>& pairs) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& p : pairs) out.emplace_back(p.a, p.b);
    return out;
}

class Pairs : public testing::Test {
protected:
    // One physics step: begin opens a new set, add fills it, and compare must come last to sort it
    // against the previous set.
    void step(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> touching) {
        pairs.begin();
        for (auto [a, b] : touching) pairs.add(a, b);
        pairs.compare(began, stayed, ended);
    }
    ContactPairs pairs;
    std::vector<ContactPair> began, stayed, ended;
    using Ids = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
};

TEST_F(Pairs, TellWhatBeganWentOnAndEnded) {
    step({{1, 2}, {3, 1}});
    EXPECT_EQ(ids(began), (Ids{{1, 2}, {1, 3}})) << "each pair with its lower number first";
    EXPECT_TRUE(stayed.empty());
    step({{2, 1}, {4, 5}, {4, 5}});
    EXPECT_EQ(ids(began), (Ids{{4, 5}})) << "a pair found twice counts once";
    EXPECT_EQ(ids(stayed), (Ids{{1, 2}}));
    EXPECT_EQ(ids(ended), (Ids{{1, 3}}));
    step({});
    EXPECT_EQ(ids(ended), (Ids{{1, 2}, {4, 5}}));
    step({});
    EXPECT_TRUE(ended.empty());
}

// Forgetting 3 drops both (2, 3) and (3, 4), so their absence from the next step is not taken for
// an end.
TEST_F(Pairs, ForgottenColliderNeverEnds) {
    step({{1, 2}, {2, 3}, {3, 4}});
    pairs.forget(3);
    step({{1, 2}});
    EXPECT_TRUE(ended.empty()) << "no exit for a collider that left";
    EXPECT_EQ(ids(stayed), (Ids{{1, 2}}));
}

}  // namespace
