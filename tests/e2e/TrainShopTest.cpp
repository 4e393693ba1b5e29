// The main menu's train shop as content: browsing shows each model on the turntable in turn.

#include <string>

#include "TappedScene.h"

namespace {

class TrainShop : public e2e::TappedScene {
protected:
    TrainShop() : TappedScene("MainMenu") {}
    // The model standing on the turntable, or -1 when none or several are.
    int modelOnShow() const {
        int on = -1;
        for (int k = 0; k < 5; ++k)
            if (shown("TrainLiveScene/TrainModel" + std::to_string(k))) on = on == -1 ? k : -2;
        return on < 0 ? -1 : on;
    }
};

TEST_F(TrainShop, BrowsingShowsEachModelAndWrapsAtBothEnds) {
    const std::pair<const char*, int> presses[] = {{">", 1}, {">", 2}, {"<", 1},
                                                   {"<", 0}, {"<", 4}, {">", 0}};
    std::string script = "@f20 tap-object \"Canvas/MainMenuCanvas/Play\"\n";
    for (std::size_t i = 0; i < std::size(presses); ++i)
        script += "@f" + std::to_string(35 + 10 * i) + " tap-object \"Canvas/TrainShop/" + presses[i].first +
                  "\"\n";
    play(script, 30);
    EXPECT_EQ(modelOnShow(), 0);
    for (const auto& [button, expected] : presses) {
        steps(10);
        EXPECT_EQ(modelOnShow(), expected) << "after " << button;
    }
}

}  // namespace
