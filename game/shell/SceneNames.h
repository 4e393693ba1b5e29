#pragma once
// Every scene of the build order, spelled once as content/build.json lists them (a test keeps the
// two in step). Code loads, compares and registers scenes by these names only.

#include <array>

namespace game::scenes {

inline constexpr const char* Boot = "Boot";
inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* GamePlay = "GamePlay";
inline constexpr const char* Traffic = "Traffic";
inline constexpr const char* Junction = "Junction";
inline constexpr const char* SelectPackScene = "SelectPackScene";
inline constexpr const char* SelectLevel = "SelectLevel";
inline constexpr const char* PuzzleGameplay = "PuzzleGameplay";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Garage = "Garage";

// In build order.
inline constexpr std::array all{Boot,           Splash,   MainMenu,        GamePlay,
                                Traffic,        Junction, SelectPackScene, SelectLevel,
                                PuzzleGameplay, Loading,  Garage};

}  // namespace game::scenes
