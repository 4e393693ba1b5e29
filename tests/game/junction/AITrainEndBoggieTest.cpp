// The last bogie of a computer train crossing a driving level: past the crossing it turns the
// signal green, and a player waiting at the signal is shown the accelerator help.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/junction/AITrainEndBoggie.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"
#include "support/FakeLevel.h"

namespace {

using engine::GameObject;
using game::TriggerType;

class LastBogie : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& signalObject = world.create("Signal");
        signal = &signalObject.addComponent<game::Signal>();
        signal->RedLight = &signalObject.addChild("Red");
        signal->GreenLight = &signalObject.addChild("Green");
        signal->RedSignal();
        bogie = &world.create("LastBogie").addComponent<game::AITrainEndBoggie>();
    }

    // The bogie meets a volume of this kind guarding the signal.
    void pass(TriggerType type) {
        GameObject& volume = world.create("Volume");
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        auto& trigger = volume.addComponent<game::AITrigger>();
        trigger.TriggerType = type;
        trigger.SignalObj = signal;
        bogie->onTriggerEnter(box);
    }

    engine::World world;
    testsupport::FakeLevel level;
    game::Signal* signal = nullptr;
    game::AITrainEndBoggie* bogie = nullptr;
};

TEST_F(LastBogie, TurnsTheSignalGreenOnlyAtTheCrossing) {
    pass(TriggerType::StopTrigger);
    EXPECT_TRUE(signal->SignalOn);
    pass(TriggerType::CrosedTrigger);
    EXPECT_FALSE(signal->SignalOn);
}

TEST_F(LastBogie, AWaitingPlayerGetsTheAcceleratorHelp) {
    struct Case {
        float throttle;
        bool help;
    };
    for (const Case& c : {Case{0.5f, false}, Case{0.1f, true}, Case{0, true}}) {
        const int shown = level.accelHelps;
        level.throttle = c.throttle;
        signal->RedSignal();
        pass(TriggerType::CrosedTrigger);
        EXPECT_FALSE(signal->SignalOn);
        EXPECT_EQ(level.accelHelps - shown, c.help ? 1 : 0) << c.throttle;
    }
    pass(TriggerType::StopTrigger);
    EXPECT_EQ(level.accelHelps, 2) << "only the crossing shows it";
}

}  // namespace
