// The small components that sit on the panels beside the rewarded placements.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ads/ADsIcon.h"
#include "game/ads/AdCallOnInput.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/EventCall.h"
#include "game/ads/Interst_OffTime.h"
#include "game/ads/Load_Interstitial_Restart.h"
#include "game/ads/Load_Reward.h"
#include "game/ads/OnAd.h"
#include "support/AdService.h"
#include "support/ScratchDirectory.h"

namespace {

using testsupport::AdService;

// Objects begin hidden so that components can be added and their fields set first; the later
// setActive(true) is then the moment under test.
engine::GameObject& hidden(engine::World& world, const char* name) {
    engine::GameObject& o = world.create(name);
    o.setActive(false);
    return o;
}

// An ad service that is offline at first, so each interstitial call tries to start it again.
struct Uninitialised : AdService {
    // The order matters: start has to run while the device is offline so that it cannot complete,
    // and only then does the network come back.
    Uninitialised() : AdService({}, true) {
        start();
        platform->setReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The start in the constructor has already logged this line once, so two lines in the log mean
    // one try. The result is unsigned: with no line at all it would wrap to a huge number, which
    // still fails the tests that expect 1.
    std::size_t tries() { return logged("Qv >> Admob:Start_Initializing") - 1; }
};

TEST(PanelComponents, LoadRewardAndOnAdSwitchObjectsAsTheirObjectIsShown) {
    engine::World world;
    engine::GameObject& current = world.create("Current");
    engine::GameObject& following = hidden(world, "Next");
    engine::GameObject& extra = hidden(world, "Extra");
    engine::GameObject& panel = hidden(world, "Panel");
    auto& swap = panel.addComponent<game::Load_Reward>();
    swap.This_P = &current;
    swap.Next_P = &following;
    // Both components sit on the same panel, so a single activation has to set off the two of
    // them.
    panel.addComponent<game::OnAd>().AdObject = &extra;
    panel.setActive(true);
    EXPECT_FALSE(current.activeSelf());
    EXPECT_TRUE(following.activeSelf());
    EXPECT_TRUE(extra.activeSelf());
}

TEST(PanelComponents, EventCallRunsOneListWhenShownAndTheOtherWhenHidden) {
    engine::World world;
    engine::GameObject& a = hidden(world, "A");
    engine::GameObject& b = world.create("B");
    engine::GameObject& panel = hidden(world, "Panel");
    auto& call = panel.addComponent<game::EventCall>();
    // Despite their names, OffObjects holds the calls made when the panel is shown and OnObjects
    // those made when it is hidden. B starts active, is switched off by the first list and on
    // again by the second, so each list leaves a visible trace.
    call.OffObjects = {{&a, "SetActive", engine::Value(true)}, {&b, "SetActive", engine::Value(false)}};
    call.OnObjects = {{&b, "SetActive", engine::Value(true)}};
    panel.setActive(true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    panel.setActive(false);
    EXPECT_TRUE(b.activeSelf());
}

TEST(PanelComponents, InterstOffTimeClosesItsPanelAfterTwoAndAHalfSecondsOfRealTime) {
    Uninitialised service;
    engine::GameObject& panel = hidden(service.world, "Notice");
    panel.addComponent<game::Interst_OffTime>();
    // With the time scale at 0 game time stands still, so only a timer on real time can close the
    // panel. The checks at 2.4 s and 2.6 s bracket the 2.5 s.
    service.world.time().setTimeScale(0);
    panel.setActive(true);
    service.run(2.4);
    EXPECT_TRUE(panel.activeSelf());
    service.run(0.2);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(service.tries(), 1u);
}

TEST(PanelComponents, AdsHandlerReachesTheScenesAdService) {
    Uninitialised service;
    auto& handler = service.world.create("Button").addComponent<game::AdsHandler>();
    // The test wires nothing here: the handler has found the service by the time addComponent
    // returns.
    EXPECT_EQ(handler.mediationHandler.get(), service.ads);
    handler.showAD();
    EXPECT_EQ(service.tries(), 1u);
}

TEST(PanelComponents, AdCallOnInputCallsOnceAfterAQuietSpellAndAgainOnlyAfterATouch) {
    Uninitialised service;
    auto& input = engine::Input::install(service.world);
    auto& watcher = hidden(service.world, "Watcher").addComponent<game::AdCallOnInput>();
    // Set while the watcher is hidden, so the three seconds hold from its first active frame.
    watcher.TimeAfterAdCall = 3;
    watcher.gameObject().setActive(true);
    service.run(3.1);
    EXPECT_EQ(service.tries(), 1u);
    EXPECT_TRUE(watcher.AlreadyShown);
    // Ten times the quiet spell without a touch must not bring a second call, because AlreadyShown
    // stays set.
    service.run(30);
    EXPECT_EQ(service.tries(), 1u);
    input.beginTouch(0, {10, 10});
    // A frame has to pass between the touch and its release, or the watcher would have no frame in
    // which to see the finger down.
    service.step(1);
    input.endTouch(0);
    service.step(1);
    EXPECT_TRUE(service.saw("Touch"));
    EXPECT_FALSE(watcher.AlreadyShown);
}

TEST(PanelComponents, LoadInterstitialRestartReloadsTheLevelAtOnce) {
    testsupport::ScratchDirectory content;
    std::filesystem::create_directories(content / "scenes");
    // The smallest level that can be loaded: a scene file with no objects, under the name given to
    // the scene manager.
    content.write("scenes/GamePlay.json", R"({ "objects": [] })");
    engine::World world;
    auto& scenes = engine::SceneManager::install(world, content.path(), {"GamePlay"});
    world.time().setTimeScale(0);
    // Time was stopped just above, so the scale of 1 checked next shows that activation itself
    // resumes the game, before any frame has run.
    hidden(world, "Restart").addComponent<game::Load_Interstitial_Restart>().gameObject().setActive(true);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // The scene change is checked only after one frame, here a sixtieth of a second.
    world.step(1.0f / 60);
    EXPECT_EQ(scenes.activeScene(), "GamePlay");
}

TEST(PanelComponents, ADsIconTurnsThroughItsPicturesAndOpensOnlyConfiguredAddresses) {
    engine::World world;
    engine::Platform::install(world);
    engine::GameObject& icon = hidden(world, "Icon");
    auto& image = icon.addComponent<engine::Image>();
    auto& ads = icon.addComponent<game::ADsIcon>();
    ads.Image = {"game1", "game2", "game3"};
    ads.tiMe = 1;
    icon.setActive(true);
    // The first picture is read before any frame, so showing the icon must already have set it.
    std::vector<std::string> shown = {image.sprite};
    for (int i = 0; i < 3; ++i) {
        // Sixty frames make one second, the value of tiMe, so each round turns one picture; the
        // third round wraps from game3 to game1.
        testsupport::stepFrames(world, 60);
        shown.push_back(image.sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"game1", "game2", "game3", "game1"}));
    ads.Link = "https://play.google.com/store/apps/developer?id=Trackside+Games";
    ads.Btn_myCall();
    EXPECT_TRUE(world.log().contains("Open address: " + ads.Link));
    ads.Link = "https://example.com/elsewhere";
    ads.Btn_myCall();
    // Link now holds the second address, so this counts lines for that one alone; the first
    // address stays in the log.
    EXPECT_EQ(world.log().count("Open address: " + ads.Link), 0u);
}

}  // namespace
