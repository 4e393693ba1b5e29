/*
 * Each enable splits the objective into characters, and a coroutine then appends them to the label
 * one by one with a pause after each. When Vo is set it plays at once and the typing sound stays
 * silent.
 */
#include "game/career/ObjectiveDisplay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0x41 means 1 byte, 0xC3 means 2, 0xE2 means 3.
        // A stray continuation byte (0x80 to 0xBF) counts as 1, so the loop moves on.
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // substr stops at the end of the text, so a cut-off last sequence yields just the bytes
        // that are left.
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void ObjectiveDisplay::onEnable() {
    splitEnter = characters(Objective);
    startCoroutine(typeOut());
    if (Vo) Vo->play();
}

engine::Coroutine ObjectiveDisplay::typeOut() {
    if (msgShow) msgShow->text.clear();
    for (const std::string& letter : splitEnter) {
        if (msgShow) msgShow->text += letter;
        co_await engine::seconds(CharactorDelay);
        if (!Vo && typingSound) typingSound->play();
    }
}

TRACKSIDE_COMPONENT(ObjectiveDisplay) {
    t.field("Objective", &ObjectiveDisplay::Objective);
    t.field("msgShow", &ObjectiveDisplay::msgShow);
    t.field("CharactorDelay", &ObjectiveDisplay::CharactorDelay);
    t.field("Vo", &ObjectiveDisplay::Vo);
    t.field("typingSound", &ObjectiveDisplay::typingSound);
    t.rule([](const ObjectiveDisplay& o, engine::RuleReport& r) {
        if (o.CharactorDelay < 0) r.fail("CharactorDelay", "must not be negative");
    });
}

}  // namespace game
