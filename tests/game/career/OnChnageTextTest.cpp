/*
 * Runs an oil gauge that fills over time and checks its parts together: the percentage label, the
 * filler image, a marker climbing from a start point to an end point, and a looping sound.
 * Activating the panel starts it all, and the tests then step frames and compare the parts with
 * the elapsed time. The marker is tried both on plain transforms and on rects under a canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "TracksideLevel.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/career/OnChnageText.h"

namespace tracksidetest {
namespace {

class OilGauge : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        panel = &hidden("OilPanel");
        gauge = &panel->addComponent<game::OnChnageText>();
        GameObject& label = panel->addChild("Percent");
        text = &label.addComponent<engine::Text>();
        gauge->percentageText = &label;
        gauge->FillerImage = &panel->addChild("Filler").addComponent<engine::Image>();
        GameObject& marker = panel->addChild("Marker");
        marker.addComponent<engine::RectTransform>();
        gauge->MoveUp = &marker;
        gauge->StartPoint = &panel->addChild("Start");
        gauge->EndPoint = &panel->addChild("End");
        gauge->EndPoint->transform.setPosition({0, 300, 0});
        gauge->FillTime = 10;
        gauge->oilSound = &panel->addChild("Oil").addComponent<engine::AudioSource>();
        gauge->oilSound->playOnAwake = false;
        gauge->oilSound->loop = true;
        gauge->oilSound->clip = "music";
    }
    GameObject* panel = nullptr;
    game::OnChnageText* gauge = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(OilGauge, CountsUpThenSaysDoneWithoutShowingNinetyEight) {
    panel->setActive(true);
    EXPECT_EQ(text->text, "0 %");
    EXPECT_TRUE(gauge->oilSound->isPlaying());
    // The fill holds still for this first half second. At 0.11 per second, filling from the start
    // would give 0.605 after 5.5 s, outside the tolerance around 0.55 checked below.
    run(0.5f);
    EXPECT_EQ(text->text, "0 %");
    run(5);
    // 5 s of a fill aimed at 1.1 over 10 s; the label shows the fill the frame began with.
    const float fill = gauge->FillerImage->fillAmount();
    EXPECT_NEAR(fill, 0.55f, 0.01f);
    run(1.0f / 60);
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(fill * 100)) + " %");

    // Collects each distinct label in order. The 300 frames add 5 s, which brings the gauge to
    // about 10.5 s; the fill passes 1 at about 9.6 s (0.5 + 1 / 0.11), so the end is included.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 300; ++frame) {
        run(1.0f / 60);
        if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    EXPECT_EQ(shown.back(), "Done ");
    for (const std::string& s : shown) {
        EXPECT_NE(s, "98 %");
        EXPECT_NE(s, "99 %");
    }
    EXPECT_FLOAT_EQ(gauge->oilSound->volume, 0);
    EXPECT_TRUE(gauge->oilSound->isPaused());
}

// Filling 1.1 in 0.01 s is 110 per second, so a frame of 1/60 s adds about 1.8 and leaps over
// every percentage near the end. The finish must not depend on meeting one exact value. The 0.6 s
// run leaves a few frames after the initial hold.
TEST_F(OilGauge, FrameThatJumpsToFullStillFinishes) {
    gauge->FillTime = 0.01f;
    panel->setActive(true);
    run(0.6f);
    EXPECT_EQ(text->text, "Done ");
}

TEST_F(OilGauge, MarkerClimbsToTheEndPoint) {
    panel->setActive(true);
    run(11);
    EXPECT_NEAR(gauge->MoveUp->transform.position().y, 300, 0.5f);
}

// A gauge drawn on an overlay canvas, shown for the first time: its rects have never been laid
// out, and the marker still starts on its start point and ends on its end point.
TEST_F(OilGauge, OnACanvasShownTheFirstTimeTheMarkerStartsAtItsStartPoint) {
    GameObject& screen = hidden("GaugeCanvas");
    screen.addComponent<engine::Canvas>();
    // Places an object on the canvas, adding a rect if it has none. Both anchors sit on the same
    // corner, so anchoredPosition is a plain offset from it and can be compared with the numbers
    // given here.
    const auto rect = [&](GameObject& object, engine::Vec2 at) {
        object.setParent(&screen, false);
        auto* r = object.getComponent<engine::RectTransform>();
        if (!r) r = &object.addComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = at;
        r->sizeDelta = {20, 20};
    };
    rect(*gauge->StartPoint, {1130, 230});
    rect(*gauge->EndPoint, {1130, 530});
    rect(*gauge->MoveUp, {400, 400});
    panel->setParent(&screen, false);
    // The panel is activated under a canvas that is still hidden, so the gauge begins only when
    // the screen itself is shown on the next line.
    panel->setActive(true);
    screen.setActive(true);
    auto& marker = *gauge->MoveUp->getComponent<engine::RectTransform>();
    const engine::Vec3 start = gauge->StartPoint->transform.position();
    EXPECT_NEAR(glm::distance(marker.transform().position(), start), 0, 0.5f);
    // Still inside the half second hold, so the marker must not have left its start point.
    run(0.3f);
    EXPECT_NEAR(glm::distance(marker.transform().position(), start), 0, 0.5f);
    run(11);
    EXPECT_NEAR(glm::distance(marker.transform().position(), gauge->EndPoint->transform.position()), 0, 0.5f);
    // The checks above compare world positions; these compare the rect's own coordinates, read
    // after sync(), with the offset given to the end point.
    marker.sync();
    EXPECT_NEAR(marker.anchoredPosition.x, 1130, 0.5f);
    EXPECT_NEAR(marker.anchoredPosition.y, 530, 0.5f);
}

// Called directly, delay() writes the text with a leading space, unlike the "Done " that a
// completed fill leaves.
TEST_F(OilGauge, DelayOperationSaysDone) {
    panel->setActive(true);
    gauge->delay();
    EXPECT_EQ(text->text, " Done ");
}

}  // namespace
}  // namespace tracksidetest
