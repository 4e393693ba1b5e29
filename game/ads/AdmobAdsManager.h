#pragma once
// The game's one ad service, on a persistent object of the start-up scene and reached through
// `Instance`: it asks for advertising consent, initialises the advertising SDK and its mediation
// adapters, keeps a once-a-second internet flag, and loads and shows rewarded videos. A caller
// asks for a video to be loaded, later shows it with a callback, and the service calls that
// callback once the SDK says the viewer earned the reward. It also holds `Check_Firebase`, the
// flag the analytics guard reads (Analytics.h).
//
// Threads: the SDKs answer on their own threads. There the service only writes the shared load
// status (`rAdStatus`, atomic) and posts everything else to the main thread: logging, the loaded
// video, the consent steps, and the reward callback, which always runs on the main thread since
// every caller grants with scene objects and stored keys. Its own trace lines begin "Qv >> ".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/platform/AdvertisingSdk.h"
#include "engine/platform/ConsentSdk.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "game/ads/AdmobId.h"
#include "game/ads/MediationHandler.h"
#include "game/ads/SharedEvent.h"

namespace engine {
class GameObject;
class Platform;
}  // namespace engine

namespace game {

class AdmobAdsManager final : public MediationHandler {
public:
    // A later service takes the place of an earlier one.
    static inline engine::InstanceSlot<AdmobAdsManager> Instance;
    // The callback of the last show request; a later request replaces it.
    static inline RewardUserDelegate NotifyReward;
    // Raised on the main thread when a video has loaded; join and leave from any thread.
    static inline SharedEvent RewardVideoLoadedEvent;

    // ---- Scene data ----
    bool Test_Ads = false;
    // Analytics is ready; the analytics start-up sets it once the SDK is (FirebaseHandler).
    bool Check_Firebase = false;
    AdmobId AndroidAdmob_ID, TestAdmob_ID;
    // Devices that the consent request treats as in the EEA, to try the form on them.
    std::vector<std::string> TestDeviceIds;
    engine::Ref<engine::GameObject> RewardLoadingPanel;
    engine::Ref<engine::GameObject> CoinPanel;

    // ---- Run state ----
    // The identifiers in use: TestAdmob_ID with Test_Ads, else AndroidAdmob_ID.
    AdmobId ADMOB_ID;
    // Internet reachable, refreshed every second.
    bool Internet = false;
    // The SDK's own adapter reported ready: only from then on are videos requested.
    bool isAdmobInitialized = false;
    // A re-initialisation may be tried: at most one in 20 s.
    bool trytoInitializeOnceMore = true;
    engine::Transient<std::shared_ptr<engine::RewardedAd>> rewardBasedVideo;
    engine::Transient<std::shared_ptr<engine::ConsentForm>> _consentForm;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- Rewarded video ----
    bool IsRewardedAdReady() const override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(RewardUserDelegate delegate) override;
    void ShowRewardedVideoBtnEvent();
    void ShowRewardVideo2x(bool flag);
    void CloseRewardVideoNotification();
    void RewardAdReadytoShow();
    // No interstitials here; an uninitialised SDK is given another try.
    void ShowInterstitial() override;

    // ---- Internet and initialisation ----
    void Btn_Internet();
    void Init();
    void initAdmob();
    void TryingtoInitializedAgain();
    void CanTryAgain();
    void MediationAdapterConsent(const std::string& AdapterClassname);

    // ---- Consent ----
    void GetGDPR_Consent();
    void CheckGDPRConsentObtained();
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                           std::optional<engine::ConsentError> error);
    void OnShowForm(std::optional<engine::ConsentError> error);

private:
    engine::Platform& platform() const;
    bool online() const;
    void onInitialized(const std::vector<engine::AdapterStatus>& adapters);
    // `load` is the number beginLoad gave the load this video answers.
    void onRewardedLoaded(std::shared_ptr<engine::RewardedAd> video, unsigned load);
    void logError(const std::string& step, const std::string& error);
    // Hands a call on this service to the main thread, made at its next frame if the service is
    // still there; safe to copy into an SDK's callback and use on its thread.
    struct MainCall {
        engine::MainThreadDispatcher* main;
        engine::Ref<AdmobAdsManager> self;
        template <class F>
        void operator()(F call) const {
            main->post([self = self, call = std::move(call)] {
                if (self) call(*self);
            });
        }
    };
    MainCall onMain();

    engine::Transient<SharedEvent::Token> readyHandler_;
};

}  // namespace game
