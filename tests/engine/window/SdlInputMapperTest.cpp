#include "engine/window/SdlInputMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScenePicker.h"
#include "engine/ui/UiInput.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// The event is a union, so it is zeroed first and then filled through the member that fits its
// type. x and y are window points, as SDL reports them.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

// Counts the presses that reach it.
class PressCounter : public Component {
public:
    int downs = 0;
    void onPointerDown(PointerEvent&) override { ++downs; }
};

// The world behind the UI: one object under every screen point.
class WholeScreenPicker final : public ScenePicker {
public:
    GameObject* object = nullptr;
    // Has no check for a missing object, so object must be set before a press gets past the UI.
    std::optional<Hit> pick(const Vec2&) const override { return Hit{object, {0, 0, 0}}; }
};

class WindowInput : public testing::Test {
protected:
    WindowInput() {
        world.setService<Screen>(&screen);
        UiInput::install(world);
        // A 1280 x 720 window showing the play area at full size.
        mapper.setViewport({0, 0, 1280, 720, 1}, 720, 1, {1280, 720});
    }
    void send(const SDL_Event& e) { mapper.handle(e); }
    void frame() { world.step(1.0f / 60); }
    Input& input() { return *world.service<Input>(); }

    Screen screen;
    World world;
    // Declared after world, which its initialiser needs: members are built in order, and this one
    // installs Input in the world before the constructor body installs the UI's routing.
    SdlInputMapper mapper{Input::install(world)};
};

TEST_F(WindowInput, TheLeftButtonIsThePrimaryTouchDownDragAndUp) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    frame();
    EXPECT_TRUE(input().pointerDown());
    // Window points count from the top; the play area's pixels from the bottom.
    EXPECT_EQ(input().pointerPosition(), Vec2(100, 620));
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    send(mouseMotion(150, 90));
    frame();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
    // The y moved from 100 to 90 in the window, which is 10 upwards once flipped: 620 to 630.
    EXPECT_EQ(input().touch(0).deltaPosition, Vec2(50, 10));
    send(mouseButton(SDL_MOUSEBUTTONUP, 150, 90));
    frame();
    EXPECT_TRUE(input().pointerUp());
    // Other buttons are not the touch.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    frame();
    EXPECT_FALSE(input().pointerDown());
}

TEST_F(WindowInput, PositionsGoThroughTheLetterboxAndTheDisplayScale) {
    // A 2560 x 1600 drawable (a high-DPI window of 1280 x 800 points): the play area is 2560 x 1440
    // with bars of 80 pixels above and below.
    mapper.setViewport({0, 80, 2560, 1440, 2}, 1600, 2, {1280, 720});
    EXPECT_EQ(mapper.toReference(0, 40), Vec2(0, 720));
    EXPECT_EQ(mapper.toReference(640, 400), Vec2(640, 360));
    EXPECT_EQ(mapper.toReference(1280, 760), Vec2(1280, 0));
}

TEST_F(WindowInput, KeysReachInputAndTheWindowKeepsItsOwn) {
    const std::pair<SDL_Keycode, Key> cases[] = {{SDLK_SPACE, Key::Space},
                                                 {SDLK_h, Key::H},
                                                 {SDLK_UP, Key::UpArrow},
                                                 {SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_0, Key::Alpha0},
                                                 {SDLK_7, Key::Alpha7},
                                                 {SDLK_KP_3, Key::Alpha3},
                                                 {SDLK_KP_0, Key::Alpha0}};
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(mapper.handle(key(SDL_KEYDOWN, code)), WindowAction::None);
        frame();
        EXPECT_TRUE(input().keyDown(expected)) << code;
        send(key(SDL_KEYUP, code));
        frame();
        EXPECT_TRUE(input().keyUp(expected)) << code;
    }
    EXPECT_EQ(mapper.handle(key(SDL_KEYDOWN, SDLK_F11)), WindowAction::ToggleFullscreen);
    EXPECT_EQ(mapper.handle(key(SDL_KEYDOWN, SDLK_F1)), WindowAction::ToggleHelp);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(mapper.handle(quit), WindowAction::Quit);
}

SDL_Event controllerButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

SDL_Event controllerAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// The menu buttons press the keyboard's keys as well: the d-pad the arrows, A Return, B Escape.
TEST_F(WindowInput, AControllersButtonsAreKeys) {
    const std::pair<Uint8, Key> cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::GamepadA},
                                           {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::GamepadRightShoulder},
                                           {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::GamepadDPadLeft},
                                           {SDL_CONTROLLER_BUTTON_START, Key::GamepadStart},
                                           {SDL_CONTROLLER_BUTTON_A, Key::Return},
                                           {SDL_CONTROLLER_BUTTON_B, Key::Escape},
                                           {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::UpArrow},
                                           {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::DownArrow},
                                           {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::LeftArrow},
                                           {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::RightArrow}};
    for (const auto& [button, expected] : cases) {
        send(controllerButton(SDL_CONTROLLERBUTTONDOWN, button));
        frame();
        EXPECT_TRUE(input().keyDown(expected)) << int(button);
        send(controllerButton(SDL_CONTROLLERBUTTONUP, button));
        frame();
        EXPECT_TRUE(input().keyUp(expected)) << int(button);
    }
}

TEST_F(WindowInput, ATriggerIsAKeyPressedPastHalfWayAndReleasedBelowAQuarter) {
    const Uint8 right = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    send(controllerAxis(right, 12000));
    frame();
    EXPECT_FALSE(input().keyHeld(Key::GamepadRightTrigger)) << "a light touch is not a press";
    send(controllerAxis(right, 20000));
    frame();
    EXPECT_TRUE(input().keyDown(Key::GamepadRightTrigger));
    // Easing off a little keeps it held; only letting go releases it.
    send(controllerAxis(right, 12000));
    frame();
    EXPECT_TRUE(input().keyHeld(Key::GamepadRightTrigger));
    send(controllerAxis(right, 1000));
    frame();
    EXPECT_TRUE(input().keyUp(Key::GamepadRightTrigger));
    // The sticks are not keys.
    send(controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    frame();
    EXPECT_FALSE(input().keyHeld(Key::GamepadLeftTrigger));
}

TEST_F(WindowInput, TypedTextReachesInputAsText) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by that size and ends with
    // a zero. Bytes beyond ASCII must come out unchanged.
    SDL_strlcpy(typed.text.text, "\xc3\xa9t\xc3\xa9", sizeof typed.text.text);
    EXPECT_EQ(mapper.handle(typed), WindowAction::None);
    frame();
    EXPECT_EQ(input().typedText(), "\xc3\xa9t\xc3\xa9");
}

TEST_F(WindowInput, CtrlDragIsATwoFingerPinchAroundThePressPoint) {
    // SDL keeps the modifier state for the whole process. It is set back before the assertions, so
    // a failing one cannot leave Ctrl down for later tests.
    SDL_SetModState(KMOD_LCTRL);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    frame();
    send(mouseMotion(700, 360));
    frame();
    SDL_SetModState(KMOD_NONE);
    ASSERT_EQ(input().touchCount(), 2);
    const float spread = glm::distance(input().touch(0).position, input().touch(1).position);
    // The pointer is 60 to the right of the press point and the second finger mirrors it 60 to the
    // left, at 580, so they are 120 apart.
    EXPECT_FLOAT_EQ(spread, 120);
    // Ctrl is no longer down here, yet the one button release ends both touches.
    send(mouseButton(SDL_MOUSEBUTTONUP, 700, 360));
    frame();
    frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(WindowInput, AClickOverAButtonNeverReachesTheWorldColliderBehindIt) {
    GameObject& lever = world.create("Lever");
    auto& behind = lever.addComponent<PressCounter>();
    WholeScreenPicker picker;
    picker.object = &lever;
    world.setService<ScenePicker>(&picker);
    GameObject& canvas = world.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& brake = canvas.addChild("Brake");
    auto& rect = brake.addComponent<RectTransform>();
    rect.sizeDelta = {200, 100};
    brake.addComponent<Button>();
    // A second receiver on the button's own object, to show that the press arrived there and was
    // not merely lost.
    auto& button = brake.addComponent<PressCounter>();

    send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));  // the button, in the middle
    frame();
    send(mouseButton(SDL_MOUSEBUTTONUP, 640, 360));
    frame();
    EXPECT_EQ(button.downs, 1);
    EXPECT_EQ(behind.downs, 0);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50));  // beside it: the world
    frame();
    EXPECT_EQ(behind.downs, 1);
}

}  // namespace

namespace {

// A portrait scene in a landscape window: the play area is the 9:16 strip in the middle of the
// window (405 x 720 at 1280 x 720), and clicks land where the player sees them in it.
TEST_F(WindowInput, APortraitSceneInALandscapeWindowTakesClicksInItsCentredStrip) {
    screen.setOrientation(ScreenOrientation::Portrait);  // the scene asks for portrait: 720 x 1280
    screen.setDisplaySize(1280, 720);                    // the window stays landscape
    const Viewport area = screen.playAreaOn(screen.displayWidth, screen.displayHeight);
    EXPECT_EQ(area.width, 405);
    EXPECT_EQ(area.height, 720);
    EXPECT_EQ(area.x, (1280 - 405) / 2);
    mapper.setViewport(area, screen.displayHeight, 1, {720, 1280});

    // A button in the top-left corner of the portrait screen, 200 x 200 reference pixels.
    GameObject& corner = uitest::topLeftSquare(world);
    corner.addComponent<Button>();
    auto& presses = corner.addComponent<PressCounter>();

    // The window's centre is the portrait screen's centre.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    frame();
    EXPECT_NEAR(input().pointerPosition().x, 360, 1);
    EXPECT_NEAR(input().pointerPosition().y, 640, 1);
    send(mouseButton(SDL_MOUSEBUTTONUP, 640, 360));
    frame();
    EXPECT_EQ(presses.downs, 0);

    // 200 reference pixels are about 63 window pixels: just inside the strip's top-left corner.
    const int left = area.x + 20, top = 20;
    send(mouseButton(SDL_MOUSEBUTTONDOWN, left, top));
    frame();
    send(mouseButton(SDL_MOUSEBUTTONUP, left, top));
    frame();
    EXPECT_EQ(presses.downs, 1);
    // The same height in the bar left of the strip is off the screen: no press at all.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, area.x - 20, top));
    frame();
    EXPECT_FALSE(input().pointerHeld());
    send(mouseButton(SDL_MOUSEBUTTONUP, area.x - 20, top));
    frame();
    EXPECT_FALSE(input().pointerUp());
    EXPECT_EQ(presses.downs, 1);
}

// A window shrunk to a pixel or two shows the play area at a scale where window points map far
// beyond it: each click lands on the screen or is dropped, and nothing is logged.
TEST_F(WindowInput, ClicksInAWindowOfAPixelOrTwoLandOnTheScreenOrAreDropped) {
    for (const int size : {1, 2}) {
        screen.setDisplaySize(size, size);
        mapper.setViewport(screen.playAreaOn(size, size), size, 1, {1280, 720});
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, size - 1}, {size + 40, size + 900}, {-30, -5}}) {
            send(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
            send(mouseMotion(x + 500, y + 500));  // dragged off the window: kept on the screen
            frame();
            if (input().pointerHeld()) {
                const Vec2 at = input().pointerPosition();
                EXPECT_TRUE(at.x >= 0 && at.x <= 1280 && at.y >= 0 && at.y <= 720)
                    << size << ": " << x << "," << y << " -> " << at.x << "," << at.y;
            }
            send(mouseButton(SDL_MOUSEBUTTONUP, x, y));
            frame();
            frame();
            EXPECT_FALSE(input().pointerHeld());
        }
    }
    for (const auto& line : world.log().lines()) ADD_FAILURE() << line.text;
}

TEST_F(WindowInput, OnlyTheMenuButtonsOfAControllerPressKeyboardKeysToo) {
    send(controllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    frame();
    for (const Key menuKey : {Key::Return, Key::Escape, Key::UpArrow, Key::DownArrow, Key::LeftArrow})
        EXPECT_FALSE(input().keyHeld(menuKey));
}

TEST_F(WindowInput, TheWindowSaysWhenItLosesFocusOrSight) {
    const std::pair<Uint8, WindowAction> cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, WindowAction::FocusLost},
                                                    {SDL_WINDOWEVENT_FOCUS_GAINED, WindowAction::FocusGained},
                                                    {SDL_WINDOWEVENT_MINIMIZED, WindowAction::Hidden},
                                                    {SDL_WINDOWEVENT_HIDDEN, WindowAction::Hidden},
                                                    {SDL_WINDOWEVENT_RESTORED, WindowAction::Shown},
                                                    {SDL_WINDOWEVENT_SHOWN, WindowAction::Shown}};
    for (const auto& [windowEvent, expected] : cases) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        EXPECT_EQ(mapper.handle(e), expected) << int(windowEvent);
    }
}

}  // namespace
