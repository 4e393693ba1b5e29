#pragma once
// What moves a 2D body: the simulation (Dynamic), the game (Kinematic) or nothing (Static).

#include "engine/core/FieldType.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

inline EnumTable enumTable(RigidbodyType2D) {
    static const EnumEntry table[] = {{"Dynamic", RigidbodyType2D::Dynamic},
                                      {"Kinematic", RigidbodyType2D::Kinematic},
                                      {"Static", RigidbodyType2D::Static}};
    return table;
}

}  // namespace engine
