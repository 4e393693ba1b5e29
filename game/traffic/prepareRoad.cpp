#include "game/traffic/prepareRoad.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/level/DrivingLevel.h"
#include "game/traffic/SignalSwitch.h"

namespace game {

namespace {
constexpr float holdSeconds = 6;
constexpr float cutSceneSeconds = 8;
// Empty to full in 5 s.
constexpr float fillRate = 0.2f;
// The driving cameras the cut scene takes over from.
constexpr std::size_t drivingCameras = 4;

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
}  // namespace

void prepareRoad::start() {
    const auto named = [this](const char* name) {
        engine::GameObject* found = world().find(name);
        if (!found)
            log().error(gameObject().path() + ": no object named \"" + name +
                        "\"; the works go on without it");
        return found;
    };
    cam_ = named("GameCameras");
    preparationRoadPAnnel = named("PreparationPannel");
    engine::GameObject* bar = preparationRoadPAnnel ? preparationRoadPAnnel->child(0) : nullptr;
    filler = bar ? bar->getComponent<engine::Image>() : nullptr;
    gameplayPannel_ = named("Panel");
}

void prepareRoad::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Player") return;
    if (auto* volume = gameObject().getComponent<engine::Collider>()) volume->setEnabled(false);
    switchSignal(signalRoadPreparation, true);
    invoke(holdSeconds, [this] { camAnim(); });
}

void prepareRoad::camAnim() {
    show(gameplayPannel_.get(), false);
    // The cut scene takes the driving controls away: a train still rolling would go through the
    // red signal onto the works with nobody at the brake, so it stops where it is and waits.
    if (DrivingLevel* level = DrivingLevel::instance) level->holdTrain();
    if (cam_.get())
        for (std::size_t i = 0; i < drivingCameras; ++i)
            if (engine::GameObject* camera = cam_.get()->child(i)) camera->setActive(false);
    show(cameraAnimation, true);
    invoke(cutSceneSeconds, [this] { preparationRoad(); });
}

void prepareRoad::preparationRoad() {
    if (preparationRoadPAnnel) {
        preparationRoadPAnnel->setActive(true);
        if (auto* image = preparationRoadPAnnel->getComponent<engine::Image>()) image->setEnabled(true);
        if (engine::GameObject* label = preparationRoadPAnnel->child(1)) label->setActive(true);
    }
    // The bar runs from empty whatever the scene left in it, so the works always take their 5 s.
    if (filler) filler->setFillAmount(0);
    barTime_ = 0;
    fill_ = true;
}

void prepareRoad::update() {
    if (!fill_.get()) return;
    // Without a bar to show, the works still take their 5 s.
    if (filler) {
        filler->setFillAmount(filler->fillAmount() + world().time().deltaTime * fillRate);
        if (filler->fillAmount() < 1) return;
    } else {
        barTime_.get() += world().time().deltaTime * fillRate;
        if (barTime_.get() < 1) return;
    }
    worksDone();
}

void prepareRoad::worksDone() {
    fill_ = false;
    show(preparationRoadPAnnel, false);
    if (Train_track)
        if (auto* renderer = Train_track->getComponent<engine::MeshRenderer>()) renderer->setEnabled(true);
    show(Train_track_Fake, false);
    show(evator, false);
    show(labour, false);
    switchSignal(signalRoadPreparation, false);
    if (cam_.get())
        if (engine::GameObject* camera = cam_.get()->child(0)) camera->setActive(true);
    show(cameraAnimation, false);
    show(gameplayPannel_.get(), true);
}

TRACKSIDE_COMPONENT(prepareRoad) {
    t.field("filler", &prepareRoad::filler);
    t.field("preparationRoadPAnnel", &prepareRoad::preparationRoadPAnnel);
    t.field("cameraAnimation", &prepareRoad::cameraAnimation);
    t.field("signalRoadPreparation", &prepareRoad::signalRoadPreparation);
    t.field("Train_track", &prepareRoad::Train_track);
    t.field("Train_track_Fake", &prepareRoad::Train_track_Fake);
    t.field("evator", &prepareRoad::evator);
    t.field("labour", &prepareRoad::labour);
    t.op("camAnim", &prepareRoad::camAnim);
    t.op("preparationRoad", &prepareRoad::preparationRoad);
}

}  // namespace game
