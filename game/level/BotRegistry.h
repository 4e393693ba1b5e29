#pragma once
// The bots behind --autoplay. Each mode registers the bot that plays its scenes beside the bot's
// own code, with a static registration in its source:
//
//   const BotRegistration registration{{"CareerBot", BotStage::Mode, {scenes::GamePlay},
//                                       [](engine::World& world) { CareerBot::install(world); },
//                                       &careerExitCode}};
//
// and the runner reads them here: it installs every registered bot for an --autoplay run, refuses
// a first scene that no bot plays, and takes the run's outcome from the bot that reports one.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// The order bots are installed in, and so the order their input and systems run: the shell's bot
// plays the way into a mode's level, where that mode's bot takes over.
enum class BotStage { Shell = 0, Mode = 1 };

struct Bot {
    std::string name;
    BotStage stage = BotStage::Mode;
    // The scenes it plays, by their names in the build order.
    std::vector<std::string> scenes;
    void (*install)(engine::World& world) = nullptr;
    // How the level it played ended, 0 won and 1 lost, once it knows; null for a bot that plays no
    // level to an end.
    std::optional<int> (*exitCode)(const engine::World& world) = nullptr;
};

class BotRegistry {
public:
    // Every registered bot, by stage and then by name, whatever order the registrations ran in.
    static const std::vector<Bot>& bots();
    // The bot that plays the scene, or null.
    static const Bot* playing(const std::string& scene);
    static void add(Bot bot);
};

// A static of this type in a bot's source registers the bot before the runner starts.
struct BotRegistration {
    explicit BotRegistration(Bot bot) { BotRegistry::add(std::move(bot)); }
};

}  // namespace game
