#include "game/shell/FPSHUD.h"

#include <cstdio>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

void FPSHUD::start() {
    if (!Textt) {
        log().warning(describe() + ": the frame-rate readout needs a text label");
        setEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FPSHUD::update() {
    const engine::Time& t = time();
    timeleft.get() -= t.deltaTime;
    // Time scale over scaled frame time is one over the real frame time; reading it that way keeps
    // a paused frame (0 / 0) out of the average.
    if (t.unscaledDeltaTime > 0) {
        accum.get() += 1 / t.unscaledDeltaTime;
        ++frames.get();
    }
    if (timeleft.get() > 0 || frames.get() == 0) return;
    const float fps = accum.get() / float(frames.get());
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f FPS", fps);
    Textt->text = shown;
    if (fps < 10)
        Textt->color = {1, 0, 0, 1};
    else if (fps < 20)
        Textt->color = {1, 0.92f, 0.016f, 1};
    else
        Textt->color = {0, 1, 0, 1};
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

TRACKSIDE_COMPONENT(FPSHUD) {
    t.field("Textt", &FPSHUD::Textt);
    t.field("updateInterval", &FPSHUD::updateInterval);
    t.rule([](const FPSHUD& f, engine::RuleReport& r) {
        if (f.updateInterval <= 0) r.fail("updateInterval", "must be above 0");
    });
}

}  // namespace game
