// The turn slider: dragging its handle on the left half of the screen chooses the branch, or a
// key holds it at one end.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/career/TurnKey.h"
#include "game/career/TurnSlider.h"
#include "support/RailScene.h"

namespace railtest {
namespace {

class TurnSliderScene : public RailScene {
protected:
    engine::Screen screen;  // 1280 x 720
    engine::Input* input = nullptr;
    game::TurnSlider* slider = nullptr;
    GameObject* thumb = nullptr;
    engine::PointerEvent press;

    void SetUp() override {
        world.setService<engine::Screen>(&screen);
        RailScene::SetUp();
        engine::UiInput::install(world);
        input = world.service<engine::Input>();
        GameObject& canvas = world.create("Canvas");
        canvas.addComponent<engine::Canvas>();
        // The slider's image spans x 140..340 on screen; the handle rests at its middle, x 240.
        GameObject& image = canvas.addChild("TurnSlider");
        auto& rect = image.addComponent<engine::RectTransform>();
        rect.anchoredPosition = {-400, -200};
        rect.sizeDelta = {200, 40};
        thumb = &image.addChild("Thumb");
        thumb->addComponent<engine::RectTransform>().sizeDelta = {30, 30};
        slider = &image.addComponent<game::TurnSlider>();
        slider->Thumb = thumb;
        startLevel(&world.create("Train"));
        testsupport::stepFrames(world, 1);
        game::TurnSlider::Dragging = false;
        game::TrainController::mouseOverUI = false;
    }

    float handleX() const { return thumb->transform.position().x; }
    std::size_t turns(bool left) { return world.log().count(left ? "TakeTurn True" : "TakeTurn False"); }
};

TEST_F(TurnSliderScene, PressAndReleaseMarkTheDrag) {
    slider->onPointerDown(press);
    EXPECT_TRUE(game::TurnSlider::Dragging);
    EXPECT_TRUE(game::TrainController::mouseOverUI);
    slider->onPointerUp(press);
    EXPECT_FALSE(game::TurnSlider::Dragging);
    // Nothing clears the look-around camera's flag.
    EXPECT_TRUE(game::TrainController::mouseOverUI);
    EXPECT_EQ(world.log().count("Down"), 1u);
    EXPECT_EQ(world.log().count("Up"), 1u);
}

TEST_F(TurnSliderScene, HandleFollowsALeftHalfTouchWithinTheImageAndTurnsPastTheDeadZone) {
    struct Case {
        float touchX;
        float handleX;
        int leftTurns, rightTurns;
    };
    const Case cases[] = {
        {100, 140, 1, 0},                    // clamped to the image's left edge
        {235, 235, 0, 0},                    // exactly 5 left of rest: no turn
        {245, 245, 0, 0},                    // exactly 5 right of rest: no turn
        {246, 246, 0, 1}, {400, 340, 0, 1},  // clamped to the right edge
        {900, 240, 0, 0},                    // right half of the screen: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch at " << c.touchX);
        world.log().clear();
        thumb->transform.setPosition({240, thumb->transform.position().y, 0});
        input->beginTouch(1, {c.touchX, 160});
        slider->onPointerDown(press);
        testsupport::stepFrames(world, 1);
        EXPECT_FLOAT_EQ(handleX(), c.handleX);
        EXPECT_EQ(turns(true), std::size_t(c.leftTurns));
        EXPECT_EQ(turns(false), std::size_t(c.rightTurns));
        input->endTouch(1);
        slider->onPointerUp(press);
        testsupport::stepFrames(world, 2);
    }
}

TEST_F(TurnSliderScene, HoldingPastTheDeadZoneTurnsEveryFrameAndLettingGoSpringsBack) {
    input->beginTouch(1, {100, 160});
    slider->onPointerDown(press);
    testsupport::stepFrames(world, 3);
    EXPECT_EQ(turns(true), 3u);
    EXPECT_TRUE(level->LeftTurn);
    input->moveTouch(1, {330, 160});
    testsupport::stepFrames(world, 1);
    EXPECT_EQ(turns(false), 1u);
    EXPECT_FALSE(level->LeftTurn);

    input->endTouch(1);
    slider->onPointerUp(press);
    testsupport::stepFrames(world, 1);
    // A frame of 1/60 s takes a sixth of the way back to rest.
    EXPECT_NEAR(handleX(), 330 - 90.0f / 6, 0.01f);
    testsupport::stepFrames(world, 120);
    EXPECT_NEAR(handleX(), 240, 0.01f);
    EXPECT_EQ(turns(false), 1u);
}

TEST_F(TurnSliderScene, AKeyHoldsTheHandleAtItsEndAndLettingGoSpringsBack) {
    GameObject& keys = world.create("Keys");
    auto& left = keys.addComponent<game::TurnKey>();
    left.slider = slider;
    left.isLeft = true;
    left.onPointerDown(press);
    testsupport::stepFrames(world, 2);
    EXPECT_FLOAT_EQ(handleX(), 140);
    EXPECT_EQ(turns(true), 2u);
    EXPECT_FALSE(game::TrainController::mouseOverUI) << "the look-around still takes turns";
    left.onPointerUp(press);
    testsupport::stepFrames(world, 120);
    EXPECT_NEAR(handleX(), 240, 0.01f);
    EXPECT_EQ(turns(true), 2u);

    left.isLeft = false;
    left.onPointerDown(press);
    testsupport::stepFrames(world, 1);
    EXPECT_FLOAT_EQ(handleX(), 340);
    EXPECT_EQ(turns(false), 1u);
    keys.setActive(false);  // the controls hidden with the key down
    testsupport::stepFrames(world, 120);
    EXPECT_NEAR(handleX(), 240, 0.01f);
}

}  // namespace
}  // namespace railtest
