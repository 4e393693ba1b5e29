#pragma once
// The engine's JSON value: nlohmann's, with its pieces kept where JsonAllocator keeps them.

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonAllocator.h"

namespace engine {

using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, JsonAllocator>;

}  // namespace engine
