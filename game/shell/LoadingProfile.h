#pragma once
// The profile screen: the player browses the avatars, types a name and accepts, once per install.
// Accepting also settles advertising consent.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

namespace game {

class LoadingProfile : public engine::Component {
public:
    // The avatar on show, from 0; kept for the run only.
    static inline int PlayerAvatarNumber = 0;

    std::vector<engine::Ref<engine::GameObject>> avatars;
    engine::Ref<engine::GameObject> AvatarSelection;
    // The loading panel that follows the profile.
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Button> nex;
    engine::Ref<engine::Button> pre;

    void start() override;

    void next();
    void Previous();
    void AcceptButton();
    void privacybutton();

private:
    void showAvatar();
};

}  // namespace game
