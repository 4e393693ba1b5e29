#pragma once
// Whether a physics query reports trigger colliders.

namespace engine {

enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
