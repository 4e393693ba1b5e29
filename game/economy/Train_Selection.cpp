/*
 * Drives the main menu's train browser, where g_no is the index that ties model, information panel
 * and paint slots together. awake() returns to model 0 and paints every model in colour 0; the
 * arrows then move g_no, either through a short coroutine or by a direct jump at the ends of the
 * list. After a move the panel for g_no is shown and showAvailable() puts the buttons in the
 * available state. Because the coroutines wait before they change g_no, each tests it again once
 * it resumes.
 */
#include "game/economy/Train_Selection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Materials.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

void Train_Selection::awake() {
    showCash();
    // g_no is static, so a value from an earlier shop would survive without this reset.
    g_no = 0;
    if (!Gun_Specification.empty()) setActive(Gun_Specification[0], true);
    for (std::size_t k = 0; k < trainMaterials.size(); ++k) paint(k, 0);
    sendAnalyticsEvent(world(), "TrainSelection_open");
}

void Train_Selection::start() {
    showCash();
    setActive(trainLiveScene, true);
    if (MainMenuHandler::instance) MainMenuHandler::instance->chk();
}

void Train_Selection::showCash() {
    if (cash) cash->text = std::to_string(storeOf(*this).getInt(keys::Coins));
}

void Train_Selection::showAvailable() {
    setActive(GunsBuy, false);
    setActive(Selectbtn, true);
    setActive(LockImage, false);
    setActive(PriceTag, false);
    if (CashRequired) CashRequired->text.clear();
}

void Train_Selection::GunCheck() {
    showAvailable();
}

void Train_Selection::Guns_Selected() {
    setActive(GunsPrefebs, true);
    showAvailable();
}

void Train_Selection::showSpecification(int model) {
    showOnly(Gun_Specification, model);
}

void Train_Selection::NextModleBtn() {
    // With five models, 0 to 3 step through NextGun() and 4 wraps to 0 at once. An empty list also
    // takes the wrap, since 0 < -1 is false.
    if (g_no < models() - 1) {
        startCoroutine(NextGun());
        return;
    }
    showSpecification(0);
    g_no = 0;
    showAvailable();
    log().info("Next Gun no" + std::to_string(g_no));
    GunCheck();
}

engine::Coroutine Train_Selection::NextGun() {
    co_await engine::seconds(0.001);
    // Two presses inside the wait both got here; the second must not run past the last model.
    if (g_no >= models() - 1) co_return;
    // The panel list may be shorter than Gun_Model, which bounds g_no, so each index is tested
    // against it before use.
    if (g_no < int(Gun_Specification.size())) setActive(Gun_Specification[std::size_t(g_no)], false);
    ++g_no;
    if (g_no < int(Gun_Specification.size())) setActive(Gun_Specification[std::size_t(g_no)], true);
    GunCheck();
    log().info("NextGun Gun no IEnumerator" + std::to_string(g_no));
}

void Train_Selection::PreviousModleBtn() {
    if (g_no > 0) {
        startCoroutine(PreviousGun());
        return;
    }
    // Five models wrap from 0 to 4; the max keeps an empty list at 0 instead of -1.
    g_no = std::max(0, models() - 1);
    showSpecification(g_no);
    GunCheck();
    log().info("Prev Gun no" + std::to_string(g_no));
}

engine::Coroutine Train_Selection::PreviousGun() {
    if (g_no < int(Gun_Specification.size())) setActive(Gun_Specification[std::size_t(g_no)], false);
    co_await engine::seconds(0.001);
    // Two quick presses at model 1 both pass the test in PreviousModleBtn(); the first brings g_no
    // to 0 and the second stops here instead of reaching -1.
    if (g_no <= 0) co_return;
    --g_no;
    if (g_no < int(Gun_Specification.size())) setActive(Gun_Specification[std::size_t(g_no)], true);
    GunCheck();
    log().info("Prev Gun no IEnumerator" + std::to_string(g_no));
}

void Train_Selection::Select_Gun(int Gun) {
    // Refused before g_no changes, so a bad index leaves the current model on show.
    if (Gun < 0 || Gun >= models()) {
        log().error(describe() + ": no train model " + std::to_string(Gun));
        return;
    }
    g_no = Gun;
    showAvailable();
    showSpecification(g_no);
}

void Train_Selection::SelectButton() {
    storeOf(*this).setInt(keys::SelectedTrain, 1);
}

void Train_Selection::PainrColor(int colorSelected) {
    // paint() indexes trainMaterials unchecked, so g_no is tested here; browsing is bounded by
    // Gun_Model, which is a different list.
    if (g_no < 0 || g_no >= int(trainMaterials.size())) return;
    paint(std::size_t(g_no), colorSelected);
}

// Also the reset at creation (colour 0), so a reset leaves every slot a repaint touches as new.
void Train_Selection::paint(std::size_t model, int colour) {
    auto& materials = require<engine::Materials>();
    const TrainMaterial& slots = trainMaterials[model];
    const auto c = std::size_t(colour);
    // With four front textures, colours 0 to 3 pass. A negative colour has already wrapped to a
    // huge c, so the signed value is tested first. The refusal comes before any material is
    // touched, and the old paint stays.
    if (colour < 0 || c >= slots.textureFront.size()) {
        log().error(describe() + ": model " + std::to_string(model) + " has no colour " +
                    std::to_string(colour));
        return;
    }
    engine::Material& front = materials.get(slots.TrainMaterialsFront);
    engine::Material& frontRust = materials.get(slots.TrainMat_Front_Rust);
    front.mainTexture = slots.textureFront[c];
    // The weathered material takes the same picture through a named slot, where the plain one uses
    // mainTexture.
    frontRust.setTexture("_ColorMap", slots.textureFront[c]);
    // A colour without a normal map leaves the maps already set in both materials.
    if (c < slots.TextureNormal.size()) {
        front.setTexture("_BumpMap", slots.TextureNormal[c]);
        frontRust.setTexture("_Normal", slots.TextureNormal[c]);
    }
    // A model without a rear body ends here, as does a colour with no rear texture; the front is
    // already repainted by then.
    if (slots.TrainMaterialsBack.empty() || c >= slots.textureBack.size()) return;
    materials.get(slots.TrainMaterialsBack).mainTexture = slots.textureBack[c];
    // The weathered rear material is optional by itself, so a rear body can be repainted without
    // one.
    if (!slots.TrainMat_Rust_Back.empty())
        materials.get(slots.TrainMat_Rust_Back).setTexture("_ColorMap", slots.textureBack[c]);
}

TRACKSIDE_COMPONENT(Train_Selection) {
    t.field("trainCanvas", &Train_Selection::trainCanvas);
    t.field("trainLiveScene", &Train_Selection::trainLiveScene);
    t.field("trainMaterials", &Train_Selection::trainMaterials);
    t.field("GunsPrefebs", &Train_Selection::GunsPrefebs);
    t.field("GunsBuy", &Train_Selection::GunsBuy);
    t.field("Gun_Model", &Train_Selection::Gun_Model);
    t.field("Gun_Specification", &Train_Selection::Gun_Specification);
    t.field("Selectbtn", &Train_Selection::Selectbtn);
    t.field("LockImage", &Train_Selection::LockImage);
    t.field("PriceTag", &Train_Selection::PriceTag);
    t.field("cash", &Train_Selection::cash);
    t.field("CashRequired", &Train_Selection::CashRequired);
    t.op("Guns_Selected", &Train_Selection::Guns_Selected);
    t.op("NextModleBtn", &Train_Selection::NextModleBtn);
    t.op("PreviousModleBtn", &Train_Selection::PreviousModleBtn);
    t.op("Select_Gun", &Train_Selection::Select_Gun);
    t.op("GunCheck", &Train_Selection::GunCheck);
    t.op("SelectButton", &Train_Selection::SelectButton);
    t.op("PainrColor", &Train_Selection::PainrColor);
    t.rule([](const Train_Selection& s, engine::RuleReport& r) {
        const std::size_t n = Train_Selection::TrainCount;
        const std::string rule = "must hold one entry per train model (" + std::to_string(n) + ")";
        if (s.Gun_Model.size() != n) r.fail("Gun_Model", rule);
        if (s.Gun_Specification.size() != n) r.fail("Gun_Specification", rule);
        if (s.trainMaterials.size() != n) r.fail("trainMaterials", rule);
        // With four front textures, TextureNormal may hold zero or four entries, and textureBack
        // must hold four once a rear material is named. One colour index then fits every list that
        // paint() reads.
        for (std::size_t k = 0; k < s.trainMaterials.size(); ++k) {
            const TrainMaterial& m = s.trainMaterials[k];
            const std::string at = "trainMaterials[" + std::to_string(k) + "]";
            const std::size_t colours = m.textureFront.size();
            if (colours == 0) r.fail(at + ".textureFront", "must hold at least one paint colour");
            if (!m.TextureNormal.empty() && m.TextureNormal.size() != colours)
                r.fail(at + ".TextureNormal", "must be empty or parallel to textureFront");
            if (!m.TrainMaterialsBack.empty() && m.textureBack.size() != colours)
                r.fail(at + ".textureBack", "must be parallel to textureFront");
        }
    });
}

}  // namespace game
