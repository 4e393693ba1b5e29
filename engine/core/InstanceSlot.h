#pragma once
// The static "current instance" of a controller that other components reach it by
// (`GameManager::instance`). It reads as null once that instance is destroyed, however the world
// went down (hooks or none), so no class clears it by hand and no test resets it.

#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class InstanceSlot {
public:
    // Owner is the object holding the slot: T itself, or a component that implements T.
    template <class Owner>
    InstanceSlot& operator=(Owner* owner) {
        target_ = owner;
        life_ = owner ? owner->life() : nullptr;
        return *this;
    }
    InstanceSlot& operator=(std::nullptr_t) {
        target_ = nullptr;
        life_.reset();
        return *this;
    }

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace engine
