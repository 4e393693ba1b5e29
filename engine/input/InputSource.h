#pragma once
// Something that hands Input its events for a frame just before Input applies them (a script being
// played, a bot), so those events take effect in exactly the frame they are meant for.

#include <cstdint>

namespace engine {

class Input;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Called at the start of every frame with that frame's number (1 for the first frame).
    virtual void feed(Input& input, std::int64_t frame) = 0;
};

}  // namespace engine
