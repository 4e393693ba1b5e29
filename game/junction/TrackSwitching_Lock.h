#pragma once
// A volume on the track that locks a switch when a train comes onto it and frees it where the
// train has left it, so a tap cannot split a train between the branches.

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Object.h"

namespace game {

class TurnTrigger_AITrain;

class TrackSwitching_Lock : public engine::Component {
public:
    enum class TrackLockSystem { Lock = 0, Unlock = 1 };

    engine::Ref<TurnTrigger_AITrain> AiTrain;
    TrackLockSystem TrackCondition = TrackLockSystem::Lock;

    void onTriggerEnter(engine::Collider& other) override;
};

inline engine::EnumTable enumTable(TrackSwitching_Lock::TrackLockSystem) {
    using L = TrackSwitching_Lock::TrackLockSystem;
    static const engine::EnumEntry table[] = {{"Lock", L::Lock}, {"Unlock", L::Unlock}};
    return table;
}

}  // namespace game
