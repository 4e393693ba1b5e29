/*
 * Gathers the tagged dialogs below this object once, hands the box to the live controller and
 * hides it. Later calls switch those gathered dialogs on or off by name, but leave the box itself
 * as it is, so a caller must activate it too.
 */
#include "game/puzzle/GenericDialog.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/PuzzleLooks.h"

namespace game {

namespace {

void collectDialogs(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& out) {
    for (const auto& child : object.children()) {
        // The search goes on below a tagged object as well, so dialogs at any depth are found.
        if (child->tag == "dialog") out.emplace_back(child.get());
        collectDialogs(*child, out);
    }
}

}  // namespace

void GenericDialog::awake() {
    stretchOverParent(gameObject());
    dialogs.clear();
    collectDialogs(gameObject(), dialogs);
    if (GameManager_RollBall* game = GameManager_RollBall::instance) game->genericDialog = &gameObject();
    gameObject().setActive(false);
}

void GenericDialog::SetActiveDialog(const std::string& dialogName, const std::string& optionaltext) {
    for (const auto& dialog : dialogs) {
        if (!dialog) continue;
        const bool chosen = dialog->name == dialogName;
        dialog->setActive(chosen);
        // A text written here replaces the label's own and is still there on a later "default"
        // call.
        if (!chosen || optionaltext == "default") continue;
        engine::GameObject* label = dialog->findChild("Text");
        if (auto* text = label ? label->getComponent<engine::Text>() : nullptr) text->text = optionaltext;
    }
}

TRACKSIDE_COMPONENT(GenericDialog) {}

}  // namespace game
