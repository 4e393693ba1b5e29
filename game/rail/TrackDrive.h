#pragma once
// One drive setting of a rail piece: the speed it pushes carts toward, how hard, and which way.

#include "engine/core/FieldType.h"

namespace game {

enum class DriveDirection { Both = 0, Forward = 1, Backward = 2 };

inline engine::EnumTable enumTable(DriveDirection) {
    static const engine::EnumEntry table[] = {{"Both", DriveDirection::Both},
                                              {"Forward", DriveDirection::Forward},
                                              {"Backward", DriveDirection::Backward}};
    return table;
}

struct TrackDrive {
    float targetSpeed = 4.5f;  // track units per second
    float maxForce = 2.0f;     // speed change per second at full drive
    DriveDirection direction = DriveDirection::Forward;

    static void describe(engine::Fields<TrackDrive>& f) {
        f.field("targetSpeed", &TrackDrive::targetSpeed);
        f.field("maxForce", &TrackDrive::maxForce);
        f.field("direction", &TrackDrive::direction);
    }

    // The speed change over dt for a cart moving at `speed` when this drive is scaled by `factor`
    // (negative factors push the other way). Pushes toward the target speed, never past it.
    float speedChange(float factor, float speed, float dt) const;

    // As a retarder: the speed change that slows a cart faster than targetSpeed toward it, by at
    // most maxForce per second, in the ways `direction` allows (Forward: only carts running toward
    // the piece's end). Slower carts are left alone.
    float slowing(float speed, float dt) const;
};

}  // namespace game
