/*
 * Calls a trigger's pointer handler directly with a hand-made press event and checks that its
 * action list runs and that game time resumes.
 */
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/ui/PointerEvent.h"
#include "game/career/MouseEventTrigger.h"

namespace tracksidetest {
namespace {

using MouseEventTriggerTest = TracksideLevel;

TEST_F(MouseEventTriggerTest, TapRunsTheActionsAndResumes) {
    GameObject& lever = world.create("Lever");
    auto& trigger = lever.addComponent<game::MouseEventTrigger>();
    GameObject& gate = hidden("Gate");
    GameObject& note = world.create("Note");
    // The unknown operation sits between two valid ones, so the note being hidden proves that the
    // list carries on past a failure instead of stopping there.
    trigger.TriggerWork = {
        {&gate, "SetActive", true}, {&lever, "NoSuchOperation", {}}, {&note, "SetActive", false}};
    world.time().setTimeScale(0);
    engine::PointerEvent press;
    press.pressed = &lever;
    trigger.onPointerDown(press);
    EXPECT_TRUE(gate.activeSelf());
    EXPECT_FALSE(note.activeSelf());
    EXPECT_EQ(timeScale(), 1);
    // An action that cannot run is reported; the others still run.
    EXPECT_EQ(world.log().errorCount(), 1u);
}

}  // namespace
}  // namespace tracksidetest
