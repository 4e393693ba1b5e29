#pragma once
// Runtime state of a component (a body handle, a playing sound, a coroutine handle, a cached
// lookup). A copy starts at the starting value instead of the original's state: copying an
// object from a template copies its scene data, never what the original was doing, so the copy
// can neither share nor stop the original's work.

#include <type_traits>
#include <utility>

namespace engine {

// Initial is the starting value, for the types that can be template arguments (numbers,
// enums, pointers); otherwise the value-initialised T.
template <class T, auto... Initial>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    // Assigning one to another would be a silent no-op or a shared state: write a.get() = b.
    Transient& operator=(const Transient&) = delete;

    Transient& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    // No conversion to T: `auto v = state_` would make an empty copy, so reads are spelled out.
    T& get() { return value_; }
    const T& get() const { return value_; }

    // The member of a held struct, or the target of a held pointer.
    auto operator->() {
        if constexpr (std::is_pointer_v<T>)
            return value_;
        else
            return &value_;
    }
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>)
            return value_;
        else
            return &value_;
    }

private:
    T value_{Initial...};
};

}  // namespace engine
