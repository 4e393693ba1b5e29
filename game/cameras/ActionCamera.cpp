/*
 * Registers the component's single field, OpenActionPath, by name with the engine's component
 * types.
 */
#include "game/cameras/ActionCamera.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

TRACKSIDE_COMPONENT(ActionCamera) {
    t.field("OpenActionPath", &ActionCamera::OpenActionPath);
}

}  // namespace game
