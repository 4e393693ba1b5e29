#pragma once
// The train shop of the main menu: browse the five models, repaint them, and confirm. Every model
// is available, so the shop always shows the select button and never a lock or a price.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/TrainMaterial.h"
#include "game/shell/ShownTrain.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Train_Selection : public engine::Component {
public:
    static constexpr int TrainCount = ShownTrain::TrainCount;

    // The train on show, from 0; the shop's camera glides to its pose.
    static inline int& g_no = ShownTrain::number;

    engine::Ref<engine::GameObject> trainCanvas;
    engine::Ref<engine::GameObject> trainLiveScene;
    std::vector<TrainMaterial> trainMaterials;
    engine::Ref<engine::GameObject> GunsPrefebs;
    engine::Ref<engine::GameObject> GunsBuy;
    std::vector<engine::Ref<engine::GameObject>> Gun_Model;
    std::vector<engine::Ref<engine::GameObject>> Gun_Specification;
    engine::Ref<engine::GameObject> Selectbtn;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> PriceTag;
    engine::Ref<engine::Text> cash;
    engine::Ref<engine::Text> CashRequired;

    void awake() override;
    void start() override;

    void Guns_Selected();
    void NextModleBtn();
    void PreviousModleBtn();
    void Select_Gun(int Gun);
    void GunCheck();
    void SelectButton();
    void PainrColor(int colorSelected);

private:
    engine::Coroutine NextGun();
    engine::Coroutine PreviousGun();
    void showCash();
    void showAvailable();
    void showSpecification(int model);
    int models() const { return int(Gun_Model.size()); }
    void paint(std::size_t model, int colour);
};

}  // namespace game
