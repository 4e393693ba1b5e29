#pragma once
// Builds object trees from parsed scene or template JSON for SceneLoader (internal).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldType.h"
#include "engine/core/GameObject.h"
#include "engine/scene/LoadError.h"

namespace engine {

class SceneLoader;

class SceneBuilder final : public ReadContext {
public:
    SceneBuilder(SceneLoader& loader, std::string file, LoadErrors& errors);

    // Builds one node (and its subtree) in the given id scope ("" at the top, "inst/" inside an instance).
    std::unique_ptr<GameObject> buildNode(const Json& node, const std::string& path, const std::string& scope);
    // Binds every deferred reference, then checks each component type's rules. Call once, after building.
    void finish();

    void error(const std::string& path, const std::string& rule) override;
    void deferReference(const std::string& path, const std::string& ref, RefRequest request) override;
    Prefab prefab(const std::string& path, const std::string& name) override;

private:
    struct Pending {
        std::string file, scope, path, ref;
        RefRequest request;
    };
    struct Built {
        Component* component;
        std::string file, path;
    };

    std::unique_ptr<GameObject> buildTemplateInstance(const Json& node, const std::string& path,
                                                      const std::string& scope);
    void readObjectProperties(const Json& node, GameObject& object, const std::string& path, bool instance);
    void readTransform(const Json& in, GameObject& object, const std::string& path);
    void readComponents(const Json& list, GameObject& object, const std::string& path, bool overrideExisting);
    void readChildren(const Json& list, GameObject& object, const std::string& path, const std::string& scope);
    void registerId(const Json& node, GameObject& object, const std::string& path, const std::string& scope);
    void resolve(Pending& p);

    SceneLoader& loader_;
    std::string file_;
    std::string currentScope_;
    LoadErrors& errors_;
    std::map<std::string, GameObject*> ids_;
    std::vector<Pending> pending_;
    std::vector<Built> built_;
    std::vector<std::string> templateStack_;
    int anonymousInstances_ = 0;
};

}  // namespace engine
