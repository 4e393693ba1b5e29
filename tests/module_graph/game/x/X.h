#pragma once
// Fixture for the module graph check: the mode game_x declares and includes the mode game_y.
#include "game/shared/Shared.h"
#include "game/y/Y.h"
