#pragma once
// A 1280 x 720 screen with an overlay canvas and the UI's input routing installed, plus a
// finger that taps and drags through Input as the window would.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScenePicker.h"
#include "engine/ui/UiInput.h"
#include "support/StepFrames.h"

namespace uitest {

// Stands in for the physics picker: one world object covers the whole screen behind the UI.
class WholeScreenPicker final : public engine::ScenePicker {
public:
    engine::GameObject* object = nullptr;
    std::optional<Hit> pick(const engine::Vec2&) const override {
        if (!object) return std::nullopt;
        return Hit{object, {1, 2, 3}};
    }
};

// A 200 x 200 rect in the top-left corner of the screen, on an overlay canvas of its own.
inline engine::GameObject& topLeftSquare(engine::World& world) {
    engine::GameObject& canvas = world.create("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& corner = canvas.addChild("Corner");
    auto& rect = corner.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {200, 200};
    return corner;
}

class UiScene : public testing::Test {
protected:
    UiScene() {
        world.setService<engine::Screen>(&screen);
        engine::UiInput::install(world);
        canvasObject.addComponent<engine::Canvas>();
    }

    // A rect under `parent` (the canvas by default), pivot and anchors in the middle unless changed.
    engine::GameObject& rectObject(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject& o = (parent ? *parent : canvasObject).addChild(name);
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return o;
    }

    engine::Input& input() { return *world.service<engine::Input>(); }
    void frames(int n) { testsupport::stepFrames(world, n); }
    // Down in one frame, up in the next.
    void tap(engine::Vec2 at) {
        input().pressPointer(at);
        frames(1);
        input().releasePointer();
        frames(1);
    }

    engine::Screen screen;  // 1280 x 720
    engine::World world;
    engine::GameObject& canvasObject = world.create("Canvas");
    // Screen centre: where a rect at anchoredPosition (0, 0) on the canvas sits.
    const engine::Vec2 centre{640, 360};
};

}  // namespace uitest
