#pragma once
// What the scene has to draw, in hierarchy order: gathered by one walk of the live objects whenever
// the world's DrawList says something drawable came or went, and reused every frame in between.

#include <cstdint>
#include <vector>

namespace engine {

class Button;
class Camera;
class Canvas;
class Component;
class Image;
class MeshRenderer;
class RailCurve;
class RectTransform;
class SpriteRenderer;
class Text;
class TextMesh;
class World;

struct RailItem {
    const Component* component;
    const RailCurve* curve;
};

// An Image or a Text on a rect under a root canvas; the button on the same object, if any.
struct UiItem {
    Image* image = nullptr;
    Text* text = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
};

class DrawCache {
public:
    // Walks the world again when its DrawList changed since the last call; true when it did.
    bool refresh(World& world);

    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> textMeshes;
    std::vector<RailItem> rails;
    std::vector<Camera*> cameras;
    // Sorted by canvas sorting order, then hierarchy order.
    std::vector<UiItem> ui;

private:
    void rebuild(World& world);
    std::uint64_t version_ = 0;
};

}  // namespace engine
