// The driving level's computer-train chooser: the train matching the player's runs, and the start
// volume is pointed at it.
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/junction/TrainSelect.h"
#include "game/rail/AITrigger.h"
#include "support/FakeLevel.h"

namespace {

using engine::GameObject;

// The chooser is built inactive and filled with three inactive trains. A test sets the level's
// train number, and the trigger if it wants one, and then activates the chooser object, which is
// the moment the choice is made.
class TrainChooser : public ::testing::Test {
protected:
    void SetUp() override {
        chooserObject = &world.create("Chooser");
        chooserObject->setActive(false);
        chooser = &chooserObject->addComponent<game::TrainSelect>();
        for (int i = 1; i <= 3; ++i) {
            GameObject& train = world.create("ComputerTrain" + std::to_string(i));
            train.setActive(false);
            chooser->Trains.push_back(&train);
        }
        // The trigger is created for every test but not handed to the chooser, so a test that
        // leaves `TrainTrigger` unset can still check that this one was not touched.
        trigger = &world.create("Start").addComponent<game::AITrigger>();
    }
    std::vector<bool> running() const {
        std::vector<bool> on;
        for (const auto& train : chooser->Trains) on.push_back(train->activeSelf());
        return on;
    }

    engine::World world;
    // The chooser needs only the driving level's train number.
    testsupport::FakeLevel level;
    GameObject* chooserObject = nullptr;
    game::TrainSelect* chooser = nullptr;
    game::AITrigger* trigger = nullptr;
};

TEST_F(TrainChooser, RunsTrainNMinusOneAndPointsTheTriggerAtIt) {
    level.train = 2;
    chooser->TrainTrigger = trigger;
    chooserObject->setActive(true);
    // Train numbers count from 1 and the list from 0, so train 2 runs entry 1 and the others stay
    // off.
    EXPECT_EQ(running(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(trigger->AITrain.get(), chooser->Trains[1].get());
}

TEST_F(TrainChooser, WithoutATriggerOnlyTheTrainRuns) {
    level.train = 1;
    chooserObject->setActive(true);
    EXPECT_EQ(running(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(trigger->AITrain.get(), nullptr);
}

TEST_F(TrainChooser, ATrainNumberWithoutAnEntryChoosesNoneAndSaysSo) {
    // Train 4 would be entry 3, one past the last of the three. The choice must end there with a
    // log line, with no train switched on and the trigger left empty.
    level.train = 4;
    chooser->TrainTrigger = trigger;
    chooserObject->setActive(true);
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(trigger->AITrain.get(), nullptr);
    EXPECT_TRUE(
        world.log().contains("Chooser: no computer train for train 4 (Trains holds 3); none is chosen"));
}

TEST_F(TrainChooser, ContentMustGiveEveryPurchasableTrainItsComputerTrain) {
    struct Case {
        int trains;
        bool missing;
        std::size_t failures;
    };
    for (const Case& c : {Case{5, false, 0}, Case{3, false, 1}, Case{5, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.trains << " trains, missing " << c.missing);
        // New places are filled with the first train, so they are not null. The null entry is
        // written in the last case only and cannot leak into another.
        chooser->Trains.resize(std::size_t(c.trains), chooser->Trains.front());
        if (c.missing) chooser->Trains[4] = nullptr;
        engine::RuleReport report;
        // The content rule is run directly on the component, and the chooser object stays inactive
        // throughout.
        chooser->type().check(*chooser, report);
        // The failure is reported once for the list as a whole: three trains where five are needed
        // still give 1, not 2.
        EXPECT_EQ(report.failures.size(), c.failures);
        for (const auto& failure : report.failures) EXPECT_EQ(failure.field, "Trains");
    }
}

}  // namespace
