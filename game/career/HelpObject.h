#pragma once
// A help overlay shown with the game paused: a tap anywhere, or Esc, resumes the game and closes
// it; a follow-up overlay, when set, is shown 3 s of game time later with the game paused again.
// While it has the game paused it holds the input (a ModalPanel): the controls under it do not
// act. One shown with the game running points at a control the player may use at once. Showing
// one takes away any other still up.

#include <cstdint>

#include "engine/core/ComponentDescription.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/ui/ModalPanel.h"

namespace engine {
class GameObject;
}

namespace game {

class HelpObject : public engine::ModalPanel {
public:
    engine::Ref<engine::GameObject> NextHelp;

    void onEnable() override;
    void update() override;
    // Esc closes the overlay as a tap does.
    void back() override;
    bool holdsInput() const override;

    void nextHelp();
    void unscale();
    // For a close button.
    void off();

protected:
    // helpNext pauses for its follow-up even when none is set.
    virtual bool pausesWithoutFollowUp() const { return false; }

private:
    void dismiss();
    void setTimeScale(float scale);

    // The input frame the overlay was shown in: a press of that frame was meant for something else
    // (a volume reached in the frame's physics step shows its help before the frame's updates).
    engine::Transient<std::int64_t, std::int64_t(-1)> shownInFrame_;
};

// The fields and operations both overlay types share, for their registrations.
template <class T>
void describeHelpOverlay(engine::TypeBuilder<T>& t) {
    t.field("NextHelp", &HelpObject::NextHelp);
    t.op("nextHelp", &HelpObject::nextHelp);
    t.op("unscale", &HelpObject::unscale);
    t.op("off", &HelpObject::off);
}

}  // namespace game
