/*
 * Tests Platform as the world's single service for the screen, quitting, opening addresses,
 * sharing, network state, memory size and main-thread calls. install takes options that replace
 * parts of the real system, such as the shell, the content directory or the memory size. An
 * address reaches the shell only if the loaded configuration lists it; otherwise the attempt ends
 * as a log entry. Without a content option the shipped config is used, so the constants below must
 * match it.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "support/ScratchDirectory.h"

using namespace engine;

namespace {

// Stands in for the window's browser and clipboard: records what reached the system.
class RecordingShell : public SystemShell {
public:
    // The shell is handed over to the platform, so the test keeps the list and the shell only
    // points to it. The list must exist for as long as calls can reach the shell.
    explicit RecordingShell(std::vector<std::string>& seen) : seen_(&seen) {}
    void openBrowser(const std::string& url) override { seen_->push_back("browser " + url); }
    void share(const std::string& subject, const std::string& text) override {
        seen_->push_back("share " + subject + " | " + text);
    }

private:
    std::vector<std::string>* seen_;
};

// Writes to the same list as the posted call, so the order of the two within a frame can be read
// from it.
class UpdateNote : public Component {
public:
    explicit UpdateNote(std::vector<std::string>& order) : order_(&order) {}
    void update() override { order_->push_back("update"); }

private:
    std::vector<std::string>* order_;
};

const std::string kPrivacy = "https://tracksidegames.example.com/privacy-policy.html";
// The shipped config has this address both as rate page and as store page, which is why tests of
// storePageAddress expect it too.
const std::string kRate = "https://play.google.com/store/apps/details?id=com.tracksidegames.trackside";
const std::string kMore = "https://play.google.com/store/apps/developer?id=Trackside+Games";

}  // namespace

TEST(Platform, IsOneServiceWithItsScreen) {
    World world;
    Platform& platform = Platform::install(world, {.screen = {.width = 1080, .height = 1920}});
    // A second install, here without options, returns the platform already there and leaves its
    // 1080 wide screen alone.
    EXPECT_EQ(&Platform::install(world), &platform);
    EXPECT_EQ(world.service<Platform>(), &platform);
    // The screen is registered as a service of its own but is the same object the platform holds,
    // so a change through either is seen by both.
    ASSERT_EQ(world.service<Screen>(), &platform.screen());
    EXPECT_EQ(world.service<Screen>()->width, 1080);
    EXPECT_EQ(platform.applicationIdentifier(), "com.tracksidegames.trackside");
    EXPECT_EQ(platform.configError(), "");
}

TEST(Platform, QuitIsRequestedOnce) {
    World world;
    Platform& platform = Platform::install(world);
    EXPECT_FALSE(platform.quitRequested());
    platform.quit();
    // The request is only a flag that can be read; asking again changes nothing and adds no second
    // log entry.
    platform.quit();
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_EQ(world.log().count("Application quit"), 1u);
}

TEST(Platform, NamedPagesOpenTheirConfiguredAddresses) {
    World world;
    std::vector<std::string> seen;
    Platform& platform = Platform::install(world, {.shell = std::make_unique<RecordingShell>(seen)});
    EXPECT_TRUE(platform.openPrivacyPolicy());
    EXPECT_TRUE(platform.openRatePage());
    EXPECT_TRUE(platform.openMoreGames());
    EXPECT_TRUE(platform.openUrl(platform.storePageAddress()));
    EXPECT_EQ(seen, (std::vector<std::string>{"browser " + kPrivacy, "browser " + kRate, "browser " + kMore,
                                              "browser " + kRate}));
}

TEST(Platform, HeadlessOpenAndShareAreLogged) {
    World world;
    // With no shell given, open and share write a log entry with the full address or text, which
    // is what the checks read.
    Platform& platform = Platform::install(world);
    platform.openRatePage();
    platform.share("New Android Game", "I play this new cool puzzle game - " + platform.storePageAddress());
    EXPECT_TRUE(world.log().contains("Open address: " + kRate));
    EXPECT_TRUE(world.log().contains("Share: New Android Game: I play this new cool puzzle game - " + kRate));
}

TEST(Platform, AddressesNotInTheConfigNeverReachTheSystem) {
    World world;
    std::vector<std::string> seen;
    Platform& platform = Platform::install(world, {.shell = std::make_unique<RecordingShell>(seen)});
    // The second entry starts with a listed address and the third differs from it only in the
    // scheme. Both are refused, since only the complete address counts. The empty string is
    // refused as well.
    const std::string refused[] = {
        "https://evil.example.com/",
        kPrivacy + "?x=1",
        "http://tracksidegames.example.com/privacy-policy.html",
        "file:///etc/passwd",
        "https://example.com/\"; rm -rf ~",
        "",
    };
    for (const std::string& url : refused) EXPECT_FALSE(platform.openUrl(url)) << url;
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(world.log().contains(
        "Open address refused (not an address of config/app.json): https://evil.example.com/"));
}

TEST(Platform, RefusedAddressIsLoggedOnOneLine) {
    World world;
    Platform& platform = Platform::install(world);
    // The line break is logged as a question mark. Otherwise the rest of the address would stand
    // on a line of its own and read like the entry for a page that was opened.
    platform.openUrl("https://x\nOpen address: https://evil");
    EXPECT_TRUE(world.log().contains(
        "Open address refused (not an address of config/app.json): https://x?Open address: https://evil"));
    // The entry checked above ends in these very words, so this holds only because contains
    // doesn't search for the text in the middle of an entry.
    EXPECT_FALSE(world.log().contains("Open address: https://evil"));
}

TEST(Platform, BadConfigIsReportedAndOpensNothing) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "config/app.json: cannot be read"},
        {R"x({"applicationIdentifier": "a.b", "urls": {"rateUs": "javascript:alert(1)"}})x",
         "config/app.json: $.urls.rateUs: must be an https address"},
    };
    for (const Case& c : cases) {
        testsupport::ScratchDirectory content;
        // The directory exists in both rows, so the first one tests a missing file and not a
        // missing folder.
        std::filesystem::create_directories(content / "config");
        if (c.text) content.write("config/app.json", c.text);
        World world;
        std::vector<std::string> seen;
        Platform& platform = Platform::install(
            world, {.content = content.path(), .shell = std::make_unique<RecordingShell>(seen)});
        EXPECT_EQ(platform.configError(), c.error);
        EXPECT_TRUE(world.log().contains(c.error));
        // Counted before the attempts below, so the one error is the config fault reported by
        // install.
        EXPECT_EQ(world.log().errorCount(), 1u);
        EXPECT_FALSE(platform.openRatePage());
        // This address is accepted with the shipped config. It is refused here because a faulty
        // config lists nothing at all.
        EXPECT_FALSE(platform.openUrl(kRate));
        EXPECT_TRUE(world.log().contains("Open address refused: config/app.json has no urls.rateUs"));
        EXPECT_TRUE(seen.empty());
    }
}

TEST(Platform, ReachabilityFollowsOfflineAndCanBeSet) {
    World online;
    // Without options the platform counts as online over the local network. The offline option
    // only sets the starting state, which setReachability can replace later.
    EXPECT_EQ(Platform::install(online).reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    World offline;
    Platform& platform = Platform::install(offline, {.offline = true});
    EXPECT_EQ(platform.reachability(), NetworkReachability::NotReachable);
    platform.setReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(platform.reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(Platform, MemorySizeComesFromTheMachineUnlessFixed) {
    World machine;
    // The real size depends on the machine running the test, so only its sign can be checked. A
    // fixed size is returned as given until it is set again.
    EXPECT_GT(Platform::install(machine).systemMemorySize(), 0);
    World fixed;
    Platform& platform = Platform::install(fixed, {.systemMemoryMB = 1024});
    EXPECT_EQ(platform.systemMemorySize(), 1024);
    platform.setSystemMemorySize(3072);
    EXPECT_EQ(platform.systemMemorySize(), 3072);
}

TEST(Platform, PostedCallsRunAtTheStartOfTheNextFrameBeforeUpdates) {
    World world;
    Platform& platform = Platform::install(world);
    std::vector<std::string> order;
    world.create("Probe").addComponent<UpdateNote>(order);
    // Posting only queues the call, hence the empty list before the step. The step drains the
    // queue ahead of the component updates, and the second step shows that the call ran just once.
    platform.mainThread().post([&] { order.push_back("posted"); });
    EXPECT_TRUE(order.empty());
    world.step(1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "update"}));
    world.step(1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "update", "update"}));
}
