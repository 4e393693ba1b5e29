/*
 * Enabling the component counts its pictures and starts an endless coroutine that shows the next
 * sprite, then waits tiMe seconds; a press hands Link to the platform.
 */
#include "game/ads/ADsIcon.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

namespace game {

void ADsIcon::onEnable() {
    maxi = int(Image.size());
    startCoroutine(turn());
}

engine::Coroutine ADsIcon::turn() {
    for (;;) {
        chanGe();
        co_await engine::seconds(tiMe);
    }
}

void ADsIcon::chanGe() {
    // With no pictures, index 0 would already be out of range.
    if (maxi <= 0) return;
    Current = next;
    if (auto* picture = gameObject().getComponent<engine::Image>())
        picture->sprite = Image[std::size_t(Current)];
    // Three pictures give 0, 1, 2, then 0 again.
    next = next + 1 >= maxi ? 0 : next + 1;
}

void ADsIcon::Btn_myCall() {
    require<engine::Platform>().openUrl(Link);
}

TRACKSIDE_COMPONENT(ADsIcon) {
    t.field("Link", &ADsIcon::Link);
    t.field("Image", &ADsIcon::Image);
    t.field("tiMe", &ADsIcon::tiMe);
    t.op("Btn_myCall", &ADsIcon::Btn_myCall);
    t.rule([](const ADsIcon& a, engine::RuleReport& r) {
        if (a.Image.empty()) r.fail("Image", "must hold at least one picture");
        if (a.tiMe <= 0) r.fail("tiMe", "must be above 0");
    });
}

}  // namespace game
