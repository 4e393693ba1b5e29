#pragma once
// The small notice that stays on screen while progress is not being kept, "Progress is not being
// saved: disk full". It watches the world's store, so it appears the frame a transaction fails and
// on every screen that holds one (content/templates/shell/UnsavedNotice.json).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/settings/StoreFailure.h"

namespace engine {
class GameObject;
class SettingsStore;
class Text;
}  // namespace engine

namespace game {

// "Progress is not being saved: " and the reason in the player's words; empty for None.
std::string unsavedNoticeText(engine::StoreFailure cause);

class UnsavedNotice final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Notice;  // shown while progress is not kept, hidden otherwise
    engine::Ref<engine::Text> NoticeText;    // says why

    void onEnable() override;
    void update() override;

private:
    void show(engine::StoreFailure cause);

    engine::Transient<engine::SettingsStore*> store_;
    engine::Transient<engine::StoreFailure, engine::StoreFailure::None> shown_;
};

}  // namespace game
