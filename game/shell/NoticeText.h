#pragma once
// A short line on screen that answers a press: "Opened in your browser", "Link copied", why a tile
// is locked. Say() puts the text up and shows its object again from the start (an OffUnscalled
// beside it takes it down a while later); the log gets the line too, for a run with no window.

#include <string>

#include "engine/core/Component.h"

namespace game {

class NoticeText : public engine::Component {
public:
    void Say(const std::string& text);
};

}  // namespace game
