#pragma once
// Plays an input script: hands Input each step in its frame. Steps on objects press at the
// object's screen point (ScreenLocator: the centre of its UI rect, or of its collider as the main
// camera sees it), so a tapped button goes through the same UI path as a finger would.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace engine {

class GameObject;
class World;

class ScriptPlayer final : public InputSource {
public:
    // Installs the player as the world's service and as a source of its Input (installed if needed).
    static ScriptPlayer& install(World& world, InputScript script);
    ScriptPlayer(World& world, InputScript script);

    // Checks, after a scene has loaded, that every object named by steps still to come exists in it
    // (inactive objects count): steps before any "scene" line and those under "scene <scene>".
    std::vector<ScriptError> validate(World& world, std::string_view scene = {}) const;

    bool finished() const { return next_ >= script_.steps().size(); }
    const InputScript& script() const { return script_; }

    void feed(Input& input, std::int64_t frame) override;

private:
    World& world_;
    InputScript script_;
    std::size_t next_ = 0;
};

}  // namespace engine
