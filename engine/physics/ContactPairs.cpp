/*
 * Merges each step's touching pairs against the last step's sorted list to tell what began, stayed
 * or ended; comparing also makes this step's list the next baseline, so it runs once a step.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>
#include <utility>

namespace engine {

void ContactPairs::add(std::uint32_t first, std::uint32_t second, const void* data) {
    // Gives both orders one key: (7, 3) is stored as 3, 7.
    if (first > second) std::swap(first, second);
    current_.push_back({first, second, data});
}

void ContactPairs::compare(std::vector<ContactPair>& began, std::vector<ContactPair>& stayed,
                           std::vector<ContactPair>& ended) {
    began.clear();
    stayed.clear();
    ended.clear();
    const auto byKey = [](const ContactPair& x, const ContactPair& y) { return x.key() < y.key(); };
    const auto sameKey = [](const ContactPair& x, const ContactPair& y) { return x.key() == y.key(); };
    // The sort is not stable, so of duplicates either one's data may survive.
    std::sort(current_.begin(), current_.end(), byKey);
    current_.erase(std::unique(current_.begin(), current_.end(), sameKey), current_.end());
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        // With keys 1, 3 now and 1, 2 before, 1 stayed, 2 ended and 3 began.
        if (j == previous_.size() || (i < current_.size() && current_[i].key() < previous_[j].key())) {
            began.push_back(current_[i++]);
        } else if (i == current_.size() || previous_[j].key() < current_[i].key()) {
            ended.push_back(previous_[j++]);
        } else {
            stayed.push_back(current_[i++]);
            ++j;
        }
    }
    std::swap(current_, previous_);
    current_.clear();
}

void ContactPairs::reserve(std::size_t pairs) {
    current_.reserve(pairs);
    previous_.reserve(pairs);
}

void ContactPairs::forget(std::uint32_t id) {
    // Erasing keeps the order, which the next merge needs of previous_.
    std::erase_if(previous_, [id](const ContactPair& p) { return p.a == id || p.b == id; });
    std::erase_if(current_, [id](const ContactPair& p) { return p.a == id || p.b == id; });
}

}  // namespace engine
