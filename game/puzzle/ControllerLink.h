#pragma once
// For a puzzle scene's buttons: the controller that lives is the persistent one, not the copy in
// the scene (which destroys itself), so a button calls a controller operation through this link.

#include <string>

#include "engine/core/Component.h"

namespace game {

class ControllerLink : public engine::Component {
public:
    // Calls the named operation of the live controller (none: logged).
    void Call(std::string operation);
};

}  // namespace game
