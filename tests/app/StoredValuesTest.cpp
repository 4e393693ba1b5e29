// --set with several values: they go into the store together, or, when the store cannot take
// them, none does and one line says which and why.

#include "app/StoredValues.h"

#include <gtest/gtest.h>

#include "engine/settings/MemorySettings.h"
#include "support/StoreFaultPlan.h"

namespace {

const std::vector<app::StoredWrite> startingValues = {
    {"SelectedTrain", 1}, {"SelectedLevel", 3}, {"Skybox", std::string("Day")}};

TEST(StoredValues, SeveralValuesCommitTogether) {
    engine::MemorySettings store;
    testsupport::StoreFaultPlan counting;
    store.setFaults(&counting);
    EXPECT_EQ(app::applyStoredWrites(store, startingValues), std::vector<std::string>{});
    EXPECT_EQ(counting.commits(), 1);
    EXPECT_EQ(store.getInt("SelectedLevel"), 3);
    EXPECT_EQ(store.getString("Skybox"), "Day");
}

TEST(StoredValues, AFailureAtAnyStepStoresNoneAndSaysSoOnce) {
    for (int at = 1; at <= 4; ++at) {  // three writes, then the commit
        SCOPED_TRACE("failing step " + std::to_string(at));
        engine::MemorySettings store;
        store.setInt("SelectedLevel", 7);
        testsupport::StoreFaultPlan plan(at);
        store.setFaults(&plan);
        const auto failures = app::applyStoredWrites(store, startingValues);
        EXPECT_EQ(failures,
                  std::vector<std::string>{"cannot store \"SelectedTrain\", \"SelectedLevel\", \"Skybox\" in "
                                           "the settings in memory: disk full (failed on purpose at step " +
                                           std::to_string(at) + ")"});
        EXPECT_FALSE(store.hasKey("SelectedTrain"));
        EXPECT_EQ(store.getInt("SelectedLevel"), 7);
        EXPECT_FALSE(store.hasKey("Skybox"));
    }
}

}  // namespace
