#include <gtest/gtest.h>

#include <string>

#include "TracksideLevel.h"
#include "engine/audio/AudioSource.h"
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
    run(0.5f);
    EXPECT_EQ(text->text, "0 %");
    run(5);
    // 5 s of a fill aimed at 1.1 over 10 s; the label shows the fill the frame began with.
    const float fill = gauge->FillerImage->fillAmount();
    EXPECT_NEAR(fill, 0.55f, 0.01f);
    run(1.0f / 60);
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(fill * 100)) + " %");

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

TEST_F(OilGauge, DelayOperationSaysDone) {
    panel->setActive(true);
    gauge->delay();
    EXPECT_EQ(text->text, " Done ");
}

}  // namespace
}  // namespace tracksidetest
