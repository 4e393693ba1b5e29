/*
 * Puts a message on the object's own label and into the log, then switches the object off and on
 * so that everything tied to its activation starts over.
 */
#include "game/shell/NoticeText.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game {

void NoticeText::Say(const std::string& text) {
    // With no Text here the line still reaches the log and the object is still restarted.
    if (auto* label = gameObject().getComponent<engine::Text>()) label->text = text;
    world().log().info("Notice: " + text);
    // Shown again from the start: its timer to go runs anew.
    gameObject().setActive(false);
    gameObject().setActive(true);
}

TRACKSIDE_COMPONENT(NoticeText) {
    t.op("Say", &NoticeText::Say);
    t.rule([](const NoticeText& n, engine::RuleReport& r) {
        if (!n.gameObject().getComponent<engine::Text>()) r.fail("", "must sit on an object with a Text");
    });
}

}  // namespace game
