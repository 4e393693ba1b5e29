#include "engine/ui/ActionList.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void performActions(const std::vector<ClickAction>& actions, const Component& owner) {
    // Copied: an action may change the owner's own list.
    const std::vector<ClickAction> list = actions;
    for (const ClickAction& action : list) {
        std::string why;
        if (!perform(action, &why)) owner.log().error(owner.describe() + ": " + why);
    }
}

}  // namespace engine
