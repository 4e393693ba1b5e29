// The profile screen (LoadingProfile) and the name display (playerInfo).
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingProfile.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/playerInfo.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

// A profile screen with six avatars, the first one visible and Previous disabled to match index 0.
// PlayerAvatarNumber is static and would carry one test's choice into the next, so it is reset
// both before and after.
class Profile : public testing::Test {
protected:
    void SetUp() override {
        game::LoadingProfile::PlayerAvatarNumber = 0;
        world.setService<engine::SettingsStore>(&store);
        auto& panel = world.create("AvatarSelection");
        loadingPanel = &world.create("Loading");
        loadingPanel->setActive(false);
        profile = &panel.addComponent<game::LoadingProfile>();
        for (int i = 0; i < 6; ++i) {
            auto& avatar = panel.addChild("Avatar" + std::to_string(i));
            avatar.setActive(i == 0);
            profile->avatars.emplace_back(&avatar);
        }
        profile->AvatarSelection = &panel;
        profile->Loading = loadingPanel;
        profile->name = &panel.addChild("Name").addComponent<engine::Text>();
        profile->nex = &panel.addChild("Next").addComponent<engine::Button>();
        profile->pre = &panel.addChild("Previous").addComponent<engine::Button>();
        profile->pre->interactable = false;
    }
    void TearDown() override { game::LoadingProfile::PlayerAvatarNumber = 0; }

    // Gives the index of the active avatar, or -1 when none is active. A second active one records
    // a failure without stopping the test, and the later index is returned.
    int shownAvatar() const {
        int shown = -1;
        for (std::size_t i = 0; i < profile->avatars.size(); ++i)
            if (profile->avatars[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one avatar at a time";
                shown = int(i);
            }
        return shown;
    }

    engine::MemorySettings store;
    engine::World world;
    engine::GameObject* loadingPanel = nullptr;
    game::LoadingProfile* profile = nullptr;
};

TEST_F(Profile, NextFiveTimesReachesAvatarFiveAndDisablesItself) {
    stepFrames(world, 1);
    // Presses one to four lead to avatars 1 to 4 and leave the button enabled; the fifth press,
    // after the loop, reaches the last avatar and disables it.
    for (int i = 1; i <= 4; ++i) {
        profile->next();
        EXPECT_EQ(shownAvatar(), i);
        EXPECT_TRUE(profile->nex->interactable);
    }
    profile->next();
    EXPECT_EQ(shownAvatar(), 5);
    EXPECT_FALSE(profile->nex->interactable);
    EXPECT_TRUE(profile->pre->interactable);
    EXPECT_TRUE(world.log().contains("5"));

    // Six avatars have the indices 0 to 5, so one more step would run past the end of the list.
    profile->next();  // a press the scene let through
    EXPECT_EQ(shownAvatar(), 5);

    // Five presses go back from 5 to 0, where the two buttons swap states.
    for (int i = 4; i >= 0; --i) profile->Previous();
    EXPECT_EQ(shownAvatar(), 0);
    EXPECT_TRUE(profile->nex->interactable);
    EXPECT_FALSE(profile->pre->interactable);
    // The same guard at the lower end: the index must not drop to -1.
    profile->Previous();
    EXPECT_EQ(shownAvatar(), 0);
}

TEST_F(Profile, AcceptStoresTheProfileSettlesConsentAndOpensTheLoadingPanel) {
    stepFrames(world, 1);
    profile->name->text = "Ada";
    // Everything below is read with no further frame, so the storing and the opening of the panel
    // happen inside this call.
    profile->AcceptButton();
    EXPECT_EQ(store.getString(keys::AvatarName), "Ada");
    EXPECT_EQ(store.getInt(keys::AvatarSelected), 1);
    EXPECT_EQ(store.getInt(keys::GDPRConsentAd), 1);
    EXPECT_TRUE(loadingPanel->activeSelf());
}

TEST_F(Profile, AnAcceptedProfileIsSkippedStraightToLoading) {
    // Written before the first frame, so the component finds it when it starts. AvatarSelection is
    // the very object that carries the component, which therefore hides itself.
    store.setInt(keys::AvatarSelected, 1);
    stepFrames(world, 1);
    EXPECT_FALSE(profile->AvatarSelection->activeSelf());
    EXPECT_TRUE(loadingPanel->activeSelf());
}

TEST_F(Profile, TheNameDisplayShowsNoNameWithoutAStoredNameAndTheAvatarOfThisRun) {
    struct Case {
        const char* stored;  // null: never written
        const char* shown;
    };
    // The order of the cases matters because they share one store: the case with no stored name
    // has to run before any name is written. The empty string then shows that a name that is
    // stored but blank also falls back to the default text.
    for (const Case c : {Case{nullptr, "No Name"}, Case{"", "No Name"}, Case{"Ada", "Ada"}}) {
        if (c.stored) store.setString(keys::AvatarName, c.stored);
        // Set directly, with nothing stored, so the picture shown at index 2 has to come from this
        // static number.
        game::LoadingProfile::PlayerAvatarNumber = 2;
        auto& badge = world.create("Badge");
        auto& info = badge.addComponent<game::playerInfo>();
        info.playerName = &badge.addComponent<engine::Text>();
        for (int i = 0; i < 6; ++i) info.playerImages.emplace_back(&badge.addChild("Picture"));
        stepFrames(world, 1);
        EXPECT_EQ(info.playerName->text, c.shown);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(info.playerImages[i]->activeSelf(), i == 2);
    }
}

}  // namespace
