#pragma once
// The small dialog box of the puzzle: one of its child dialogs (tagged "dialog") shows at a time,
// chosen by name, optionally with a text of its own.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class GenericDialog : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> dialogs;

    // Shows the dialog of that name and hides the others; "default" leaves its text as it is.
    void SetActiveDialog(const std::string& dialogName, const std::string& optionaltext);

    void awake() override;
};

}  // namespace game
