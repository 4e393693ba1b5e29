/*
 * Looks properties up with find rather than operator[], so asking for an unset one adds no entry
 * to the maps.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::getFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

std::string Material::getTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

}  // namespace engine
