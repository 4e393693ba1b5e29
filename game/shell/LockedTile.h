#pragma once
// A locked level tile or a lock cover, told by its shape and not only its shade. On a tile (an
// object with a Button) it is locked while the button is not interactable, and shows its Lock (a
// padlock and "LOCKED") exactly then; on a cover (no Button) it is locked while shown, and takes
// the presses meant for the tile under it. A press on it while locked says why (Reason) through
// Notice, or only in the log when no notice is set.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
}

namespace game {

class NoticeText;

class LockedTile : public engine::Component {
public:
    engine::Ref<engine::GameObject> Lock;
    std::string Reason;
    engine::Ref<NoticeText> Notice;

    bool locked() const;

    void onEnable() override;
    void update() override;
    void onPointerDown(engine::PointerEvent& event) override;

private:
    void showLock();
    engine::Transient<bool> lockShown_;
};

}  // namespace game
