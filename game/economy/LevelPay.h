#pragma once
// What a won level pays into the Garage's balance ("TotalMoney"), the money its train and car
// shops sell for. It never touches the coin wallet: the two balances stay apart.
//
// Every mode's level calls payWonLevel once per win, inside the transaction of its own completion
// writes (a Next, a mode offer that ends the level, a puzzle board's finish), so the pay is kept
// with the progress or lost with it, never one without the other. A replayed level pays again, as
// its coins do; a puzzle board pays its first finish only.

namespace engine {
class SettingsStore;
}

namespace game {

// Five wins buy the Garage's first train for sale (500).
inline constexpr int wonLevelPay = 100;

// "TotalMoney" + wonLevelPay; joins the caller's transaction. The balance after it.
int payWonLevel(engine::SettingsStore& store);

}  // namespace game
