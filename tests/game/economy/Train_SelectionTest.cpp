/*
 * Exercises a shop that browses five train models and repaints them. The fixture hangs the labels,
 * models and paints under a sleeping root and then wakes it, so each test begins with a shop that
 * has already opened at model 0. The tests press the browsing, choosing and painting methods and
 * look at the static g_no, the specification on show and the textures in the world's materials.
 * Part of the work may land a frame after the press, which is why frames are stepped between a
 * call and some of the checks.
 */
#include "game/economy/Train_Selection.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Materials.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

class TrainShop : public testing::Test {
protected:
    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        store.setInt(keys::Coins, 300);
        auto& root = world.create("TrainShop");
        root.setActive(false);
        shop = &root.addComponent<game::Train_Selection>();
        shop->cash = &root.addChild("Cash").addComponent<engine::Text>();
        shop->CashRequired = &root.addChild("CashRequired").addComponent<engine::Text>();
        // A leftover price, so that expectAvailableLook() can see it cleared.
        shop->CashRequired->text = "500";
        shop->trainLiveScene = &root.addChild("LiveScene");
        shop->trainLiveScene->setActive(false);
        shop->GunsPrefebs = &root.addChild("Panel");
        shop->GunsPrefebs->setActive(false);
        // The loop runs over the addresses of the shop's own fields, which lets it both fill each
        // one and pick out Selectbtn by comparing pointers.
        for (auto* slot : {&shop->GunsBuy, &shop->Selectbtn, &shop->LockImage, &shop->PriceTag}) {
            *slot = &root.addChild("Look");
            (*slot)->setActive(slot != &shop->Selectbtn);  // the wrong look, to see it put right
        }
        for (int k = 0; k < 5; ++k) {
            const std::string n = std::to_string(k);
            shop->Gun_Model.emplace_back(&root.addChild("Model" + n));
            shop->Gun_Specification.emplace_back(&root.addChild("Stats" + n));
            shop->Gun_Specification.back()->setActive(false);
            game::TrainMaterial paint;
            paint.TrainMaterialsFront = "Front" + n;
            paint.TrainMat_Front_Rust = "FrontRust" + n;
            // The position in each list is the colour number: for model 2, colour 0 is red2, 1 is
            // blue2 and 2 is green2. The normal and rear lists keep the same order.
            paint.textureFront = {"red" + n, "blue" + n, "green" + n};
            if (k != 1) {  // model 1: no normal maps and no rear body
                paint.TextureNormal = {"redN" + n, "blueN" + n, "greenN" + n};
                paint.TrainMaterialsBack = "Back" + n;
                paint.TrainMat_Rust_Back = "BackRust" + n;
                paint.textureBack = {"redB" + n, "blueB" + n, "greenB" + n};
            }
            shop->trainMaterials.push_back(paint);
        }
        // A value other than 0, so that the opening has to reset it. g_no is static, which is also
        // why TearDown puts it back.
        game::Train_Selection::g_no = 3;
        root.setActive(true);
    }
    void TearDown() override { game::Train_Selection::g_no = 0; }

    // Gives the index of the single specification on show, -1 for none and -2 for more than one,
    // so a panel left on by the previous model is noticed.
    int shownSpec() const {
        int shown = -1;
        for (std::size_t i = 0; i < shop->Gun_Specification.size(); ++i)
            if (shop->Gun_Specification[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
    void expectAvailableLook() const {
        EXPECT_FALSE(shop->GunsBuy->activeSelf());
        EXPECT_TRUE(shop->Selectbtn->activeSelf());
        EXPECT_FALSE(shop->LockImage->activeSelf());
        EXPECT_FALSE(shop->PriceTag->activeSelf());
        EXPECT_EQ(shop->CashRequired->text, "");
    }

    engine::MemorySettings store;
    engine::World world;
    // Members are initialised in the order they are declared, so this must stay below world. It
    // also has the materials installed before SetUp wakes the shop, which paints them.
    engine::Materials& materials = engine::Materials::install(world);
    game::Train_Selection* shop = nullptr;
};

TEST_F(TrainShop, OpeningShowsTheWalletModelZeroAndResetsThePaint) {
    EXPECT_EQ(game::Train_Selection::g_no, 0);
    EXPECT_EQ(shop->cash->text, "300");
    EXPECT_EQ(shownSpec(), 0);
    EXPECT_EQ(materials.get("Front0").mainTexture, "red0");
    EXPECT_EQ(materials.get("Front0").getTexture("_BumpMap"), "redN0");
    EXPECT_EQ(materials.get("FrontRust0").getTexture("_ColorMap"), "red0");
    EXPECT_EQ(materials.get("FrontRust0").getTexture("_Normal"), "redN0");
    // Model 4 is painted as well, although model 0 is the one on show: opening resets the paint of
    // the models out of sight too.
    EXPECT_EQ(materials.get("Back4").mainTexture, "redB4");
    EXPECT_EQ(materials.get("BackRust4").getTexture("_ColorMap"), "redB4");
    stepFrames(world, 1);
    EXPECT_TRUE(shop->trainLiveScene->activeSelf());
}

TEST_F(TrainShop, BrowsingWrapsFromFourToZeroAndFromZeroToFourShowingEveryModelAvailable) {
    stepFrames(world, 1);
    for (int expected = 1; expected <= 4; ++expected) {
        shop->NextModleBtn();
        stepFrames(world, 1);
        EXPECT_EQ(game::Train_Selection::g_no, expected);
        EXPECT_EQ(shownSpec(), expected);
        expectAvailableLook();
    }
    EXPECT_TRUE(world.log().contains("NextGun Gun no IEnumerator4"));
    shop->NextModleBtn();
    // Wrapping round takes effect within the call itself, so no frame is stepped before this
    // check. The steps between neighbouring models above are given one.
    EXPECT_EQ(game::Train_Selection::g_no, 0);
    EXPECT_EQ(shownSpec(), 0);
    EXPECT_TRUE(world.log().contains("Next Gun no0"));
    shop->PreviousModleBtn();
    EXPECT_EQ(game::Train_Selection::g_no, 4);
    EXPECT_EQ(shownSpec(), 4);
    EXPECT_TRUE(world.log().contains("Prev Gun no4"));
    shop->PreviousModleBtn();
    stepFrames(world, 1);
    EXPECT_EQ(game::Train_Selection::g_no, 3);
    EXPECT_EQ(shownSpec(), 3);
    EXPECT_TRUE(world.log().contains("Prev Gun no IEnumerator3"));
}

TEST_F(TrainShop, TwoQuickPressesNeverRunPastTheLastModel) {
    shop->Select_Gun(3);
    // Both presses come before any frame is stepped. Two steps on from 3 would be 5, one past the
    // last index, and the shop must stop at 4 without wrapping to 0.
    shop->NextModleBtn();
    shop->NextModleBtn();
    stepFrames(world, 2);
    EXPECT_EQ(game::Train_Selection::g_no, 4);
    EXPECT_EQ(shownSpec(), 4);
}

TEST_F(TrainShop, ChoosingAModelShowsItAvailableAndSelectAlwaysStoresTrainOne) {
    shop->Select_Gun(2);
    EXPECT_EQ(game::Train_Selection::g_no, 2);
    EXPECT_EQ(shownSpec(), 2);
    expectAvailableLook();
    shop->Select_Gun(7);
    EXPECT_EQ(game::Train_Selection::g_no, 2) << "no such model";
    // Model 2 is the current one here, yet the stored train is 1: the number does not follow g_no.
    shop->SelectButton();
    EXPECT_EQ(store.getInt(keys::SelectedTrain), 1);
}

TEST_F(TrainShop, RepaintingAModelWithoutNormalMapsChangesOnlyItsColourTextures) {
    shop->Select_Gun(1);
    // The colour goes to the model chosen just before, so Select_Gun has to come first. Colour 2
    // on model 1 gives green1.
    shop->PainrColor(2);
    EXPECT_EQ(materials.get("Front1").mainTexture, "green1");
    EXPECT_EQ(materials.get("FrontRust1").getTexture("_ColorMap"), "green1");
    // Model 1 has an empty normal-map list, so colour 2 has no entry there and the repaint must
    // leave the normal slots alone.
    EXPECT_EQ(materials.get("Front1").getTexture("_BumpMap"), "");
    EXPECT_EQ(materials.get("FrontRust1").getTexture("_Normal"), "");

    shop->Select_Gun(4);
    shop->PainrColor(1);
    EXPECT_EQ(materials.get("Front4").getTexture("_BumpMap"), "blueN4");
    EXPECT_EQ(materials.get("Back4").mainTexture, "blueB4");
    EXPECT_EQ(materials.get("BackRust4").getTexture("_ColorMap"), "blueB4");
    // There are three colours, 0 to 2, so 9 is refused and the blue from the previous call
    // remains.
    shop->PainrColor(9);
    EXPECT_EQ(materials.get("Front4").mainTexture, "blue4") << "no such colour: the paint stays";
}

}  // namespace
