/*
 * Plays the fuel offer through its three outcomes: a video watched to the end, a video closed
 * early and no connection. Showing the panel pauses the game through the time scale, Get_Reward
 * asks for the video, and either the reward or ClosePage hides the panel and lets time run again.
 * The ad service therefore has to progress in real time while the world stands still.
 */
#include "game/ads/OilReFillAd.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/AdService.h"

namespace {

using game::OilReFillAd;
using testsupport::AdService;

// The offer panel with the objects it switches, wired by hand as a scene would do it.
struct Offer {
    explicit Offer(engine::World& world) {
        const auto hidden = [&](const char* name) {
            engine::GameObject& o = world.create(name);
            o.setActive(false);
            return &o;
        };
        waiting = hidden("Waiting");
        congrats = hidden("Congrats");
        reserve = hidden("Reserve");
        noInternet = hidden("NoInternet");
        gauge = &world.create("Gauge").addComponent<engine::Image>();
        label = &world.create("GaugeText").addComponent<engine::Text>();
        // The panel stays hidden while the component is added and its fields are set, so nothing
        // runs on half-wired pointers; each test shows it when ready.
        panel = hidden("FuelOffer");
        offer = &panel->addComponent<OilReFillAd>();
        offer->Reward_Video = waiting;
        offer->CongratsPanel = congrats;
        offer->IneterstitialAd = reserve;
        offer->NoInternetPanel = noInternet;
        offer->GP_Slider = gauge;
        offer->GP_txt = label;
    }
    engine::GameObject *waiting, *congrats, *reserve, *noInternet, *panel;
    engine::Image* gauge;
    engine::Text* label;
    OilReFillAd* offer;
};

TEST(OilReFillAd, TheOfferPausesAndAWatchedVideoFillsTheGaugeAndResumes) {
    AdService service;
    service.start();
    service.runUntilInitialised();
    Offer offer(service.world);
    offer.panel->setActive(true);
    EXPECT_EQ(service.world.time().timeScale(), 0.0f);
    offer.offer->Get_Reward();
    EXPECT_TRUE(offer.waiting->activeSelf());
    // Six seconds of real time while the game stands still.
    service.run(5.9);
    EXPECT_TRUE(offer.waiting->activeSelf());
    // This takes the wait to 6.1 s, just past its six seconds; the 5.1 s after it cover the video
    // itself.
    service.run(0.2);
    EXPECT_FALSE(offer.waiting->activeSelf());
    service.run(5.1);
    EXPECT_EQ(offer.gauge->fillAmount(), 1.0f);
    EXPECT_EQ(offer.label->text, "100%");
    EXPECT_TRUE(offer.congrats->activeSelf());
    EXPECT_FALSE(offer.panel->activeSelf());
    EXPECT_EQ(service.world.time().timeScale(), 1.0f);
}

TEST(OilReFillAd, AVideoClosedEarlyLeavesTheOfferOpenAndPaused) {
    AdService service([](engine::SdkSettings& s) { s.advertising.watchToEnd = false; });
    service.start();
    service.runUntilInitialised();
    Offer offer(service.world);
    offer.panel->setActive(true);
    offer.offer->Get_Reward();
    // Longer than the 6 s wait and the 5 s video together, so a reward would have arrived by now
    // if one were coming.
    service.run(12);
    EXPECT_TRUE(offer.panel->activeSelf());
    EXPECT_FALSE(offer.congrats->activeSelf());
    EXPECT_EQ(service.world.time().timeScale(), 0.0f);
    // A reward arriving after the offer was shown again grants nothing.
    offer.panel->setActive(false);
    offer.panel->setActive(true);
    // Called directly to play the late reward; hiding and showing the panel first is what makes it
    // late.
    offer.offer->Chk_Coins();
    EXPECT_FALSE(offer.congrats->activeSelf());
}

TEST(OilReFillAd, OfflineItSaysSoAndClosingResumesWithTheReserve) {
    // The second argument starts the service offline.
    AdService service({}, true);
    service.start();
    Offer offer(service.world);
    offer.panel->setActive(true);
    offer.offer->Get_Reward();
    EXPECT_TRUE(offer.noInternet->activeSelf());
    EXPECT_FALSE(offer.waiting->activeSelf());
    offer.offer->ClosePage();
    EXPECT_FALSE(offer.panel->activeSelf());
    EXPECT_TRUE(offer.reserve->activeSelf());
    EXPECT_EQ(service.world.time().timeScale(), 1.0f);
}

}  // namespace
