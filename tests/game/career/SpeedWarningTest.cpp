/*
 * Sets a train speed and a limit on the level controller, steps the world and compares the colours
 * of the HUD's speed labels and limit board. From the limit upward, in either direction, both take
 * the warning colour; the board alternates between that and its own colour while the warning
 * lasts. Below the limit both return to the colours the fixture gave them before activating the
 * HUD.
 */
#include "game/career/SpeedWarning.h"

#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/ui/Image.h"

namespace tracksidetest {
namespace {

const engine::Color white = engine::Color::white();
const engine::Color plate{0.1f, 0.2f, 0.3f, 0.7f};

class SpeedWarnings : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        GameObject& hud = world.create("Hud");
        hud.setActive(false);
        warning = &hud.addComponent<game::SpeedWarning>();
        for (const char* name : {"Speed", "SpeedDial"}) {
            auto& label = hud.addChild(name).addComponent<engine::Text>();
            label.color = white;
            warning->SpeedLabels.emplace_back(&label);
        }
        warning->LimitBoard = &hud.addChild("LimitPlate").addComponent<engine::Image>();
        warning->LimitBoard->color = plate;
        hud.setActive(true);
        run(1.0f / 60);
    }
    // The second label, so the check fails if just the first in the list is coloured.
    engine::Color speedColor() const { return warning->SpeedLabels[1]->color; }
    engine::Color boardColor() const { return warning->LimitBoard->color; }

    game::SpeedWarning* warning = nullptr;
};

TEST_F(SpeedWarnings, WarnFromTheLimitUpInEitherDirection) {
    const std::pair<int, bool> speeds[] = {{0, false}, {59, false}, {60, true},
                                           {73, true}, {-60, true}, {-59, false}};
    level->CurSpeedLimit = 60;
    // The size of the speed counts and the limit itself already warns: -60 does, -59 does not.
    // Each speed gets one frame, so the three warning frames in a row stay within the board's
    // first lit phase.
    for (const auto& [speed, warns] : speeds) {
        level->TrainSpeed = speed;
        run(1.0f / 60);
        EXPECT_EQ(warning->warning(), warns) << speed;
        EXPECT_EQ(speedColor(), warns ? warning->WarningColor : white) << speed;
        EXPECT_EQ(boardColor(), warns ? warning->WarningColor : plate) << speed;
    }
}

TEST_F(SpeedWarnings, TheLimitBoardFlashesInGameTimeAndTheColoursComeBackBelowTheLimit) {
    level->CurSpeedLimit = 40;
    level->TrainSpeed = 55;
    run(0.2f);
    EXPECT_EQ(boardColor(), warning->WarningColor);
    run(0.1f);
    EXPECT_EQ(boardColor(), plate);
    world.time().setTimeScale(0);
    run(1);
    EXPECT_EQ(boardColor(), plate) << "paused: the flash stands still";
    world.time().setTimeScale(1);
    // Paused time adds nothing, so the warning is 0.3 + 0.25 = 0.55 s old after this and the board
    // is lit again.
    run(0.25f);
    EXPECT_EQ(boardColor(), warning->WarningColor);
    EXPECT_EQ(speedColor(), warning->WarningColor);

    level->CurSpeedLimit = 80;  // a new speed zone
    run(1.0f / 60);
    EXPECT_EQ(boardColor(), plate);
    EXPECT_EQ(speedColor(), white);
}

}  // namespace
}  // namespace tracksidetest
