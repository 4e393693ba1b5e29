#pragma once
// Tells the drawing code when what the scene shows has changed: every drawable component (a
// renderer, a text mesh, a UI graphic, a rail piece) marks the list when it is switched on or off,
// so the drawer rebuilds its cached draw order only then instead of searching the scene each frame.

#include <cstdint>

namespace engine {

class World;
class Component;

class DrawList {
public:
    // Installs the list as the world's service (or returns the one installed).
    static DrawList& install(World& world);
    // Marks the list of the component's world, installing it if needed; nothing outside a world.
    static void changed(const Component& component);

    void markChanged() { version_ = nextVersion(); }
    // Changes every time something drawable came or went. Versions are unique across all lists, so a
    // drawer that moves on to another world never mistakes it for the one it drew before.
    std::uint64_t version() const { return version_; }

private:
    static std::uint64_t nextVersion();
    std::uint64_t version_ = nextVersion();
};

}  // namespace engine
