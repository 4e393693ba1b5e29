#pragma once
// Object layers as bits of a mask, for queries and the collision matrix.

#include <cstdint>

namespace engine {

constexpr std::uint32_t AllLayers = 0xffffffffu;
constexpr int LayerCount = 32;

// The mask bit of a layer 0..31; other values name no layer.
constexpr std::uint32_t layerBit(int layer) {
    return layer >= 0 && layer < LayerCount ? 1u << layer : 0u;
}

}  // namespace engine
