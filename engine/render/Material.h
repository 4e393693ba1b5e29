#pragma once
// A shared look: colour, a main texture and named float and texture properties ("_RustIntensity",
// "_BumpMap"). Renderers name a material; every renderer naming it shows a change at once.

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    Color color = Color::white();
    std::string mainTexture;

    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 for a property never set.
    float getFloat(const std::string& property) const;
    bool hasFloat(const std::string& property) const { return floats_.count(property) != 0; }

    void setTexture(const std::string& property, std::string texture) {
        textures_[property] = std::move(texture);
    }
    // "" for a property never set.
    std::string getTexture(const std::string& property) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, std::string>& textures() const { return textures_; }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
