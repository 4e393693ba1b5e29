#pragma once
// What the player sees of the consent form: a panel with a choice to agree to personalised ads or
// not. It registers itself with the platform's consent SDK when created.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/platform/SdkScreens.h"

namespace engine {
class GameObject;
}

namespace game {

class ConsentFormScreen : public engine::Component, public engine::ConsentScreen {
public:
    engine::Ref<engine::GameObject> Panel;

    void awake() override;
    void onDestroy() override;

    // The form's two buttons.
    void Agree() { answer(true); }
    void Disagree() { answer(false); }

    void showConsentForm(std::function<void(bool agreed)> answered) override;
    void hideConsentForm() override;

private:
    void answer(bool agreed);

    engine::Transient<std::function<void(bool)>> answered_;
};

}  // namespace game
