#pragma once
// Listeners added from code at run time (a button's click listeners, a slider's value listeners).
// A copy starts empty: copying a UI object from a template copies its scene data, not the
// callbacks code attached to the original.

#include <functional>
#include <vector>

#include "engine/core/Transient.h"

namespace engine {

template <class... Args>
class ListenerList {
public:
    void add(std::function<void(Args...)> listener) { listeners_->push_back(std::move(listener)); }
    void clear() { listeners_->clear(); }
    bool empty() const { return listeners_->empty(); }

    // A listener may add or clear listeners; those calls take effect from the next call.
    void call(Args... args) const {
        const auto snapshot = listeners_.get();
        for (const auto& listener : snapshot) listener(args...);
    }

private:
    Transient<std::vector<std::function<void(Args...)>>> listeners_;
};

}  // namespace engine
