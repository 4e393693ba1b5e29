/*
 * Turns queued input events into the state that one frame's queries read. The injection calls
 * check an event and append it to queue_; beginFrame lets the sources add theirs, clears the last
 * frame's edges, then applies events in order until one has to wait, telling the listeners of
 * each. finishFrame derives movement and samples the touchpads once the fingers have settled. The
 * apply functions share one convention: true means the event is used up, even if it changed
 * nothing, and false leaves it at the head of the queue with everything behind it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputSource.h"
#include "engine/input/TouchPad.h"

namespace engine {

namespace {
constexpr float kMouseAxisScale = 0.1f;
}

Input& Input::install(World& world) {
    if (Input* existing = world.service<Input>()) return *existing;
    Input& input = world.own(std::make_unique<Input>(world));
    world.addSystem(input, SystemOrder::Input);
    return input;
}

Input::Input(World& world) : world_(world) {
    // Room for a busy frame's events and a hand's fingers, so the first touch allocates nothing.
    queue_.reserve(32);
    fingers_.reserve(10);
}

// ---------------------------------------------------------------- injection

void Input::pressPointer(const Vec2& position) {
    inject({InputEventKind::PointerPress, position});
}
void Input::movePointer(const Vec2& position) {
    inject({InputEventKind::PointerMove, position});
}
void Input::releasePointer() {
    // Carries no position: the finger lifts wherever its last move left it.
    inject({InputEventKind::PointerRelease});
}
void Input::beginTouch(int fingerId, const Vec2& position) {
    inject({InputEventKind::TouchBegin, position, fingerId});
}
void Input::moveTouch(int fingerId, const Vec2& position) {
    inject({InputEventKind::TouchMove, position, fingerId});
}
void Input::endTouch(int fingerId) {
    inject({InputEventKind::TouchEnd, {}, fingerId});
}
void Input::cancelTouch(int fingerId) {
    inject({InputEventKind::TouchCancel, {}, fingerId});
}
void Input::pressKey(Key key) {
    inject({InputEventKind::KeyDown, {}, 0, key});
}
void Input::releaseKey(Key key) {
    inject({InputEventKind::KeyUp, {}, 0, key});
}
void Input::pressMouseButton(int button) {
    inject({InputEventKind::MouseButtonDown, {}, button});
}
void Input::releaseMouseButton(int button) {
    inject({InputEventKind::MouseButtonUp, {}, button});
}
void Input::scroll(const Vec2& delta) {
    inject({InputEventKind::Scroll, delta});
}

void Input::typeText(std::string_view text) {
    InputEvent event{InputEventKind::Text};
    // The cast keeps UTF-8 bytes of 0x80 and above, which are negative where char is signed and
    // would fail the test. Text made only of control characters queues no event.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) event.text += c;
    if (!event.text.empty()) inject(event);
}

void Input::inject(const InputEvent& event) {
    const bool isButton =
        event.kind == InputEventKind::MouseButtonDown || event.kind == InputEventKind::MouseButtonUp;
    // applyButton indexes its bitsets with this id unchecked, so numbers outside the range must
    // stop here.
    if (isButton && (event.id < 0 || event.id >= mouseButtonCount)) {
        world_.log().error("Input: there is no mouse button " + std::to_string(event.id) + " (0 to " +
                           std::to_string(mouseButtonCount - 1) + ")");
        return;
    }
    // A point no screen holds (a locator's projection gone wrong, a bot's arithmetic) is dropped
    // rather than applied and recorded: a recording must replay.
    const Vec2& p = event.position;
    // Written as a negated <= so that NaN, for which <= is false, is dropped too; 100000 itself
    // passes.
    if (!(std::fabs(p.x) <= kMaxInputCoordinate && std::fabs(p.y) <= kMaxInputCoordinate)) {
        world_.log().error("Input: dropped an event at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                           "), beyond +-" + std::to_string(static_cast<int>(kMaxInputCoordinate)) +
                           " pixels");
        return;
    }
    queue_.push_back(event);
}

void Input::removeSource(InputSource& source) {
    std::erase(sources_, &source);
}

// ---------------------------------------------------------------- frame

void Input::beginFrame() {
    frame_ = world_.time().frameCount;
    // Indexed: a source or a listener may add others.
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->feed(*this, frame_);
    // Runs after the feeds, so a source that queries Input while feeding still sees the previous
    // frame.
    startFrame();
    while (queueHead_ < queue_.size() && apply(queue_[queueHead_])) {
        // A copy, since a listener may inject and make queue_ reallocate. An event injected there
        // still applies in this frame if nothing ahead of it has to wait.
        const InputEvent event = queue_[queueHead_++];
        for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](frame_, event);
    }
    // Events that must wait move to the front, so they stay ahead of whatever is injected later.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queueHead_));
    queueHead_ = 0;
    finishFrame();
}

void Input::startFrame() {
    // A lifted finger stays listed through the frame it lifts in, so its end can be read, and goes
    // at the start of the next.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.frameStart = f.touch.position;
    }
    // Only edges and per-frame sums are cleared; primary_, buttons_ and keys_ carry over, since
    // they say what is still held.
    pointerDown_ = pointerUp_ = false;
    mouseFrameStart_ = mousePosition_;
    scroll_ = {0, 0};
    typed_.clear();
    buttonsDown_.reset();
    buttonsUp_.reset();
    keysDown_.reset();
    keysUp_.reset();
}

void Input::finishFrame() {
    // Movement is measured over the whole frame: from x 10, moves to 14 and then 30 give a delta
    // of 20. A finger that began this frame reports zero even if it also moved, and a lifted one
    // keeps its Ended or Canceled phase beside its delta.
    for (Finger& f : fingers_) {
        f.touch.deltaPosition =
            f.touch.phase == TouchPhase::Began ? Vec2(0, 0) : f.touch.position - f.frameStart;
        if (f.touch.phase == TouchPhase::Stationary && f.touch.deltaPosition != Vec2(0, 0))
            f.touch.phase = TouchPhase::Moved;
    }
    for (const Ref<TouchPad>& pad : pads_)
        if (TouchPad* p = pad.get()) p->sample(*this);
}

// Also finds fingers lifted this frame, so callers check the phase. The pointer is good only until
// fingers_ next changes size.
Input::Finger* Input::finger(int fingerId) {
    for (Finger& f : fingers_)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

bool Input::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::PointerPress:
            return applyTouchBegin(pointerFinger, e.position);
        case InputEventKind::TouchBegin:
            return applyTouchBegin(e.id, e.position);
        case InputEventKind::PointerMove:
        case InputEventKind::TouchMove: {
            const int id = e.kind == InputEventKind::PointerMove ? pointerFinger : e.id;
            Finger* f = finger(id);
            const bool held =
                f && f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled;
            if (held) f->touch.position = e.position;
            // The mouse follows the primary finger, or hovers on pointer moves while there is
            // none. With finger 3 as primary, a pointer move leaves mousePosition_ alone.
            if ((held && primary_ == id) || (e.kind == InputEventKind::PointerMove && !primary_))
                mousePosition_ = e.position;
            return true;
        }
        case InputEventKind::PointerRelease:
            return applyTouchEnd(pointerFinger, TouchPhase::Ended);
        case InputEventKind::TouchEnd:
            return applyTouchEnd(e.id, TouchPhase::Ended);
        case InputEventKind::TouchCancel:
            return applyTouchEnd(e.id, TouchPhase::Canceled);
        case InputEventKind::KeyDown:
            return applyKey(e.key, true);
        case InputEventKind::KeyUp:
            return applyKey(e.key, false);
        case InputEventKind::MouseButtonDown:
            // Button 0 goes through the touch path so that the finger list, the pointer edges and
            // the button bits change together.
            return e.id == 0 ? applyTouchBegin(pointerFinger, mousePosition_) : applyButton(e.id, true);
        case InputEventKind::MouseButtonUp:
            return e.id == 0 ? applyTouchEnd(pointerFinger, TouchPhase::Ended) : applyButton(e.id, false);
        case InputEventKind::Scroll:
            scroll_ += e.position;
            return true;
        case InputEventKind::Text:
            typed_ += e.text;
            return true;
    }
    return true;
}

bool Input::applyTouchBegin(int fingerId, const Vec2& position) {
    if (Finger* f = finger(fingerId)) {
        const bool liftedThisFrame =
            f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled;
        // A finger lifted this frame still has its entry, so its new press waits until startFrame
        // has removed it.
        return !liftedThisFrame;  // already down: a repeated press changes nothing
    }
    const bool becomesPrimary = !primary_;
    // Otherwise pointerDown_ and pointerUp_ would both be set in one frame. If finger 0 lifts and
    // finger 1 lands in the same frame, finger 1 begins in the next.
    if (becomesPrimary && pointerUp_) return false;
    fingers_.push_back({{fingerId, position, {0, 0}, TouchPhase::Began}, position});
    if (becomesPrimary) {
        // Only a finger landing while there is no primary gets here; one already down does not
        // take over when the primary lifts.
        primary_ = fingerId;
        pointerDown_ = true;
        buttons_[0] = buttonsDown_[0] = true;
        mousePosition_ = position;
    }
    return true;
}

bool Input::applyTouchEnd(int fingerId, TouchPhase phase) {
    Finger* f = finger(fingerId);
    // An end for an unknown or already lifted finger is used up without effect, since false would
    // hold up the queue.
    if (!f || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return true;
    // A press and release queued for frame 5 give Began in frame 5; startFrame makes that
    // Stationary in frame 6, and the release then passes.
    if (f->touch.phase == TouchPhase::Began) return false;
    f->touch.phase = phase;
    if (primary_ == fingerId) {
        primary_.reset();
        pointerUp_ = true;
        buttons_[0] = false;
        buttonsUp_[0] = true;
    }
    return true;
}

bool Input::applyButton(int button, bool down) {
    if (buttons_[button] == down) return true;
    // Down, up, down queued together take three frames, because each change waits while the
    // opposite edge is set.
    if ((down ? buttonsUp_ : buttonsDown_)[button]) return false;
    buttons_[button] = down;
    (down ? buttonsDown_ : buttonsUp_)[button] = true;
    return true;
}

bool Input::applyKey(Key key, bool down) {
    const std::size_t k = index(key);
    // A repeated KeyDown for a held key ends here and sets no new edge.
    if (keys_[k] == down) return true;
    if ((down ? keysUp_ : keysDown_)[k]) return false;
    keys_[k] = down;
    (down ? keysDown_ : keysUp_)[k] = true;
    return true;
}

// ---------------------------------------------------------------- state

const Touch& Input::touch(int i) const {
    assert(i >= 0 && i < touchCount() && "touch index out of range");
    return fingers_[static_cast<std::size_t>(std::clamp(i, 0, touchCount() - 1))].touch;
}

const Touch* Input::findTouch(int fingerId) const {
    for (const Finger& f : fingers_)
        if (f.touch.fingerId == fingerId) return &f.touch;
    return nullptr;
}

bool Input::mouseButtonHeld(int button) const {
    // A number out of range reads false without a log entry, unlike injecting one.
    return button >= 0 && button < mouseButtonCount && buttons_[button];
}
bool Input::mouseButtonDown(int button) const {
    return button >= 0 && button < mouseButtonCount && buttonsDown_[button];
}
bool Input::mouseButtonUp(int button) const {
    return button >= 0 && button < mouseButtonCount && buttonsUp_[button];
}

float Input::axis(std::string_view name) const {
    auto pair = [&](Key plus, Key plusAlt, Key minus, Key minusAlt) {
        // Opposite keys cancel to 0, and holding both keys of one direction still gives 1.
        return static_cast<float>((keyHeld(plus) || keyHeld(plusAlt)) -
                                  (keyHeld(minus) || keyHeld(minusAlt)));
    };
    if (name == "Horizontal") return pair(Key::RightArrow, Key::D, Key::LeftArrow, Key::A);
    if (name == "Vertical") return pair(Key::UpArrow, Key::W, Key::DownArrow, Key::S);
    if (name == "Mouse X") return (mousePosition_.x - mouseFrameStart_.x) * kMouseAxisScale;
    if (name == "Mouse Y") return (mousePosition_.y - mouseFrameStart_.y) * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return scroll_.y * kMouseAxisScale;
    // insert reports true only for a name not seen before, which keeps a query made every frame
    // from filling the log.
    if (unknownAxes_.insert(std::string(name)).second)
        world_.log().error("Input: there is no axis \"" + std::string(name) + "\"");
    return 0;
}

float Input::touchpadAxis(std::string_view padName, int axisIndex) const {
    for (const Ref<TouchPad>& pad : pads_)
        if (const TouchPad* p = pad.get(); p && p->padName == padName) return p->axis(axisIndex);
    return 0;
}

void Input::addTouchPad(TouchPad& pad) {
    if (std::find(pads_.begin(), pads_.end(), Ref<TouchPad>(&pad)) == pads_.end()) pads_.emplace_back(&pad);
}

void Input::removeTouchPad(TouchPad& pad) {
    // Also clears out entries whose pad no longer exists.
    std::erase_if(pads_, [&](const Ref<TouchPad>& p) { return !p || p.get() == &pad; });
}

}  // namespace engine
