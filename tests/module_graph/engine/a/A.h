#pragma once
// Fixture for the module graph check: engine_a includes a module it does not declare and a folder
// that is no module, and declares a module it never includes.
#include "engine/a/Own.h"
#include "engine/b/B.h"
#include "engine/c/C.h"
