#pragma once
// Writes one stored value when an operation is called on it, so a button's click action in scene
// data can remember a choice without a component of its own ("Skybox" = "Day" from a mode button).
// Each write that committed is logged: "Stored Skybox = "Day"".

#include <string>

#include "engine/core/Component.h"

namespace engine {

class StoredValueSetter final : public Component {
public:
    std::string key;

    // Each writes `key` in the world's settings store with that type.
    void setInt(int value);
    void setFloat(float value);
    void setString(std::string value);

private:
    template <class F>
    void write(F&& set, const std::string& shown);
};

}  // namespace engine
