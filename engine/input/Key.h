#pragma once
// The keyboard keys the game reads: arrows, space, return, escape (the phone's back key), letters and
// backspace (text fields).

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
};

inline constexpr int keyCount = static_cast<int>(Key::Backspace) + 1;

EnumTable enumTable(Key);
// "Space", "LeftArrow", "Q"...; none for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
