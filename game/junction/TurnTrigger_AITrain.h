#pragma once
// A tappable switch: it sends what leaves its entry track to the left or the right branch, and each
// tap flips it, unless a train on it has locked it. The indicators show the branch set.
//
// Carts already past the end of the entry track keep their branch; carts reaching it afterwards
// roll onto the branch set then, which is why the switch is locked while a train is on it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Track;

class TurnTrigger_AITrain : public engine::Component {
public:
    engine::Ref<Track> EntryTrack, LeftTrack, RightTrack;
    // The branch the next change sets (true: left); the data gives the one set when it comes on.
    bool DefaultLeft = true;
    engine::Ref<engine::GameObject> LeftIndicator, RightIndicator;
    // Taps are ignored while set.
    bool LockTrack = false;

    void onEnable() override;
    void onPointerDown(engine::PointerEvent& event) override;

    void EnableLeft();
    void EnableRight();

    // The branch now set.
    bool leftSet() const { return !DefaultLeft; }

private:
    // Sets the branch DefaultLeft names, and makes the other the next one.
    void change();
};

}  // namespace game
