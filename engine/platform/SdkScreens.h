#pragma once
// What the player sees of an SDK over the game: a rewarded video and the consent form. The game's
// UI implements these and hands them to the Platform; every call is on the main thread.
//
// In the window the player answers: `closed` and `answered` report what they did. In a run
// without a player the SDK answers as its settings say and takes the screen down with hide().

#include <functional>

namespace engine {

class VideoScreen {
public:
    virtual ~VideoScreen() = default;
    // Shows a video of `seconds` with its countdown. `closed(watched)` when the player closes
    // it; watched is whether the countdown had run out.
    virtual void showVideo(float seconds, std::function<void(bool watched)> closed) = 0;
    virtual void hideVideo() = 0;
};

class ConsentScreen {
public:
    virtual ~ConsentScreen() = default;
    // `answered(agreed)` when the player has chosen.
    virtual void showConsentForm(std::function<void(bool agreed)> answered) = 0;
    virtual void hideConsentForm() = 0;
};

}  // namespace engine
