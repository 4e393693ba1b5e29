#pragma once
// An event of no-argument callbacks that any thread may join or leave (the ad service raises it on
// the main thread). Raising calls a snapshot outside the lock, so a callback may join or leave too.

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace game {

class SharedEvent {
public:
    using Token = std::uint64_t;

    Token add(std::function<void()> callback) {
        std::lock_guard lock(mutex_);
        callbacks_.emplace_back(++last_, std::move(callback));
        return last_;
    }
    void remove(Token token) {
        std::lock_guard lock(mutex_);
        std::erase_if(callbacks_, [token](const auto& c) { return c.first == token; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        callbacks_.clear();
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return callbacks_.size();
    }
    void raise() const {
        std::vector<std::pair<Token, std::function<void()>>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = callbacks_;
        }
        for (const auto& [token, callback] : snapshot)
            if (callback) callback();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, std::function<void()>>> callbacks_;
    Token last_ = 0;
};

}  // namespace game
