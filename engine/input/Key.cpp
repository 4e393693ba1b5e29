/*
 * Ties key names, as text, to Key values through one static table. Name lookup scans that table,
 * while digit lookup skips it and computes the value from the enum's order. Nothing here changes
 * after the table is built.
 */
#include "engine/input/Key.h"

namespace engine {

// The unnamed parameter only selects this overload by type, so callers pass any Key, such as
// Key{}.
EnumTable enumTable(Key) {
    static const EnumEntry table[] = {
        {"None", Key::None},
        {"LeftArrow", Key::LeftArrow},
        {"RightArrow", Key::RightArrow},
        {"UpArrow", Key::UpArrow},
        {"DownArrow", Key::DownArrow},
        {"Space", Key::Space},
        {"Return", Key::Return},
        {"Escape", Key::Escape},
        {"A", Key::A},
        {"B", Key::B},
        {"C", Key::C},
        {"D", Key::D},
        {"E", Key::E},
        {"F", Key::F},
        {"G", Key::G},
        {"H", Key::H},
        {"I", Key::I},
        {"J", Key::J},
        {"K", Key::K},
        {"L", Key::L},
        {"M", Key::M},
        {"N", Key::N},
        {"O", Key::O},
        {"P", Key::P},
        {"Q", Key::Q},
        {"R", Key::R},
        {"S", Key::S},
        {"T", Key::T},
        {"U", Key::U},
        {"V", Key::V},
        {"W", Key::W},
        {"X", Key::X},
        {"Y", Key::Y},
        {"Z", Key::Z},
        {"Backspace", Key::Backspace},
        {"Alpha0", Key::Alpha0},
        {"Alpha1", Key::Alpha1},
        {"Alpha2", Key::Alpha2},
        {"Alpha3", Key::Alpha3},
        {"Alpha4", Key::Alpha4},
        {"Alpha5", Key::Alpha5},
        {"Alpha6", Key::Alpha6},
        {"Alpha7", Key::Alpha7},
        {"Alpha8", Key::Alpha8},
        {"Alpha9", Key::Alpha9},
        {"GamepadA", Key::GamepadA},
        {"GamepadB", Key::GamepadB},
        {"GamepadX", Key::GamepadX},
        {"GamepadY", Key::GamepadY},
        {"GamepadLeftShoulder", Key::GamepadLeftShoulder},
        {"GamepadRightShoulder", Key::GamepadRightShoulder},
        {"GamepadLeftTrigger", Key::GamepadLeftTrigger},
        {"GamepadRightTrigger", Key::GamepadRightTrigger},
        {"GamepadDPadUp", Key::GamepadDPadUp},
        {"GamepadDPadDown", Key::GamepadDPadDown},
        {"GamepadDPadLeft", Key::GamepadDPadLeft},
        {"GamepadDPadRight", Key::GamepadDPadRight},
        {"GamepadBack", Key::GamepadBack},
        {"GamepadStart", Key::GamepadStart},
        {"Tab", Key::Tab},
        {"F3", Key::F3},
    };
    // Compares counts only: a key added before F3 without a row stops the build, but a repeated
    // row or misspelt name does not. A key appended after F3 leaves keyCount unchanged.
    static_assert(std::size(table) == keyCount);
    return table;
}

// Matching is exact and case-sensitive, so "space" finds nothing. "None" has a row but its value
// is 0, so it too yields nullopt, and a returned key is never Key::None.
std::optional<Key> keyFromName(std::string_view name) {
    for (const auto& entry : enumTable(Key{}))
        if (name == entry.name && entry.value != 0) return static_cast<Key>(entry.value);
    return std::nullopt;
}

Key digitKey(int digit) {
    // Without this check, 10 would give GamepadA and -1 Backspace, the neighbours of the digits in
    // the enum.
    if (digit < 0 || digit > 9) return Key::None;
    // Needs Alpha0 to Alpha9 to stay consecutive and ascending: Alpha0 is 35, so digit 7 gives 42,
    // Alpha7.
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + digit);
}

}  // namespace engine
