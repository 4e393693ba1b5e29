#include "engine/core/ActionList.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void performActions(const std::vector<ClickAction>& actions, const Component& owner) {
    // Copied, with the owner's log and name taken first: an action may change the list, or load a
    // scene at once and so destroy the owner while the rest of the list still runs.
    const std::vector<ClickAction> list = actions;
    Log& log = owner.log();
    const std::string who = owner.describe();
    for (const ClickAction& action : list) {
        std::string why;
        if (!perform(action, &why)) log.error(who + ": " + why);
    }
}

}  // namespace engine
