#pragma once
// The figures' animation states: the integer "CurAnim" names a state and the trigger "Transit"
// moves there (0 stands, 1 walks, other values are a figure's own).

#include "engine/anim/Animator.h"

namespace game::figureanim {

constexpr int standing = 0;
constexpr int walking = 1;

inline void transit(engine::Animator& anim, int state) {
    anim.setInteger("CurAnim", state);
    anim.setTrigger("Transit");
}

}  // namespace game::figureanim
