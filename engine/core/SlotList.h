#pragma once
// A list that items join and leave in constant time: each item holds its place in a slot of its
// own (a Transient, so a template copy starts outside every list). Leaving moves the last item
// into the gap, so the order is the order of nothing in particular.

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/Transient.h"

namespace engine {

template <class T>
class SlotList {
public:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    using Slot = Transient<std::size_t, none>;

    // Nothing happens for an item already in the list.
    void add(T& item, Slot& slot) {
        if (slot.get() != none) return;
        slot = items_.size();
        items_.push_back(&item);
        slots_.push_back(&slot);
    }
    // Nothing happens for an item not in the list.
    void remove(Slot& slot) {
        const std::size_t at = slot.get();
        if (at == none || at >= items_.size() || slots_[at] != &slot) return;
        items_[at] = items_.back();
        slots_[at] = slots_.back();
        *slots_[at] = at;
        items_.pop_back();
        slots_.pop_back();
        slot = none;
    }

    const std::vector<T*>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T*> items_;
    std::vector<Slot*> slots_;
};

}  // namespace engine
