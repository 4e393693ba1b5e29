/*
 * Draws a button as on or off from the audio service's master volume. Enabling draws at once;
 * update then polls the volume and redraws only when it crosses between zero and non-zero.
 */
#include "game/shell/VolumeToggleLook.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
bool soundOn(const engine::World& world) {
    const auto* audio = world.service<engine::Audio>();
    // Any non-zero volume counts as on, so a slider moved from 0.3 to 0.5 redraws nothing; a world
    // without audio also shows on.
    return !audio || audio->masterVolume() != 0;
}
}  // namespace

void VolumeToggleLook::show(bool on) {
    shown_ = on ? 1 : 0;
    if (Label) Label->text = on ? OnText : OffText;
    if (auto* image = gameObject().getComponent<engine::Image>()) image->color = on ? OnColor : OffColor;
}

void VolumeToggleLook::onEnable() {
    show(soundOn(world()));
}

void VolumeToggleLook::update() {
    if (const bool on = soundOn(world()); (on ? 1 : 0) != shown_.get()) show(on);
}

TRACKSIDE_COMPONENT(VolumeToggleLook) {
    t.field("Label", &VolumeToggleLook::Label);
    t.field("OnText", &VolumeToggleLook::OnText);
    t.field("OffText", &VolumeToggleLook::OffText);
    t.field("OnColor", &VolumeToggleLook::OnColor);
    t.field("OffColor", &VolumeToggleLook::OffColor);
}

}  // namespace game
