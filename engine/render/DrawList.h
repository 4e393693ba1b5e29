#pragma once
// What the scene shows, kept up to date by the drawables themselves: each renderer, text mesh,
// camera and rail piece joins its kind's list when it is enabled and leaves it when disabled, so
// the drawer reads the lists and never walks the scene. Joining and leaving cost a constant time
// (rails, which seldom change, keep their order and leave in a time of their number).

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/SlotList.h"

namespace engine {

class Camera;
class Component;
class MeshRenderer;
class RailCurve;
class SpriteRenderer;
class TextMesh;
class World;

class DrawList {
public:
    // Installs the lists as the world's service (or returns the ones installed).
    static DrawList& install(World& world);
    // The lists of the component's world, installed on first use; null outside a world.
    static DrawList* of(const Component& component);

    // A MeshRenderer, SpriteRenderer, TextMesh or Camera, from its onEnable and onDisable.
    template <class T>
    void add(T& drawable) {
        listOf(static_cast<T*>(nullptr)).add(drawable, drawable.drawSlot);
        if constexpr (std::is_same_v<T, SpriteRenderer>) spritesVersion_ = nextVersion();
    }
    template <class T>
    void remove(T& drawable) {
        listOf(static_cast<T*>(nullptr)).remove(drawable.drawSlot);
        if constexpr (std::is_same_v<T, SpriteRenderer>) spritesVersion_ = nextVersion();
    }
    void addRail(const Component& piece, const RailCurve& curve);
    void removeRail(const Component& piece);

    struct Rail {
        const Component* piece;
        const RailCurve* curve;
        // Unique to this piece's time in a list: a piece enabled again, or made where another
        // was, has another.
        std::uint64_t id;
    };
    const std::vector<MeshRenderer*>& meshes() const { return meshes_.items(); }
    const std::vector<SpriteRenderer*>& sprites() const { return sprites_.items(); }
    const std::vector<TextMesh*>& textMeshes() const { return textMeshes_.items(); }
    const std::vector<Camera*>& cameras() const { return cameras_.items(); }
    // In the order they were enabled.
    const std::vector<Rail>& rails() const { return rails_; }
    // Change each time a sprite or a rail piece comes or goes, so the drawer sorts sprites and
    // builds rail meshes only then. Versions are unique across all lists: a drawer that moves on
    // to another world never mistakes it for the one it drew before.
    std::uint64_t spritesVersion() const { return spritesVersion_; }
    std::uint64_t railsVersion() const { return railsVersion_; }

private:
    static std::uint64_t nextVersion();
    SlotList<MeshRenderer>& listOf(MeshRenderer*) { return meshes_; }
    SlotList<SpriteRenderer>& listOf(SpriteRenderer*) { return sprites_; }
    SlotList<TextMesh>& listOf(TextMesh*) { return textMeshes_; }
    SlotList<Camera>& listOf(Camera*) { return cameras_; }

    SlotList<MeshRenderer> meshes_;
    SlotList<SpriteRenderer> sprites_;
    SlotList<TextMesh> textMeshes_;
    SlotList<Camera> cameras_;
    std::vector<Rail> rails_;
    std::uint64_t spritesVersion_ = nextVersion(), railsVersion_ = nextVersion();
};

}  // namespace engine
