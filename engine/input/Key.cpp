#include "engine/input/Key.h"

namespace engine {

EnumTable enumTable(Key) {
    static const EnumEntry table[] = {
        {"None", 0},   {"LeftArrow", 1}, {"RightArrow", 2}, {"UpArrow", 3}, {"DownArrow", 4},  {"Space", 5},
        {"Return", 6}, {"Escape", 7},    {"A", 8},          {"B", 9},       {"C", 10},         {"D", 11},
        {"E", 12},     {"F", 13},        {"G", 14},         {"H", 15},      {"I", 16},         {"J", 17},
        {"K", 18},     {"L", 19},        {"M", 20},         {"N", 21},      {"O", 22},         {"P", 23},
        {"Q", 24},     {"R", 25},        {"S", 26},         {"T", 27},      {"U", 28},         {"V", 29},
        {"W", 30},     {"X", 31},        {"Y", 32},         {"Z", 33},      {"Backspace", 34},
    };
    static_assert(std::size(table) == keyCount);
    return table;
}

std::optional<Key> keyFromName(std::string_view name) {
    for (const auto& entry : enumTable(Key{}))
        if (name == entry.name && entry.value != 0) return static_cast<Key>(entry.value);
    return std::nullopt;
}

}  // namespace engine
