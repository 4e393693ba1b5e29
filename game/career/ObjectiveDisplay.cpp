/*
 * Types a text into a label one UTF-8 character at a time and holds back hiding until it could be
 * read. Enabling splits the text, clears both flags and starts typeOut, which sets read_ at its
 * end. Of the hide request and the end of the reading time, whichever comes second deactivates the
 * object.
 */
#include "game/career/ObjectiveDisplay.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The lead byte gives the length: 0xC3 lies between 0xC0 and 0xE0, so two bytes form one entry. A
// stray continuation byte becomes an entry of its own.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void ObjectiveDisplay::onEnable() {
    splitEnter = characters(Objective);
    read_ = false;
    hideAsked_ = false;
    startCoroutine(typeOut());
    if (Vo) Vo->play();
}

void ObjectiveDisplay::hideWhenRead() {
    if (read_.get())
        gameObject().setActive(false);
    else
        hideAsked_ = true;
}

engine::Coroutine ObjectiveDisplay::typeOut() {
    if (msgShow) msgShow->text.clear();
    // Letter i is due after i delays of game time spent typing, not after i waits: a frame longer
    // than the delay shows every letter due by then, so the typing takes as long at any frame rate.
    const std::size_t count = splitEnter.size();
    std::size_t shown = 0, delays = 0;
    double typing = 0;
    for (;;) {
        for (; shown < count && shown <= delays; ++shown)
            if (msgShow) msgShow->text += splitEnter[shown];
        if (delays >= count) break;
        co_await engine::nextFrame();
        typing += time().deltaTime;
        // At a delay of 0.05 s, 0.12 s of typing makes 2 delays, so letters 0 to 2 are due. The
        // 1e-6 keeps a sum just under a whole multiple from holding a letter back a frame.
        const std::size_t passed =
            CharactorDelay > 0 ? std::min(count, static_cast<std::size_t>(typing / CharactorDelay + 1e-6))
                               : count;
        // At most one sound a frame, however many letters came due.
        if (passed > delays && !Vo && typingSound) typingSound->play();
        delays = passed;
    }
    // An empty text needs no reading time and counts as read at once.
    if (count > 0) co_await engine::seconds(ReadSeconds);
    read_ = true;
    if (hideAsked_.get()) gameObject().setActive(false);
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
