#pragma once
// The stored keys of the ad service, spelled here because the ad service sits below the shell
// that names every other key; game/shell/StoredKeys.h includes them with the rest.

#include <string_view>

namespace game::keys {

// 1 once advertising consent is settled (obtained, not required, or accepted on the profile screen).
inline constexpr std::string_view GDPRConsentAd = "GDPRConsentAd";
// Reset to 0 whenever a rewarded video is shown while it is 1; nothing sets it to 1.
inline constexpr std::string_view Showing2XRewarded = "Showing2XRewarded";
// Read once by the ad service at start, without effect; nothing writes it.
inline constexpr std::string_view PrivacyAccepted = "privacyAccepted";

}  // namespace game::keys
