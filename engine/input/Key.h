#pragma once
// The keys the game reads: arrows, space, return, escape (the phone's back key), letters, backspace
// (text fields), Tab (moving the menus' focus), F3 (the frame rate), the number row (the junction's switches
// and signals), and a game controller's buttons and triggers, which the window turns into keys of their own.

#include <optional>
#include <string_view>

#include "engine/core/FieldType.h"

namespace engine {

enum class Key {
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Return,
    Escape,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Backspace,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    GamepadA,
    GamepadB,
    GamepadX,
    GamepadY,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    GamepadLeftTrigger,
    GamepadRightTrigger,
    GamepadDPadUp,
    GamepadDPadDown,
    GamepadDPadLeft,
    GamepadDPadRight,
    GamepadBack,
    GamepadStart,
    Tab,
    F3,
};

inline constexpr int keyCount = static_cast<int>(Key::F3) + 1;

// The number-row key of a digit 0..9; None for any other value.
Key digitKey(int digit);

EnumTable enumTable(Key);
// "Space", "LeftArrow", "Q"...; none for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
