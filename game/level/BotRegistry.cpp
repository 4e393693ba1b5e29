#include "game/level/BotRegistry.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Built on first use, so registrations from any source's static initialisers find it.
std::vector<Bot>& registered() {
    static std::vector<Bot> list;
    return list;
}

bool before(const Bot& a, const Bot& b) {
    return a.stage != b.stage ? a.stage < b.stage : a.name < b.name;
}

}  // namespace

const std::vector<Bot>& BotRegistry::bots() {
    return registered();
}

const Bot* BotRegistry::playing(const std::string& scene) {
    for (const Bot& bot : registered())
        if (std::find(bot.scenes.begin(), bot.scenes.end(), scene) != bot.scenes.end()) return &bot;
    return nullptr;
}

void BotRegistry::add(Bot bot) {
    auto& list = registered();
    list.insert(std::upper_bound(list.begin(), list.end(), bot, before), std::move(bot));
}

}  // namespace game
