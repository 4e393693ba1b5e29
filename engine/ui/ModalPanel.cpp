/*
 * Opens the panel in the world's UiInput when enabled and closes it when disabled; without a
 * UiInput both hooks do nothing. An empty onBack makes back() do nothing.
 */
#include "engine/ui/ModalPanel.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/ui/UiInput.h"

namespace engine {

TRACKSIDE_COMPONENT(ModalPanel) {
    t.field("onBack", &ModalPanel::onBack);
    t.op("back", &ModalPanel::back);
}

void ModalPanel::onEnable() {
    if (auto* ui = world().service<UiInput>()) ui->open(*this);
}

void ModalPanel::onDisable() {
    if (auto* ui = world().service<UiInput>()) ui->close(*this);
}

void ModalPanel::back() {
    performActions(onBack, *this);
}

}  // namespace engine
