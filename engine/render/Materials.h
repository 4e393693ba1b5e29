#pragma once
// The world's materials by name: the one place a material lives, so every renderer and every game
// component naming it shares it; and the tint rules that say how their properties show.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/render/TintRule.h"

namespace engine {

class World;

class Materials {
public:
    // Installs an empty registry as the world's service (or returns the one installed).
    static Materials& install(World& world);

    // The material of that name; a name never defined gets a plain white material, so scene data
    // may name a material before anything describes it.
    Material& get(const std::string& name);
    // Null when no material of that name exists yet.
    Material* find(const std::string& name) const;
    // Changes each time a material is added, so a renderer that found none under its name looks
    // again only then. Materials are never removed.
    std::uint64_t version() const { return version_; }

    // Reads definitions { "Name": { "color": [r,g,b(,a)], "mainTexture": "t", "floats": { "_P": 0.5 },
    // "textures": { "_BumpMap": "t" } }, ... }. Returns one "file: path: rule" line per problem;
    // well-formed entries are kept even when others are wrong.
    std::vector<std::string> read(const Json& doc, const std::string& file);

    // Applied in their order, after the main texture's swatch.
    const std::vector<TintRule>& tints() const { return tints_; }
    // Reads rules [ { "property": "_P", "towards": [r,g,b], "strength": 0.5 }, ... ] in place of
    // those held ("strength" may be left out: 1). Returns one "file: path: rule" line per problem;
    // a rule with a problem is left out.
    std::vector<std::string> readTints(const Json& doc, const std::string& file);

private:
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
    std::uint64_t version_ = 1;
    std::vector<TintRule> tints_;
};

}  // namespace engine
