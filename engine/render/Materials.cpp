/*
 * Keeps a world's materials by name and fills them, and the tint rules, from JSON. Lookups either
 * create a missing material or report its absence, and each creation moves the version that
 * renderers compare against. The two readers collect problems instead of stopping at the first,
 * but differ in what they keep: materials are merged member by member into those already held,
 * while tint rules replace the old set and are taken whole or not at all.
 */
#include "engine/render/Materials.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace engine {

Materials& Materials::install(World& world) {
    if (Materials* existing = world.service<Materials>()) return *existing;
    return world.own(std::make_unique<Materials>());
}

Material& Materials::get(const std::string& name) {
    // Indexing inserts an empty slot for a new name, which is how a first request is told from a
    // later one. The material sits behind a pointer, so its address holds as others are added.
    auto& slot = materials_[name];
    if (!slot) {
        slot = std::make_unique<Material>(name);
        ++version_;
    }
    return *slot;
}

// Never inserts, so asking for an unknown name leaves the registry and its version as they were.
Material* Materials::find(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second.get();
}

namespace {

// Writes to out only once the whole array has passed, so a malformed colour leaves the former one
// in place. Three numbers give an alpha of 1.
bool readColor(const Json& in, Color& out) {
    if (!in.is_array() || in.size() < 3 || in.size() > 4) return false;
    for (const auto& v : in)
        if (!v.is_number()) return false;
    out = {in[0].get<float>(), in[1].get<float>(), in[2].get<float>(),
           in.size() == 4 ? in[3].get<float>() : 1.0f};
    return true;
}

}  // namespace

std::vector<std::string> Materials::readTints(const Json& doc, const std::string& file) {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& path, const std::string& rule) {
        // A bad strength in the third rule reads as the file name, then "$[2].strength", then what
        // was expected.
        errors.push_back(file + ": " + path + ": " + rule);
    };
    // Cleared before the document is checked, so one that is not an array leaves no rules at all.
    tints_.clear();
    if (!doc.is_array()) {
        fail("$", "expected an array of tint rules");
        return errors;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const Json& entry = doc[i];
        const std::string at = "$[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            fail(at, "expected an object with property, towards, strength");
            continue;
        }
        TintRule rule;
        // The error count on entry tells whether this rule added any: with 2 errors before it and
        // 3 after, the rule is dropped, while its neighbours are still read.
        const std::size_t before = errors.size();
        for (const auto& [key, value] : entry.items()) {
            const std::string path = at + "." + key;
            if (key == "property") {
                if (value.is_string() && !value.get<std::string>().empty())
                    rule.property = value.get<std::string>();
                else
                    fail(path, "expected the name of a float property");
            } else if (key == "towards") {
                if (!readColor(value, rule.towards)) fail(path, "expected an array of 3 or 4 numbers");
            } else if (key == "strength") {
                if (value.is_number() && value.get<float>() >= 0 && value.get<float>() <= 1)
                    rule.strength = value.get<float>();
                else
                    fail(path, "expected a number from 0 to 1");
            } else {
                fail(path, "unknown member of a tint rule (property, towards, strength)");
            }
        }
        // Reported only when the rule has no other error, so a property member with a bad value is
        // not also called missing.
        if (rule.property.empty() && errors.size() == before) fail(at, "must name its property");
        if (errors.size() == before) tints_.push_back(std::move(rule));
    }
    return errors;
}

std::vector<std::string> Materials::read(const Json& doc, const std::string& file) {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& path, const std::string& rule) {
        errors.push_back(file + ": " + path + ": " + rule);
    };
    if (!doc.is_object()) {
        fail("$", "expected an object of materials by name");
        return errors;
    }
    for (const auto& [name, entry] : doc.items()) {
        const std::string at = "$." + name;
        if (!entry.is_object()) {
            fail(at, "expected an object with color, mainTexture, floats, textures");
            continue;
        }
        // Fetched before its members are checked, so an entry whose members are all wrong still
        // defines a material. One that exists already keeps whatever the entry does not mention.
        Material& m = get(name);
        for (const auto& [key, value] : entry.items()) {
            const std::string path = at + "." + key;
            if (key == "color") {
                if (!readColor(value, m.color)) fail(path, "expected an array of 3 or 4 numbers");
            } else if (key == "mainTexture") {
                if (value.is_string())
                    m.mainTexture = value.get<std::string>();
                else
                    fail(path, "expected a texture name");
            } else if (key == "floats" && value.is_object()) {
                // Each property stands alone: a bad number is reported and the others are still
                // set.
                for (const auto& [property, number] : value.items()) {
                    if (number.is_number())
                        m.setFloat(property, number.get<float>());
                    else
                        fail(path + "." + property, "expected a number");
                }
            } else if (key == "textures" && value.is_object()) {
                for (const auto& [property, texture] : value.items()) {
                    if (texture.is_string())
                        m.setTexture(property, texture.get<std::string>());
                    else
                        fail(path + "." + property, "expected a texture name");
                }
            } else if (key == "floats" || key == "textures") {
                // Reached only when the value is not an object, as the branches above take the
                // ones that are.
                fail(path, "expected an object of properties by name");
            } else {
                fail(path, "unknown member of a material (color, mainTexture, floats, textures)");
            }
        }
    }
    return errors;
}

}  // namespace engine
