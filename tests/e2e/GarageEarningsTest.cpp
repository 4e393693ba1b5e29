// What a new player earns for the Garage: five career levels won by the bot, each gone on from with
// Next as a player would, pay for the Garage's first train for sale, and its shop sells it through
// the player's taps from the store those runs left on disk.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "TappedScene.h"
#include "engine/core/Log.h"
#include "engine/settings/SqliteSettings.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"
#include "support/RunTrackside.h"
#include "support/StoreValue.h"

using testsupport::careerRun;
using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

namespace keys = game::keys;

// The frame the bot sees `level` end in, from a run of its own.
long long levelEnd(int level) {
    TempDir data;
    const auto run = runTrackside(careerRun(data, level, {"--autoplay", "--seed", "0"}));
    std::smatch m;
    const std::regex outcome("CareerBot: level " + std::to_string(level) +
                             R"( completed, [^\n]*, frame (\d+))");
    return std::regex_search(run.output, m, outcome) ? std::stoll(m.str(1)) : -1;
}

// The panel whose Next goes on from a won level: the second level asks for a rating, the third and
// fourth offer the traffic mode first.
std::string nextButton(int level) {
    if (level == 1) return "Canvas/RateUsPanel/Next";
    if (level == 2 || level == 3) return "Canvas/UnlockSecMPanel/Next";
    return "Canvas/LevelSucces/Next";
}

// Career level `level` won by the bot, and Next pressed a second after its end, keeping the
// progress in `data`.
void winAndGoOn(const TempDir& data, int level) {
    const long long end = levelEnd(level);
    ASSERT_GT(end, 0) << level;
    TempDir files;
    std::ofstream(files.path() / "next.txt")
        << "scene GamePlay\n@f" << end + 60 << " tap-object \"" << nextButton(level) << "\"\n";
    const auto run =
        runTrackside(careerRun(data, level,
                               {"--autoplay", "--seed", "0", "--script", (files.path() / "next.txt").string(),
                                "--frames", std::to_string(end + 70)}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

class GarageEarnings : public e2e::TappedScene {
protected:
    GarageEarnings() : TappedScene("Garage") {}
    std::string balanceShown() const {
        const auto* money = world.findPath("Canvas/TrainSelection/Wallet/Money", true);
        EXPECT_NE(money, nullptr);
        return money ? money->getComponent<engine::Text>()->text : "";
    }
};

TEST_F(GarageEarnings, FiveWonLevelsBuyTheFirstTrainForSale) {
    TempDir data;
    for (int level = 0; level < 5; ++level) winAndGoOn(data, level);
    if (HasFatalFailure()) return;

    engine::Log log;
    auto opened = engine::SqliteSettings::open(data.path(), log);
    ASSERT_TRUE(opened.ok());
    engine::SettingsStore& disk = *opened.store;
    EXPECT_EQ(disk.getInt(keys::TotalMoney), 500);
    EXPECT_EQ(disk.getInt(keys::LevelsUnlocked), 5) << "five levels were gone on from";
    EXPECT_GT(disk.getInt(keys::Coins), 5 * 100) << "the coin wallet is paid apart";

    // The Garage on that store: the train page shows the balance, and train 2 (500) is bought.
    for (const auto& [key, value] : opened.store->values()) testsupport::storeValue(store, key, value);
    play(
        "@f20  tap-object \"Canvas/Front/PLAY\"\n"
        "@f90  tap-object \"Canvas/LevelSelection/Level (1)\"\n"
        "@f120 tap-object \"Canvas/TrainSelection/>\"\n"
        "@f150 tap-object \"Canvas/TrainSelection/BUY\"\n",
        140);
    EXPECT_EQ(balanceShown(), "500");
    steps(20);
    EXPECT_EQ(store.getInt(keys::TotalMoney), 0);
    EXPECT_EQ(store.getString(keys::TrainUnlocked(2)), "true");
    EXPECT_EQ(balanceShown(), "0");
}

}  // namespace
