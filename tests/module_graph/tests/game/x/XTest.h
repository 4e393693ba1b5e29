#pragma once
// Fixture for the module graph check: a test of the mode game_x includes the mode game_y, which its
// binary links.
#include "game/x/X.h"
#include "game/y/Y.h"
