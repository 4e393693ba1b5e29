#pragma once
// The one seeded random generator. Its sequence depends only on the seed, on every
// platform, so a run replays exactly under the same --seed.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    // Integers: min included, max excluded (an empty range returns min).
    int range(int min, int max);
    // Floats: both ends included.
    float range(float min, float max);
    // A float in [0, 1].
    float value();
    std::uint64_t next();

private:
    std::uint64_t state_[2];
};

}  // namespace engine
