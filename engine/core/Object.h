#pragma once
// Base of everything a scene holds (objects and components), and the handle that
// notices when what it points to has been destroyed.

#include <cassert>
#include <cstddef>
#include <memory>

namespace engine {

// Shared between an object and every handle to it; cleared when the object dies.
struct Life {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        if (life_) life_->alive = false;
    }

    // Made when first asked for: most objects of a scene are never referenced by a handle, and a
    // scene load makes thousands of them.
    const std::shared_ptr<Life>& life() const {
        if (!life_) life_ = std::make_shared<Life>();
        return life_;
    }

private:
    mutable std::shared_ptr<Life> life_;
};

// A reference that reads as empty once its target is destroyed, so scene data
// and persistent objects never hold a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const {
        assert(get() && "dereferenced an empty or destroyed reference");
        return get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace engine
