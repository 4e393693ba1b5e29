/*
 * Checks that a component writing one key to the settings store keeps the type of the value, logs
 * a write that went through, and stays quiet or explains itself when nothing was stored. The store
 * reaches the component as a service of the world, so it is registered before the setter is used.
 * Results are read from two places, the store itself and the world's log.
 */
#include "engine/settings/StoredValueSetter.h"

#include <gtest/gtest.h>

#include "engine/core/Action.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "support/StoreFaultPlan.h"

using namespace engine;

namespace {

// A mode button's setter for "Skybox", writing to `store`.
StoredValueSetter& skyboxSetter(World& world, SettingsStore& store) {
    world.setService<SettingsStore>(&store);
    auto& setter = world.create("Mode").addComponent<StoredValueSetter>();
    setter.key = "Skybox";
    return setter;
}

TEST(StoredValueSetter, ClickActionsWriteTypedValuesAndLogEachWrite) {
    World world;
    MemorySettings store;
    auto& setter = skyboxSetter(world, store);
    struct Case {
        const char* operation;
        Value argument;
        StoredValue stored;
        const char* line;
    };
    const Case cases[] = {
        {"SetString", std::string("Day"), std::string("Day"), "Stored Skybox = \"Day\""},
        {"SetInt", 3, 3, "Stored Skybox = 3"},
        {"SetFloat", 0.5f, 0.5f, "Stored Skybox = 0.5"},
    };
    // The cases share one store, key and log, so each write replaces a value of another type, and
    // the last log line is the one compared.
    for (const Case& c : cases) {
        std::string why;
        ASSERT_TRUE(perform({&setter, c.operation, c.argument}, &why)) << why;
        EXPECT_EQ(store.get("Skybox"), c.stored) << c.operation;
        EXPECT_EQ(world.log().texts().back(), c.line);
    }
}

TEST(StoredValueSetter, AWriteThatDidNotCommitIsNotLoggedAsStored) {
    World world;
    MemorySettings store;
    // The plan fails step 1, which a lone setString already reaches; hence "at step 1" in the
    // reason the store keeps.
    testsupport::StoreFaultPlan full(1);
    store.setFaults(&full);
    skyboxSetter(world, store).setString("Day");
    EXPECT_FALSE(store.hasKey("Skybox"));
    EXPECT_EQ(store.failedCommits(), 1);
    EXPECT_EQ(store.unsavedReason(),
              "cannot store \"Skybox\" in the settings in memory: disk full (failed on purpose at step 1)");
    EXPECT_EQ(world.log().texts(), std::vector<std::string>{});
}

TEST(StoredValueSetter, WithoutAStoreItSaysSoAndWritesNothing) {
    World world;
    // No store is registered as a service here, so the setter has nothing to write to and names
    // the key it was asked to store.
    auto& setter = world.create("Mode").addComponent<StoredValueSetter>();
    setter.key = "coins";
    setter.setInt(100);
    EXPECT_EQ(
        world.log().texts(),
        std::vector<std::string>{"Mode (StoredValueSetter): there is no settings store to write coins to"});
}

}  // namespace
