// The main menu's train shop as content: browsing shows each model on the turntable in turn, and
// the shop's camera circles the model on show while the shop is open.

#include <string>

#include "TappedScene.h"
#include "engine/render/Camera.h"

namespace {

// The whole script is handed over before the first frame, so the tests step to chosen frames
// between its taps and look at the scene there.
class TrainShop : public e2e::TappedScene {
protected:
    TrainShop() : TappedScene("MainMenu") {}
    // The model standing on the turntable, or -1 when none or several are.
    int modelOnShow() const {
        // -1 means none so far and -2 more than one. With models 1 and 3 showing, it goes from 1
        // to -2 and the result is -1.
        int on = -1;
        for (int k = 0; k < 5; ++k)
            if (shown("TrainLiveScene/TrainModel" + std::to_string(k))) on = on == -1 ? k : -2;
        return on < 0 ? -1 : on;
    }
};

TEST_F(TrainShop, BrowsingShowsEachModelAndWrapsAtBothEnds) {
    // Each button with the model expected after it: from 0, "<" wraps to 4, and ">" then wraps
    // back to 0.
    const std::pair<const char*, int> presses[] = {{">", 1}, {">", 2}, {"<", 1},
                                                   {"<", 0}, {"<", 4}, {">", 0}};
    std::string script = "@f20 tap-object \"Canvas/MainMenuCanvas/Play\"\n";
    for (std::size_t i = 0; i < std::size(presses); ++i)
        script += "@f" + std::to_string(35 + 10 * i) + " tap-object \"Canvas/TrainShop/" + presses[i].first +
                  "\"\n";
    // Frame 30 falls after the shop opens and before the first press at 35. Stepping by 10 then
    // puts each check about five frames after its press.
    play(script, 30);
    EXPECT_EQ(modelOnShow(), 0);
    for (const auto& [button, expected] : presses) {
        steps(10);
        EXPECT_EQ(modelOnShow(), expected) << "after " << button;
    }
}

TEST_F(TrainShop, ItsCameraCirclesTheModelOnShowAndTheFrontPageKeepsItsView) {
    // Stopping at frame 10, before the tap on Play, lets the menu's own camera and position be
    // noted first.
    play("@f20 tap-object \"Canvas/MainMenuCanvas/Play\"\n@f700 tap-object \"Canvas/TrainShop/BACK\"\n", 10);
    engine::Camera* menuView = engine::Camera::main(world);
    ASSERT_NE(menuView, nullptr);
    const engine::Vec3 menuPose = menuView->transform().position();
    steps(20);
    engine::Camera* shopView = engine::Camera::main(world);
    ASSERT_NE(shopView, nullptr);
    EXPECT_EQ(shopView->gameObject().name, "TrainShopCamera");
    const engine::Vec3 model = world.findPath("TrainLiveScene/TrainModel0", true)->transform.position();
    // Taken relative to the model, so an unchanged length with a changed direction means an orbit.
    const engine::Vec3 before = shopView->transform().position() - model;
    steps(600);
    const engine::Vec3 after = shopView->transform().position() - model;
    EXPECT_NEAR(glm::length(after), glm::length(before), 1e-2f) << "round the model, at one distance";
    EXPECT_GT(glm::distance(after, before), 1.0f) << "it turned";

    // This carries the run from frame 630 to 730, past the BACK tap at 700.
    steps(100);
    EXPECT_EQ(engine::Camera::main(world), menuView) << "back on the front page, its own view";
    EXPECT_EQ(menuView->transform().position(), menuPose);
}

}  // namespace
