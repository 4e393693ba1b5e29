/*
 * Types an objective text into a label letter by letter as frames pass, and checks the label, the
 * split letters and the sounds. Activating the panel starts the typing from the first letter, and
 * deactivating it stops the typing where it is. A voice-over, when set, plays in place of the
 * typing sound.
 */
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/audio/AudioSource.h"
#include "game/career/ObjectiveDisplay.h"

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
        // With playOnAwake off, a source found playing was started by the objective and not by its
        // own activation.
        source.playOnAwake = false;
        source.clip = "click";
        return source;
    }
    GameObject* panel = nullptr;
    game::ObjectiveDisplay* objective = nullptr;
};

// The first letter appears on activation and one more follows every 0.1 s, so n letters need (n -
// 1) * 0.1 s: 2 at 0.1 s, 16 at 1.5 s and all 17 at 1.6 s. Spaces count as letters.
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
    // Two seconds in steps of 0.1 s outlast the 1.6 s of typing, so the typing sound is checked
    // between letters all the way to the end.
    for (int i = 0; i < 20; ++i) {
        run(0.1f);
        EXPECT_FALSE(objective->typingSound->isPlaying());
    }
    EXPECT_EQ(objective->msgShow->text, "Go to the station");
}

// In UTF-8 the ü takes two bytes, so the word has 7 bytes but 6 letters; splitting by bytes would
// give 7 entries and show half a letter after the first delay.
TEST_F(ObjectiveTyping, KeepsMultiByteLettersWhole) {
    objective->Objective = "Zürich";
    panel->setActive(true);
    run(0.1f);
    EXPECT_EQ(objective->msgShow->text, "Zü");
    EXPECT_EQ(objective->splitEnter.size(), 6u);
}

}  // namespace
}  // namespace tracksidetest
