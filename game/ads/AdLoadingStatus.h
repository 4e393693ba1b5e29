#pragma once
// Where the rewarded video stands: requested, ready, or the last request found none.

namespace game {

enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

}  // namespace game
