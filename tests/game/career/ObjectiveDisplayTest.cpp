/*
 * Drives the objective panel through a test world and checks what its text reads at given times.
 * Activating the panel starts the typing, and stepping the world brings the later letters. The
 * fixture therefore builds the panel hidden and fills in the text, the delay and the sound first;
 * a test that changes these does so before it activates the panel.
 */
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/audio/AudioSource.h"
#include "game/career/ObjectiveDisplay.h"
#include "support/CaseName.h"

namespace tracksidetest {
namespace {

class ObjectiveTyping : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        panel = &hidden("Objective");
        objective = &panel->addComponent<game::ObjectiveDisplay>();
        objective->msgShow = &panel->addChild("Label").addComponent<engine::Text>();
        objective->CharactorDelay = 0.1f;
        objective->Objective = "Go to the station";
        objective->typingSound = &audio("Typing");
    }
    engine::AudioSource& audio(const char* name) {
        auto& source = panel->addChild(name).addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.clip = "click";
        return source;
    }
    GameObject* panel = nullptr;
    game::ObjectiveDisplay* objective = nullptr;
};

// The first letter is there on activation and the rest follow 0.1 s apart, so letter n appears at
// (n - 1) * 0.1 s: 16 letters at 1.5 s and the 17th at 1.6 s.
TEST_F(ObjectiveTyping, TypesOneLetterPerDelay) {
    panel->setActive(true);
    EXPECT_EQ(objective->msgShow->text, "G");
    EXPECT_EQ(objective->splitEnter.size(), 17u);
    run(0.1f);
    EXPECT_EQ(objective->msgShow->text, "Go");
    EXPECT_TRUE(objective->typingSound->isPlaying());
    run(1.4f);
    EXPECT_EQ(objective->msgShow->text, "Go to the statio");
    run(0.1f);
    EXPECT_EQ(objective->msgShow->text, "Go to the station");
    run(1);
    EXPECT_EQ(objective->msgShow->text, "Go to the station");
}

TEST_F(ObjectiveTyping, TakesAsLongAtAFrameRateSlowerThanTheLetters) {
    panel->setActive(true);
    for (int frame = 0; frame < 6; ++frame) world.step(0.25f);  // 2.5 letters a frame
    // Six frames make 1.5 s, so 1 + 15 letters are due; a display that typed at most one letter a
    // frame would show 7.
    EXPECT_EQ(objective->msgShow->text, "Go to the statio");
    world.step(0.25f);
    EXPECT_EQ(objective->msgShow->text, "Go to the station");
}

// The level asks for the panel to go on its own timing; the 17 letters take 1.7 s to type.
struct HideCase {
    const char* name;
    float askedAt;
    float hiddenAt;  // 2 s after the typing ended, or at once once that has passed
};

class ObjectiveHiding : public ObjectiveTyping, public testing::WithParamInterface<HideCase> {};

TEST_P(ObjectiveHiding, WaitsUntilTheObjectiveIsTypedOutAndReadable) {
    const HideCase& c = GetParam();
    panel->setActive(true);
    run(c.askedAt);
    objective->hideWhenRead();
    // Asking at 0.5 s or 2.5 s leaves the panel up until 3.7 s, which is 1.7 s of typing plus 2 s;
    // at 4.0 s that has passed, so the call itself hides it.
    EXPECT_EQ(panel->activeSelf(), c.hiddenAt > c.askedAt);
    run(c.hiddenAt - c.askedAt - 0.05f);
    EXPECT_EQ(panel->activeSelf(), c.hiddenAt > c.askedAt);
    EXPECT_EQ(objective->msgShow->text, "Go to the station");
    run(0.1f);
    EXPECT_FALSE(panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ObjectiveTyping, ObjectiveHiding,
                         testing::Values(HideCase{"WhileTyping", 0.5f, 3.7f},
                                         HideCase{"WhileReading", 2.5f, 3.7f},
                                         HideCase{"OnceRead", 4.0f, 4.0f}),
                         testsupport::caseName<HideCase>);

TEST_F(ObjectiveTyping, ShowingAgainStartsOverAndHidingStops) {
    panel->setActive(true);
    run(0.5f);
    panel->setActive(false);
    const std::string stopped = objective->msgShow->text;
    run(1);
    EXPECT_EQ(objective->msgShow->text, stopped);
    objective->Objective = "Stop";
    panel->setActive(true);
    EXPECT_EQ(objective->msgShow->text, "S");
}

TEST_F(ObjectiveTyping, VoiceOverReplacesTheTypingSound) {
    objective->Vo = &audio("Voice");
    panel->setActive(true);
    EXPECT_TRUE(objective->Vo->isPlaying());
    // Twenty steps of 0.1 s outlast the typing, so the sound is looked at around each new letter
    // and not just at the end.
    for (int i = 0; i < 20; ++i) {
        run(0.1f);
        EXPECT_FALSE(objective->typingSound->isPlaying());
    }
    EXPECT_EQ(objective->msgShow->text, "Go to the station");
}

// In UTF-8 the ü takes two bytes, so the word has 7 bytes but 6 letters; cutting by bytes would
// show half a letter at 0.1 s.
TEST_F(ObjectiveTyping, KeepsMultiByteLettersWhole) {
    objective->Objective = "Zürich";
    panel->setActive(true);
    run(0.1f);
    EXPECT_EQ(objective->msgShow->text, "Zü");
    EXPECT_EQ(objective->splitEnter.size(), 6u);
}

}  // namespace
}  // namespace tracksidetest
