#pragma once
// The pairs of colliders touching in this step and the last, by collider number. Comparing the
// two tells which pairs began, went on or ended. Sorted vectors: no allocation once warmed up.

#include <cstdint>
#include <vector>

namespace engine {

struct ContactPair {
    std::uint32_t a = 0, b = 0;  // a < b
    // What the finder wants back for a pair that began (contact data of this step), or null.
    const void* data = nullptr;

    std::uint64_t key() const { return (std::uint64_t(a) << 32) | b; }
};

class ContactPairs {
public:
    // Starts collecting a step's pairs.
    void begin() { current_.clear(); }
    // A pair may be added more than once in a step; it counts once.
    void add(std::uint32_t first, std::uint32_t second, const void* data = nullptr);
    // Ends the step: fills what began, went on and ended since the last step (each sorted by key).
    void compare(std::vector<ContactPair>& began, std::vector<ContactPair>& stayed,
                 std::vector<ContactPair>& ended);
    // Drops every pair of a collider that left, so no event ever names it.
    void forget(std::uint32_t id);
    // Room for that many pairs in a step, so collecting them allocates nothing until there are more.
    void reserve(std::size_t pairs);

private:
    std::vector<ContactPair> current_, previous_;
};

}  // namespace engine
