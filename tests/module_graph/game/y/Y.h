#pragma once
#include "game/shared/Shared.h"
