/*
 * Drives the two countdowns of TimerAd, one leading to an ad notice and one serving as the fuel
 * tank, in steps of a sixtieth of a second. Both move only while the level is under way, which
 * FakeLevel decides. Fuel drains by one unit a second; running out first opens the refill offer,
 * and a refill through FF_Reset_Video or FF_Reset_Inter brings up the gauge. After that, low fuel
 * shows the refill button and an empty tank the revive panel.
 */
#include "game/ads/TimerAd.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/FakeLevel.h"
#include "support/StepFrames.h"

namespace {

using game::TimerAd;

class Timers : public testing::Test {
protected:
    Timers() {
        const auto hidden = [&](const char* name) {
            engine::GameObject& o = world.create(name);
            o.setActive(false);
            return &o;
        };
        notice = hidden("AdLoading");
        offer = hidden("FuelOffer");
        button = hidden("RefillButton");
        revive = hidden("Revive");
        engine::GameObject& holder = world.create("Timers");
        // Held inactive until the times and objects are set, because the timer takes its starting
        // maximum from AdShowTime: 10 here becomes MaxTime.
        holder.setActive(false);
        timer = &holder.addComponent<TimerAd>();
        timer->AdShowTime = 10;
        timer->FFAdTime = 20;
        timer->AdLoading = notice;
        timer->FF_AdPanel = offer;
        timer->FFAdBtn = button;
        timer->RevivePanel = revive;
        timer->TimerText = &world.create("TimerText").addComponent<engine::Text>();
        timer->FillerImage = &world.create("TimerFill").addComponent<engine::Image>();
        timer->FF_Bar = &world.create("FuelBar").addComponent<engine::Image>();
        timer->FF_Bartxt = &world.create("FuelText").addComponent<engine::Text>();
        holder.setActive(true);
    }
    // Adding one half rounds to the nearest whole frame; plain truncation could lose a frame when
    // the product falls just under a whole number.
    void run(float seconds) { testsupport::stepFrames(world, int(seconds * 60 + 0.5f)); }

    engine::World world;
    // Under way unless a test says otherwise.
    testsupport::FakeLevel level;
    engine::GameObject *notice, *offer, *button, *revive;
    TimerAd* timer;
};

TEST_F(Timers, TheCountdownShowsItsSecondsAndStartsAgainAfterItsNotice) {
    run(2.5);
    EXPECT_EQ(timer->MaxTime, 10);
    // 7.5 s are left: the text drops the fraction, while the fill keeps it as 0.75.
    EXPECT_EQ(timer->TimerText->text, "7 Sec");
    EXPECT_NEAR(timer->FillerImage->fillAmount(), 0.75f, 0.01f);
    run(7.6);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(timer->AdCheck);
    run(2);
    EXPECT_FALSE(timer->AdCheck);
    EXPECT_NEAR(timer->AdShowTime, 10, 0.2f);
}

TEST_F(Timers, NothingRunsWhileTheLevelDoesNot) {
    level.going = false;
    run(30);
    // Exact equality is meant: not even one frame may be taken off.
    EXPECT_EQ(timer->AdShowTime, 10);
    EXPECT_EQ(timer->FFAdTime, 20);
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(Timers, FuelDrainsUnseenUntilTheFirstRefillThenTheGaugeShowsAndItsEndOpensTheRevivePanel) {
    run(19.9);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(timer->FF_Bartxt->text, "") << "no gauge before the first refill";
    run(0.2);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_TRUE(timer->FF_AdCheck);
    run(5);
    EXPECT_LE(timer->FFAdTime, 0) << "stands while the offer is open";
    // Closed without a video: an empty tank gets the reserve.
    timer->FF_Reset_Inter();
    EXPECT_EQ(timer->FFAdTime, TimerAd::reserve);
    EXPECT_EQ(timer->FF_Bartxt->text, "50 %");
    // Long enough to empty the reserve. A refill has been made by now, so this time the end of the
    // fuel leads to the revive panel.
    run(50.1);
    EXPECT_TRUE(revive->activeSelf());
}

TEST_F(Timers, TheGaugeReadsItsFuelAndOffersARefillBelowThirtyPercent) {
    timer->FF_Reset_Video(100);
    EXPECT_EQ(timer->FF_Bartxt->text, "100 %");
    EXPECT_FALSE(button->activeSelf());
    run(74.5);
    // 100 less 74.5 leaves 25.5, shown as 25 and filled to 0.255, which is under the thirty per
    // cent limit.
    EXPECT_EQ(timer->FF_Bartxt->text, "25 %");
    EXPECT_NEAR(timer->FF_Bar->fillAmount(), 0.255f, 0.01f);
    EXPECT_TRUE(button->activeSelf());
    timer->AdBtnClick();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(offer->activeSelf());
    // Not offered again until a refill by video.
    run(5);
    EXPECT_FALSE(button->activeSelf());
    timer->FF_Reset_Inter();
    // The 25.5 from before less the five seconds just run; the reserve is only for a tank that is
    // empty.
    EXPECT_NEAR(timer->FFAdTime, 20.5f, 0.1f) << "fuel left is kept";
    run(1);
    EXPECT_FALSE(button->activeSelf());
    timer->FF_Reset_Video(30);
    EXPECT_EQ(timer->FFMaxTime, 30);
    // A refill of 30 also sets the maximum to 30, so the 8 left are about 27 per cent and the
    // button is due again.
    run(22);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(Timers, ARefillOfNothingReadsAsAnEmptyGauge) {
    timer->FF_Reset_Video(0);
    // With a maximum of 0 a plain division would be 0 by 0, a NaN, which compares unequal to 0 and
    // would fail here.
    EXPECT_EQ(timer->FF_Bar->fillAmount(), 0.0f);
}

}  // namespace
