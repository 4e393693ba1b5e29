#pragma once
// What the game owes the browser when it runs in one; nothing elsewhere (the desktop, or the
// browser build run headless under node). See engine/compat/README.md.

namespace engine::compat {

// The build runs in a browser (or headless under node), whose animation frames pace the loop.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kBrowser = true;
#else
inline constexpr bool kBrowser = false;
#endif

// Waits for the browser's next animation frame: the page draws the canvas and takes input only
// while the game waits here, so a loop that shows frames calls it once a frame.
void waitForBrowserFrame();
// Starts writing the data folder through to the browser's storage (IndexedDB); called after each
// committed store transaction, so a reload or a closed tab keeps what was committed.
void persistDataFolder();

}  // namespace engine::compat
