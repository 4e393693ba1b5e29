#pragma once
// When a query must first bring moved transforms into the physics world: at the first query of
// each frame and after each physics step, not at every query (each sync visits every collider).

#include <cstdint>

namespace engine {

class QuerySync {
public:
    bool due(std::int64_t frame) const { return frame != frame_ || steps_ != syncedSteps_; }
    void synced(std::int64_t frame) {
        frame_ = frame;
        syncedSteps_ = steps_;
    }
    void stepped() { ++steps_; }

private:
    std::int64_t frame_ = -1;
    std::int64_t steps_ = 0;
    std::int64_t syncedSteps_ = -1;
};

}  // namespace engine
