#pragma once
// A touch area over the whole screen, as the driving screen lays out its touchpads, and a finger
// that drags across it.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchPad.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "support/StepFrames.h"

namespace camerastest {

// Installs the UI's input on the world (with `screen` as its screen) and puts a canvas holding
// one full-screen touchpad named `padName` in the scene.
inline engine::TouchPad& screenTouchpad(engine::World& world, engine::Screen& screen,
                                        const std::string& padName) {
    world.setService<engine::Screen>(&screen);
    engine::UiInput::install(world);
    engine::GameObject& canvas = world.create("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& area = canvas.addChild(padName);
    auto& rect = area.addComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& pad = area.addComponent<engine::TouchPad>();
    pad.padName = padName;
    return pad;
}

// Presses in the middle of the screen, then moves `step` a frame for `count` frames, still held;
// `eachFrame` runs after the press's frame and after every move's.
inline void dragBy(
    engine::World& world, engine::Vec2 step, int count, const std::function<void()>& eachFrame = [] {}) {
    engine::Input& input = *world.service<engine::Input>();
    engine::Vec2 at{640, 360};
    input.pressPointer(at);
    testsupport::stepFrames(world, 1);
    eachFrame();
    for (int i = 0; i < count; ++i) {
        at += step;
        input.movePointer(at);
        testsupport::stepFrames(world, 1);
        eachFrame();
    }
}

}  // namespace camerastest
