/*
 * Plays the entrance by tweening elements from a displaced or shrunken start to the pose they
 * already have. onEnable first turns off taps on the images in Test and schedules their return,
 * then starts the five groups, whose delays overlap. Each element's rect is synced before its
 * position is read, because the end of the slide is taken from there.
 */
#include "game/junction/Trackstweener.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

std::string text(const engine::Vec3& v) {
    char line[96];
    // snprintf stops at the buffer's size and still ends the text with a zero, so an overlong line
    // is cut short.
    std::snprintf(line, sizeof line, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return line;
}

// A panel's element that has not been laid out since the panel was last shown holds a stale pose:
// brought in line first, it slides back to where its rect puts it.
engine::Transform& laidOut(engine::GameObject& item) {
    if (auto* rect = item.getComponent<engine::RectTransform>()) rect->sync();
    return item.transform;
}

}  // namespace

void Trackstweener::onEnable() {
    setRayCasts(false);
    // The wait equals 0.1 + 0.5 s, the moment the first element of a group starting at 0.1 s
    // arrives.
    invoke(tapsBackAfter, [this] { EnableRayCasts(); });
    auto& tweens = require<engine::Tweens>();
    const float away = float(val);
    // Each element starts a little after the one before; a missing one still takes its turn.
    const auto slide = [&](const std::vector<engine::Ref<engine::GameObject>>& items, float firstDelay,
                           float step, engine::Vec3 offset, bool logIt) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            engine::GameObject* item = items[i].get();
            if (!item) continue;
            engine::Transform& t = laidOut(*item);
            if (logIt) log().info(item->name + " :a: " + text(t.localPosition));
            // The offset gives the start, the current pose the end. With val 500, the third
            // element of fromLeft_obj starts 500 to the left, waits 0.1 + 0.1 * 2 = 0.3 s and
            // arrives at 0.8 s.
            tweens.moveFrom(t, t.position() + offset, duration).setDelay(firstDelay + step * float(i));
        }
    };
    slide(movefrom_obj, 0, 0.1f, {0, away, 0}, false);
    slide(fromLeft_obj, 0.1f, 0.1f, {-away, 0, 0}, false);
    for (std::size_t k = 0; k < scalefrom_obj.size(); ++k) {
        engine::GameObject* item = scalefrom_obj[k].get();
        if (!item) continue;
        // OutBack runs a little past full size before it settles.
        tweens.scaleFrom(laidOut(*item), 0.0f, duration)
            .setDelay(0.1f + 0.1f * float(k))
            .setEase(engine::Ease::OutBack);
    }
    slide(fromDown_obj, 0.1f, 0.1f, {0, -away, 0}, true);
    // This group ignores val and starts 1000 away; its wider step gives starts at 0.1, 0.3 and 0.5
    // s.
    slide(fromRight_obj, 0.1f, 0.2f, {1000, 0, 0}, false);
}

void Trackstweener::EnableRayCasts() {
    setRayCasts(true);
}

void Trackstweener::setRayCasts(bool on) {
    for (const auto& image : Test)
        if (image) image->raycastTarget = on;
}

TRACKSIDE_COMPONENT(Trackstweener) {
    t.field("movefrom_obj", &Trackstweener::movefrom_obj);
    t.field("fromLeft_obj", &Trackstweener::fromLeft_obj);
    t.field("scalefrom_obj", &Trackstweener::scalefrom_obj);
    t.field("fromRight_obj", &Trackstweener::fromRight_obj);
    t.field("fromDown_obj", &Trackstweener::fromDown_obj);
    t.field("Test", &Trackstweener::Test);
    t.field("val", &Trackstweener::val);
    t.op("EnableRayCasts", &Trackstweener::EnableRayCasts);
}

}  // namespace game
