/*
 * Obtains advertising consent, initialises the ad SDK, and loads and shows one rewarded video at a
 * time. Awake asks for consent and picks the ad ids; start subscribes to the loaded event and
 * initialises. Loading is refused until a ready adapter has set isAdmobInitialized. Platform
 * callbacks do their work on the component through the object made by onMain, while the load
 * status is written straight from the callback under a mutex. Each load carries a number, so only
 * the newest one can change that status.
 */
#include "game/ads/AdmobAdsManager.h"

#include <mutex>
#include <sstream>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/settings/SettingsStore.h"
#include "game/ads/AdKeys.h"
#include "game/ads/Reward_Video_Loading.h"

namespace game {

namespace {

// Memory above this counts as enough for ads (the line still says 1024). Nothing depends on it.
constexpr int enoughMemoryMB = 1200;
// Seconds that must pass after one retry of the initialisation before the next is allowed.
constexpr float reinitialiseEvery = 20;

// As the SDK's numbers print: 1, 2.5.
std::string plain(double value) {
    // A stream drops trailing zeros, where std::to_string would give 2.500000 for 2.5.
    std::ostringstream out;
    out << value;
    return out.str();
}

// The status belongs to one load: a video's events arrive on the SDK's threads, and one shown
// video's late "closed" must not reset the status of the load that began after it (which would let
// a second load start beside it).
std::mutex statusMutex;
unsigned statusLoad = 0;

// Status and number change under one lock, so no event of an older load can slip in between. If
// load 4 reports after load 5 began, setStatusOf compares 4 with 5 and leaves the status alone.
unsigned beginLoad() {
    std::lock_guard lock(statusMutex);
    AdmobAdsManager::rAdStatus = AdLoadingStatus::Loading;
    return ++statusLoad;
}

// No load in flight any more: what an earlier service's loads still report is not heard.
void forgetLoads() {
    std::lock_guard lock(statusMutex);
    AdmobAdsManager::rAdStatus = AdLoadingStatus::NotLoaded;
    // With load 3 in flight the number becomes 4, which no load holds, as beginLoad hands out 5
    // next.
    ++statusLoad;
}

void setStatusOf(unsigned load, AdLoadingStatus status) {
    std::lock_guard lock(statusMutex);
    if (load == statusLoad) AdmobAdsManager::rAdStatus = status;
}

}  // namespace

// Made before a request is sent and captured by its callback, so the callback can hand work to the
// main thread without touching the component itself.
AdmobAdsManager::MainCall AdmobAdsManager::onMain() {
    return {&platform().mainThread(), this};
}

engine::Platform& AdmobAdsManager::platform() const {
    return require<engine::Platform>();
}

bool AdmobAdsManager::online() const {
    return platform().reachability() != engine::NetworkReachability::NotReachable;
}

// ---- Creation ----

void AdmobAdsManager::awake() {
    Instance = this;
    world().keepAcrossLoads(gameObject());
    // A new service starts from nothing, whatever an earlier one left in the shared state.
    forgetLoads();
    NotifyReward = nullptr;
    // Only sends the request. Initialisation follows in start and does not wait for the answer.
    GetGDPR_Consent();
    const int memory = platform().systemMemorySize();
    if (memory > enoughMemoryMB)
        log().info("Qv >> System Memory is greater than 1024, Showing Ads- Memory Size_" +
                   std::to_string(memory));
    else
        log().info("Qv >> System Memory is less than or equal to 1024, Not Showing Ads");
    // The ids are chosen once, here; switching Test_Ads later does not change the ones in use.
    ADMOB_ID = Test_Ads ? TestAdmob_ID : AndroidAdmob_ID;
    Btn_Internet();
}

void AdmobAdsManager::start() {
    // Drops every handler added earlier, so others must subscribe after this start has run.
    RewardVideoLoadedEvent.clear();
    readyHandler_ = RewardVideoLoadedEvent.add([self = engine::Ref<AdmobAdsManager>(this)] {
        if (self) self->RewardAdReadytoShow();
    });
    Init();
}

void AdmobAdsManager::onDestroy() {
    RewardVideoLoadedEvent.remove(readyHandler_.get());
}

// Books its own next run a second later, so the one call from awake keeps Internet up to date.
// Loading and retrying do not read that field: they ask online() at the moment they need it.
void AdmobAdsManager::Btn_Internet() {
    Internet = online();
    log().info(Internet ? "Internet == Yes" : "Internet == No");
    invoke(1, [this] { Btn_Internet(); });
}

// ---- Initialisation ----

void AdmobAdsManager::Init() {
    log().info("Qv >> Admob:Start_Initializing");
    platform().advertising().initialize([main = onMain()](std::vector<engine::AdapterStatus> adapters) {
        // The list is copied into the task, as the callback's own argument is gone by the time the
        // main thread runs it.
        main([adapters](AdmobAdsManager& ads) { ads.onInitialized(adapters); });
    });
}

// Catches only what is thrown while the request is being made; the result comes later, through
// onInitialized.
void AdmobAdsManager::initAdmob() {
    try {
        Init();
    } catch (...) {
        log().info("E_Admob_Initialization");
    }
}

void AdmobAdsManager::onInitialized(const std::vector<engine::AdapterStatus>& adapters) {
    log().info("Qv >> Admob:Initialized");
    for (const auto& adapter : adapters) {
        // An adapter that is not ready is only logged: it gets no consent and cannot open the way
        // to loading.
        if (!adapter.ready) {
            log().info("Qv >> Adapter: " + adapter.description + " not ready.Name=" + adapter.className);
            continue;
        }
        log().info("Qv >> Adapter: " + adapter.className + " is initialized.");
        MediationAdapterConsent(adapter.className);
    }
}

// Matches a case-sensitive part of the class name. The two tests are independent, and the second
// sets the flag that LoadRewardedVideo waits for.
void AdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
    if (AdapterClassname.find("Applovin") != std::string::npos) {
        platform().advertising().setMediationConsent("Applovin", true);
        log().info("Applovin initialized");
    }
    if (AdapterClassname.find("MobileAds") != std::string::npos) {
        log().info("Qv >> Admob consent is send");
        isAdmobInitialized = true;
    }
}

// Lets one attempt through, then closes the gate for 20 seconds: calls at 0, 5 and 21 seconds
// initialise at 0 and 21. Offline calls return before the gate is closed, so they do not use up
// the attempt.
void AdmobAdsManager::TryingtoInitializedAgain() {
    if (isAdmobInitialized || !online() || !trytoInitializeOnceMore) return;
    trytoInitializeOnceMore = false;
    Init();
    invoke(reinitialiseEvery, [this] { CanTryAgain(); });
}

void AdmobAdsManager::CanTryAgain() {
    trytoInitializeOnceMore = true;
}

void AdmobAdsManager::ShowInterstitial() {
    if (!isAdmobInitialized) TryingtoInitializedAgain();
}

// ---- Consent ----

void AdmobAdsManager::GetGDPR_Consent() {
    engine::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeographyEea = true;
    request.testDeviceIds = TestDeviceIds;
    log().info("Call ConsentInfoUpdate");
    platform().consent().requestInfoUpdate(
        request, [main = onMain()](std::optional<engine::ConsentError> error) {
            main([error](AdmobAdsManager& ads) { ads.OnConsentInfoUpdated(error); });
        });
}

// Asks again only while the key is still 0 and there is a network; without a settings store it
// does nothing.
void AdmobAdsManager::CheckGDPRConsentObtained() {
    const auto* store = world().service<engine::SettingsStore>();
    if (store && store->getInt(keys::GDPRConsentAd) == 0 && online()) GetGDPR_Consent();
}

void AdmobAdsManager::logError(const std::string& step, const std::string& error) {
    log().info(step);
    log().info(error);
    log().error(error);
}

// The first step after the request. When no form is available the sequence ends here and the
// stored key stays as it was.
void AdmobAdsManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
    if (error) return logError("Error On OnConsentInfoUpdated", error->message);
    log().info("OnConsentInfoUpdated run");
    if (platform().consent().isFormAvailable()) LoadConsentForm();
}

void AdmobAdsManager::LoadConsentForm() {
    log().info("OnLoading call ConsentForm");
    platform().consent().loadForm([main = onMain()](std::shared_ptr<engine::ConsentForm> form,
                                                    std::optional<engine::ConsentError> error) {
        main([form, error](AdmobAdsManager& ads) { ads.OnLoadConsentForm(form, error); });
    });
}

// Acts on the consent status, not on the form alone. A required form is shown, OnShowForm then
// loads again, and the second pass normally finds Obtained and stores the key. Only Obtained and
// NotRequired write it.
void AdmobAdsManager::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                                        std::optional<engine::ConsentError> error) {
    if (error) return logError("Error On OnLoadConsentForm", error->message);
    log().info("OnLoadConsentForm run");
    // Keeps a share of the form, so it outlives this call while it is on screen.
    _consentForm = consentForm;
    auto* store = world().service<engine::SettingsStore>();
    switch (platform().consent().status()) {
        case engine::ConsentStatus::Required:
            if (consentForm)
                consentForm->show([main = onMain()](std::optional<engine::ConsentError> shown) {
                    main([shown](AdmobAdsManager& ads) { ads.OnShowForm(shown); });
                });
            break;
        case engine::ConsentStatus::Obtained:
            if (store) store->setInt(keys::GDPRConsentAd, 1);
            log().info(" Consent Obtained ///");
            break;
        case engine::ConsentStatus::NotRequired:
            if (store) store->setInt(keys::GDPRConsentAd, 1);
            break;
        case engine::ConsentStatus::Unknown:
            log().info("Error On Geting Consent Unknown");
            break;
    }
}

void AdmobAdsManager::OnShowForm(std::optional<engine::ConsentError> error) {
    // A form that failed to show is not loaded again, which keeps a lasting error from looping.
    if (error) return logError("Error On OnShowForm", error->message);
    log().info("OnShowForm run");
    // The form loaded again reports the player's choice as obtained, which settles the key.
    LoadConsentForm();
}

// ---- Rewarded video ----

bool AdmobAdsManager::IsRewardedAdReady() const {
    // A video that is held but cannot be shown counts as not ready, so LoadRewardedVideo is free
    // to replace it.
    return rewardBasedVideo.get() && rewardBasedVideo.get()->canShow();
}

// Calling this repeatedly does no harm: a ready video or a load in flight makes it return.
// NoInventory does not block, so a later call tries again after a failed load.
void AdmobAdsManager::LoadRewardedVideo() {
    if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading || !online())
        return;
    log().info("Qv >> Admob:rad:LoadRequest");
    if (rewardBasedVideo.get()) {
        log().info("Destroying rewarded ad.");
        rewardBasedVideo.get()->destroy();
        rewardBasedVideo = nullptr;
    }
    // Must come before the request. A callback that arrives at once then finds its number current,
    // and its result is not overwritten by Loading.
    const unsigned load = beginLoad();
    platform().advertising().loadRewarded(
        ADMOB_ID.ADMOB_REWARDED_AD_ID, [main = onMain(), load](std::shared_ptr<engine::RewardedAd> video,
                                                               std::optional<engine::AdError> error) {
            if (error) {
                // Set directly rather than on the main thread, so the status is right before the
                // log line gets its turn.
                setStatusOf(load, AdLoadingStatus::NoInventory);
                return main(
                    [](AdmobAdsManager& ads) { ads.log().info("Reward video Failed to Load. No Fill"); });
            }
            if (!video) {
                setStatusOf(load, AdLoadingStatus::NotLoaded);
                return main([](AdmobAdsManager& ads) {
                    ads.log().error(
                        "Unexpected error: Rewarded load event fired with null ad and null error.");
                });
            }
            // The status stays Loading until onRewardedLoaded has run, so no second load can start
            // while the video waits for the main thread.
            main([video, load](AdmobAdsManager& ads) { ads.onRewardedLoaded(video, load); });
        });
}

// The order matters: the video is stored and given its events before the status says Loaded, and
// the event is raised last, so its handlers find everything in place.
void AdmobAdsManager::onRewardedLoaded(std::shared_ptr<engine::RewardedAd> video, unsigned load) {
    log().info("Qv >> Admob:rad:Loaded");
    rewardBasedVideo = video;
    const MainCall main = onMain();
    // Builds an event handler from a line of text. Nothing is logged now: when the event fires,
    // the line is passed to the main thread.
    const auto say = [main](std::string line) {
        return [main, line] { main([line](AdmobAdsManager& ads) { ads.log().info(line); }); };
    };
    engine::RewardedAdEvents events;
    events.paid = [main](engine::AdValue value) {
        // The text is built in the callback and the amount is printed unconverted: a value of 2500
        // in USD gives "Rewarded ad paid 2500 USD."
        const std::string line =
            "Rewarded ad paid " + std::to_string(value.valueMicros) + " " + value.currency + ".";
        main([line](AdmobAdsManager& ads) { ads.log().info(line); });
    };
    events.impression = say("Rewarded ad recorded an impression.");
    events.clicked = say("Rewarded ad was clicked.");
    events.opened = [opened = say("Qv >> Admob:RewardVideo :Displayed"), load] {
        // A video on screen is used up, so it stops counting as Loaded. If another load begins
        // before it closes, the closed event below carries the old number and changes nothing.
        setStatusOf(load, AdLoadingStatus::NotLoaded);
        opened();
    };
    events.closed = [closed = say("Qv >> Admob:rad:Closed_H_Ecpm"), load] {
        setStatusOf(load, AdLoadingStatus::NotLoaded);
        closed();
    };
    events.failedToShow = [main, load](engine::AdError error) {
        setStatusOf(load, AdLoadingStatus::NotLoaded);
        main([error](AdmobAdsManager& ads) {
            ads.log().info("Qv >> Admob:rad:FailedToShow");
            ads.log().error("Rewarded ad failed to open full screen content with error : " + error.message);
        });
    };
    video->setEvents(std::move(events));
    setStatusOf(load, AdLoadingStatus::Loaded);
    RewardVideoLoadedEvent.raise();
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate delegate) {
    log().info("Qv >> Admob:rad:ShowCall");
    // Stored before the check for a ready video, so a request that shows nothing still replaces
    // the previous callback.
    NotifyReward = std::move(delegate);
    if (!IsRewardedAdReady()) {
        log().info("Rewarded ad is not ready yet.");
        return;
    }
    log().info("Qv >> Admob:rad:WillDisplay");
    rewardBasedVideo.get()->show([main = onMain()](engine::AdReward reward) {
        main([reward](AdmobAdsManager& ads) {
            // Looked up when the reward is granted, not when the video was shown, and may be
            // empty.
            if (NotifyReward) NotifyReward();
            ads.log().info("Rewarded ad granted a reward: " + plain(reward.amount) + " " + reward.type);
        });
    });
    // Cleared once the show call is made, whether or not a reward follows.
    if (auto* store = world().service<engine::SettingsStore>();
        store && store->getInt(keys::Showing2XRewarded) == 1)
        store->setInt(keys::Showing2XRewarded, 0);
}

void AdmobAdsManager::ShowRewardedVideoBtnEvent() {
    // The callback may outlive this service: it is kept until the next show request.
    ShowRewardedVideo([self = engine::Ref<AdmobAdsManager>(this)] {
        if (self) self->log().info("Reward Successfully Given!");
    });
}

void AdmobAdsManager::ShowRewardVideo2x(bool) {
    engine::setActive(RewardLoadingPanel, true);
}

void AdmobAdsManager::CloseRewardVideoNotification() {
    // There may be no loading panel at the moment; then there is nothing to close.
    if (Reward_Video_Loading* panel = Reward_Video_Loading::ins)
        engine::setActive(panel->MessagePanel, false);
}

// Reached through RewardVideoLoadedEvent, which onRewardedLoaded raises after each successful
// load.
void AdmobAdsManager::RewardAdReadytoShow() {
    log().info("RewardVideoReady");
    if (Reward_Video_Loading* panel = Reward_Video_Loading::ins) {
        log().info("RewardVideoReady///");
        panel->Loading_Time = 0.5f;
    }
}

// ---- Description ----

TRACKSIDE_COMPONENT(AdmobAdsManager) {
    t.field("Test_Ads", &AdmobAdsManager::Test_Ads);
    t.field("Check_Firebase", &AdmobAdsManager::Check_Firebase);
    t.field("AndroidAdmob_ID", &AdmobAdsManager::AndroidAdmob_ID);
    t.field("TestAdmob_ID", &AdmobAdsManager::TestAdmob_ID);
    t.field("TestDeviceIds", &AdmobAdsManager::TestDeviceIds);
    t.field("RewardLoadingPanel", &AdmobAdsManager::RewardLoadingPanel);
    t.field("CoinPanel", &AdmobAdsManager::CoinPanel);

    t.op("LoadRewardedVideo", &AdmobAdsManager::LoadRewardedVideo);
    t.op("ShowRewardedVideoBtnEvent", &AdmobAdsManager::ShowRewardedVideoBtnEvent);
    t.op("ShowRewardVideo2x", &AdmobAdsManager::ShowRewardVideo2x);
    t.op("CloseRewardVideoNotification", &AdmobAdsManager::CloseRewardVideoNotification);
    t.op("ShowInterstitial", &AdmobAdsManager::ShowInterstitial);
    t.op("Btn_Internet", &AdmobAdsManager::Btn_Internet);
    t.op("initAdmob", &AdmobAdsManager::initAdmob);
    t.op("TryingtoInitializedAgain", &AdmobAdsManager::TryingtoInitializedAgain);
    t.op("CheckGDPRConsentObtained", &AdmobAdsManager::CheckGDPRConsentObtained);

    // Checks just the set of ids that awake will pick: with Test_Ads on, an empty rewarded id in
    // AndroidAdmob_ID passes.
    t.rule([](const AdmobAdsManager& a, engine::RuleReport& r) {
        const AdmobId& used = a.Test_Ads ? a.TestAdmob_ID : a.AndroidAdmob_ID;
        if (used.ADMOB_REWARDED_AD_ID.empty())
            r.fail(a.Test_Ads ? "TestAdmob_ID" : "AndroidAdmob_ID", "must name the rewarded ad unit in use");
    });
}

}  // namespace game
