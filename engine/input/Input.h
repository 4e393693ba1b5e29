#pragma once
// Touches, the primary pointer, mouse buttons, keys, axes and on-screen touchpads, as they stand in
// the current frame. Every source (the window, scripts, bots) injects events through the same calls;
// they queue up and take effect together at the start of the next frame, so edges (down this frame,
// up this frame) are seen by every component for exactly one frame.
//
// A press and a release of the same finger, key or button that arrive for one frame are spread over
// two frames (the release, and everything queued after it, waits a frame), so no press goes unseen.
// The primary pointer is the first finger down (the mouse is finger 0); mouse button 0 mirrors it.

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSource;
class TouchPad;
class World;

class Input final : public System {
public:
    // Installs Input as the world's system and service (or returns the one installed).
    static Input& install(World& world);
    explicit Input(World& world);

    static constexpr int mouseButtonCount = 3;
    // The finger the mouse and the pointer calls use.
    static constexpr int pointerFinger = 0;

    // ---- Injection: queued, applied at the start of the next frame ----
    void pressPointer(const Vec2& position);
    // Moves the held pointer, or just the mouse when nothing is pressed.
    void movePointer(const Vec2& position);
    void releasePointer();
    void beginTouch(int fingerId, const Vec2& position);
    void moveTouch(int fingerId, const Vec2& position);
    void endTouch(int fingerId);
    void cancelTouch(int fingerId);
    void pressKey(Key key);
    void releaseKey(Key key);
    void pressMouseButton(int button);
    void releaseMouseButton(int button);
    void scroll(const Vec2& delta);
    // Characters typed (UTF-8); control characters are dropped, so a recording keeps one line each.
    void typeText(std::string_view text);
    void inject(const InputEvent& event);

    // Sources are asked for their events at the start of every frame, before the queue is applied.
    void addSource(InputSource& source) { sources_.push_back(&source); }
    void removeSource(InputSource& source);
    // Hears every event as it is applied, with the frame number (what a recording writes).
    void addListener(std::function<void(std::int64_t frame, const InputEvent&)> listener) {
        listeners_.push_back(std::move(listener));
    }

    // Queries. For pointer, mouse buttons and keys alike: ...Down went down this frame, ...Held is
    // down now, ...Up went up this frame. Dropping the answer of a key or button query is warned
    // about: such a call was meant to press or release (pressKey, releaseMouseButton, ...).

    // ---- Touches ----
    int touchCount() const { return static_cast<int>(fingers_.size()); }
    // In the order the fingers went down; 0 <= index < touchCount().
    const Touch& touch(int index) const;
    const Touch* findTouch(int fingerId) const;

    // ---- Primary pointer ----
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return primary_.has_value(); }
    bool pointerUp() const { return pointerUp_; }
    Vec2 pointerPosition() const { return mousePosition_; }
    std::optional<int> primaryFingerId() const { return primary_; }

    // ---- Mouse ----
    [[nodiscard]] bool mouseButtonHeld(int button) const;
    [[nodiscard]] bool mouseButtonDown(int button) const;
    [[nodiscard]] bool mouseButtonUp(int button) const;
    // Follows the primary pointer while it is held.
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseScrollDelta() const { return scroll_; }

    // ---- Keys ----
    [[nodiscard]] bool keyHeld(Key key) const { return keys_[index(key)]; }
    [[nodiscard]] bool keyDown(Key key) const { return keysDown_[index(key)]; }
    [[nodiscard]] bool keyUp(Key key) const { return keysUp_[index(key)]; }

    // ---- Text ----
    // What was typed this frame (UTF-8), for a focused text field.
    const std::string& typedText() const { return typed_; }

    // ---- Axes ----
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S): -1, 0 or 1.
    // "Mouse X", "Mouse Y": mouse movement this frame in pixels x 0.1. "Mouse ScrollWheel": wheel y x 0.1.
    // Any other name reads 0 and is logged once.
    float axis(std::string_view name) const;

    // ---- On-screen touchpads ----
    // Axis 0 (horizontal) or 1 (vertical) of the first enabled touchpad of that name; 0 when there is none.
    float touchpadAxis(std::string_view padName, int axisIndex) const;
    void addTouchPad(TouchPad& pad);
    void removeTouchPad(TouchPad& pad);

    std::int64_t frame() const { return frame_; }

    void beginFrame() override;

private:
    struct Finger {
        Touch touch;
        Vec2 frameStart;  // where it was when the frame began
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    void startFrame();
    // False when the event must wait for the next frame.
    bool apply(const InputEvent& event);
    bool applyTouchBegin(int finger, const Vec2& position);
    bool applyTouchEnd(int finger, TouchPhase phase);
    bool applyButton(int button, bool down);
    bool applyKey(Key key, bool down);
    Finger* finger(int fingerId);
    void finishFrame();

    World& world_;
    std::int64_t frame_ = 0;
    // Events not applied yet, from queueHead_ on; a vector that keeps its room, so queueing a
    // frame's events allocates nothing once warm (a deque takes and frees blocks as it goes).
    std::vector<InputEvent> queue_;
    std::size_t queueHead_ = 0;
    std::vector<InputSource*> sources_;
    std::vector<std::function<void(std::int64_t, const InputEvent&)>> listeners_;

    std::vector<Finger> fingers_;
    std::optional<int> primary_;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    Vec2 mousePosition_{0, 0};
    Vec2 mouseFrameStart_{0, 0};
    Vec2 scroll_{0, 0};
    std::string typed_;
    std::bitset<mouseButtonCount> buttons_, buttonsDown_, buttonsUp_;
    std::bitset<keyCount> keys_, keysDown_, keysUp_;
    std::vector<Ref<TouchPad>> pads_;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace engine
