/*
 * Feeds a parsed script into Input frame by frame. Installing hands the player to the world and
 * registers it as an input source; from then on feed() moves a cursor, next_, forward through the
 * ordered steps. validate() reads from the same cursor, so it checks just the steps still to play
 * and changes nothing.
 */
#include "engine/input/ScriptPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"

namespace engine {

ScriptPlayer& ScriptPlayer::install(World& world, InputScript script) {
    ScriptPlayer& player = world.own(std::make_unique<ScriptPlayer>(world, std::move(script)));
    Input::install(world).addSource(player);
    return player;
}

ScriptPlayer::ScriptPlayer(World& world, InputScript script) : world_(world), script_(std::move(script)) {}

std::vector<ScriptError> ScriptPlayer::validate(World& world, std::string_view scene) const {
    std::vector<ScriptError> errors;
    const auto& steps = script_.steps();
    for (std::size_t i = next_; i < steps.size(); ++i) {
        const ScriptStep& step = steps[i];
        // With an empty scene argument, the steps checked are those written before any "scene"
        // line; steps under a named scene are passed over.
        if (step.objectPath.empty() || (!step.scene.empty() && step.scene != scene)) continue;
        if (!world.findPath(step.objectPath, true))
            errors.push_back(
                {script_.source(), step.line,
                 "there is no object \"" + step.objectPath + "\"" +
                     (scene.empty() ? std::string() : " in scene \"" + std::string(scene) + "\"")});
    }
    return errors;
}

void ScriptPlayer::feed(Input& input, std::int64_t frame) {
    const auto& steps = script_.steps();
    // Steps are ordered by frame, so the first later one ends the loop. Overdue steps play too: if
    // steps sit at frames 3 and 5 and the first call is for frame 5, both go out, in order.
    for (; next_ < steps.size() && steps[next_].frame <= frame; ++next_) {
        const ScriptStep& step = steps[next_];
        InputEvent event = step.event;
        if (!step.objectPath.empty()) {
            // Objects are looked up when their step plays: the scene may have changed since validation.
            const GameObject* target = world_.findPath(step.objectPath, true);
            const ScreenLocator* locator = world_.service<ScreenLocator>();
            const auto point = target && locator ? locator->screenPointOf(*target) : std::nullopt;
            if (!point) {
                world_.log().error(script_.source() + ":" + std::to_string(step.line) + ": \"" +
                                   step.objectPath + "\" " +
                                   (target ? "is not on screen" : "does not exist") + "; step skipped");
                // The loop header still advances next_, so a skipped step is dropped for good, not
                // retried next frame.
                continue;
            }
            event.position = *point;
        }
        input.inject(event);
    }
}

}  // namespace engine
