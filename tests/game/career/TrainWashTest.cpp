// The wash levels: the rusty or clean train, the wash bay's fade and brushes, the one-train wash.

#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "game/career/DustFade.h"
#include "game/career/Manager.h"
#include "game/career/RustRemoval.h"
#include "game/career/TrainMatSwitcher.h"
#include "game/career/WheelRotation.h"

namespace tracksidetest {
namespace {

// The bays and managers here work on one material, "Rusty", which rust() and dirt() look up by
// name at each call, so they read what a fade has just written. The material set is installed
// after the base SetUp and before a test adds a component that uses it.
class TrainWash : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        materials = &engine::Materials::install(world);
    }
    float rust() const { return materials->get("Rusty").getFloat(game::dustfade::rust); }
    float dirt() const { return materials->get("Rusty").getFloat(game::dustfade::dirt); }
    // The wash object starts hidden so that its material list and effect are in place before
    // activation. Activation alone brings the material to the full-dust values: the first test
    // reads rust 1 and dirt 0.6 before any fade has started.
    game::RustRemoval& bay(const game::DustEffect& effect) {
        GameObject& object = hidden("WashBay");
        auto& wash = object.addComponent<game::RustRemoval>();
        wash.TrainMaterials = {"Rusty"};
        wash.dustEffect = effect;
        object.setActive(true);
        return wash;
    }
    engine::Materials* materials = nullptr;
};

// The speed is left at its default; a test that wants a quicker fade overrides it on the returned
// copy.
game::DustEffect fullToClean() {
    game::DustEffect e;
    e.Full_Dust_RustIntensity_Value = 1;
    e.No_Dust_RustIntensity_Value = 0;
    e.Full_Dust_DirtIntensity_Value = 0.6f;
    e.No_Dust_DirtIntensity_Value = 0.1f;
    return e;
}

TEST_F(TrainWash, AtTheDefaultSpeedTheRustFallsOneTenThousandthAFrame) {
    game::RustRemoval& wash = bay(fullToClean());
    EXPECT_FLOAT_EQ(rust(), 1);
    EXPECT_FLOAT_EQ(dirt(), 0.6f);
    wash.SlowRemoveDustEffectStart();
    EXPECT_NEAR(rust(), 1 - 0.0001f, 1e-6f) << "the first step is at once";
    run(1.0f / 60);
    EXPECT_NEAR(rust(), 1 - 0.0002f, 1e-6f);
    // One step came from the start call and one from the single frame, so 998 more make 1000
    // steps: 1 - 1000 * 0.0001 = 0.9.
    testsupport::stepFrames(world, 998);
    EXPECT_NEAR(rust(), 0.9f, 1e-4f);
    // About 10 000 frames from full to clean; it stops one step at most below the clean value.
    testsupport::stepFrames(world, 9100);
    // By now 10 100 steps' worth of time has passed, 100 more than the fall needs. Rounding in the
    // repeated subtraction decides whether the last value lies at zero or up to one step under it,
    // hence a range and not an exact value.
    const float last = rust();
    EXPECT_LE(last, 0.0f);
    EXPECT_GE(last, -0.0001f - 1e-5f);
    testsupport::stepFrames(world, 10);
    EXPECT_FLOAT_EQ(rust(), last) << "the fade has ended";
    EXPECT_NEAR(dirt(), 0.1f, 1e-5f) << "the dirt is gone with the rust";
}

TEST_F(TrainWash, EnableScriptsStartsTheBrushes) {
    GameObject& brush = world.create("Brush");
    auto& spin = brush.addComponent<game::WheelRotation>();
    spin.setEnabled(false);
    game::RustRemoval& wash = bay(fullToClean());
    // The brush list is filled after the bay is active, so it has to be read when EnableScripts is
    // called. The second of stillness that follows shows that activation alone leaves the brushes
    // off.
    wash.RotaionSc = {&spin};
    run(1);
    EXPECT_NEAR(glm::length(brush.transform.localEulerAngles()), 0, 1e-4f);
    wash.EnableScripts();
    run(0.1f);
    EXPECT_GT(glm::length(brush.transform.localEulerAngles()), 1);
}

TEST_F(TrainWash, TheTrainIsRustyOnAWashLevelAndCleanOnAnyOther) {
    using game::PassengerType;
    // The last row is a wash level again, but DontSwitch wins over the level kind and the body
    // keeps "Own".
    for (const auto& [kind, dontSwitch, expected] : {std::tuple{PassengerType::TrainWash, false, "Rust"},
                                                     std::tuple{PassengerType::PickDoctors, false, "Clean"},
                                                     std::tuple{PassengerType::OilFilling, false, "Clean"},
                                                     std::tuple{PassengerType::TrainWash, true, "Own"}}) {
        level->CurrentPassengers = kind;
        GameObject& car = hidden("Coach");
        auto& body = car.addChild("Body").addComponent<engine::MeshRenderer>();
        body.material = "Own";
        auto& switcher = car.addComponent<game::TrainMatSwitcher>();
        switcher.TrainSimpleMat = "Clean";
        switcher.TrainRustMat = "Rust";
        switcher.TrainObject = {&body};
        switcher.DontSwitch = dontSwitch;
        // The switch happens inside activation, with no frame stepped, so the level kind and both
        // material names must be set before it.
        car.setActive(true);
        EXPECT_EQ(body.material, expected) << int(kind) << (dontSwitch ? " DontSwitch" : "");
    }
}

TEST_F(TrainWash, ResetPosPutsEachPartBackAndTheTrainAtThePose) {
    GameObject& car = world.create("Coach");
    auto& body = car.addChild("Body").addComponent<engine::MeshRenderer>();
    auto& switcher = car.addComponent<game::TrainMatSwitcher>();
    switcher.DontSwitch = true;
    GameObject& home = world.create("BodyHome");
    home.transform.setPosition({1, 2, 3});
    // TrainObject and AllOrigTran are matched by index: the body's home is the entry at the same
    // place in the second list.
    switcher.TrainObject = {&body};
    switcher.AllOrigTran = {&home};
    GameObject& pose = world.create("WashExit");
    pose.transform.setPosition({40, 0, 0});
    pose.transform.setEulerAngles({0, 90, 0});
    // The pose is found by object name. Moving the train first would leave the body at the offset
    // (-39, 2, 3) turned back by 90 degrees, not at local (1, 2, 3).
    switcher.ResetPosTo("WashExit");
    EXPECT_NEAR(glm::distance(car.transform.position(), engine::Vec3(40, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(car.transform.eulerAngles().y, 90, 1e-3f);
    // The part went home first, then rode along with the train.
    EXPECT_NEAR(glm::distance(body.transform().localPosition, engine::Vec3(1, 2, 3)), 0, 1e-4f);
}

TEST_F(TrainWash, TheOneTrainWashUsesItsTrainsMaterialAndFirstEffect) {
    GameObject& object = hidden("Manager");
    auto& manager = object.addComponent<game::Manager>();
    game::TrainDetail train;
    train.TrainMaterial = "Rusty";
    game::DustEffect fast = fullToClean();
    fast.RemoveDustEffectSpeed = 50;  // half a unit a frame
    // The second effect keeps the default speed, so the half-unit steps below can come only from
    // the first.
    train.dustEffect = {fast, game::DustEffect{}};
    manager.Trains = {train};
    object.setActive(true);
    EXPECT_FLOAT_EQ(rust(), 1);
    manager.SlowRemoveDustEffectStart();
    EXPECT_FLOAT_EQ(rust(), 0.5f);
    // The start call gave 0.5, and the frames give 0, then -0.5, then no change. Reaching the
    // clean value exactly does not end the fade; going below it does.
    testsupport::stepFrames(world, 3);
    EXPECT_FLOAT_EQ(rust(), -0.5f) << "one step below clean, then it stops";
}

}  // namespace
}  // namespace tracksidetest
