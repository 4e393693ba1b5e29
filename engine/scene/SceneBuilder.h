#pragma once
// Builds object trees from parsed scene or template JSON for SceneLoader (internal).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldType.h"
#include "engine/core/GameObject.h"
#include "engine/scene/LoadError.h"

namespace engine {

class SceneLoader;

class SceneBuilder final : public ReadContext {
public:
    SceneBuilder(SceneLoader& loader, std::string file, LoadErrors& errors);

    // Builds one node (and its subtree) found at `path`, in the given id scope ("" at the top,
    // "inst/" inside an instance).
    std::unique_ptr<GameObject> buildNode(const Json& node, std::string path, const std::string& scope);
    // Binds every deferred reference, then checks each component type's rules. Call once, after building.
    void finish();

    // After finish: every id registered, by its scoped key, and the deepest the objects nested.
    const std::map<std::string, GameObject*>& ids() const { return ids_; }
    int deepest() const { return deepest_; }

    // The members of an object node or template instance, found in one walk over it.
    struct NodeMembers {
        const Json *templateName = nullptr, *id = nullptr, *name = nullptr, *tag = nullptr, *layer = nullptr,
                   *active = nullptr, *transform = nullptr, *components = nullptr, *children = nullptr,
                   *overrideTarget = nullptr;
        std::vector<const std::string*> unknown;  // keys of no member a node may have
    };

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

    // The JSON path of what is being read is one string, grown on the way down and cut back on
    // the way up, so a deep tree costs no copy of it per level.
    class PathPart {
    public:
        PathPart(std::string& path, std::string_view part) : path_(path), size_(path.size()) { path += part; }
        PathPart(std::string& path, std::size_t index);
        ~PathPart() { path_.resize(size_); }
        PathPart(const PathPart&) = delete;
        PathPart& operator=(const PathPart&) = delete;

    private:
        std::string& path_;
        std::size_t size_;
    };

    // An error at the current path, or at one of its members.
    void fail(std::string_view member, const std::string& rule);
    std::unique_ptr<GameObject> build(const Json& node, const std::string& scope);
    static NodeMembers membersOf(const Json& node);
    std::unique_ptr<GameObject> buildTemplateInstance(const NodeMembers& node, const std::string& scope);
    // A copy of the template as the loader built it alone, its ids registered in `innerScope`; null
    // where it must be built from its JSON here (see SceneLoader::builtTemplate).
    std::unique_ptr<GameObject> copyBuiltTemplate(const std::string& name, const std::string& innerScope);
    // What an object node and a template instance both hold; an instance's entries override the
    // template root's.
    void readNode(const NodeMembers& node, GameObject& object, const std::string& scope, bool instance);
    void readObjectProperties(const NodeMembers& node, GameObject& object, bool instance);
    void readTransform(const Json& in, GameObject& object);
    void readComponents(const Json& list, GameObject& object, bool overrideExisting);
    void readChildren(const Json& list, GameObject& object, const std::string& scope);
    // Where a child node goes: the object, or the object's descendant its "under" path names
    // (null, with the error reported, when there is none).
    GameObject* childParent(const Json& node, GameObject& object);
    // A child node with "override": the object's descendant at that path takes the node's members
    // as a template instance's root does (its id joins `scope`).
    void overrideDescendant(const Json& node, const Json& target, GameObject& object,
                            const std::string& scope);
    void registerId(const NodeMembers& node, GameObject& object, const std::string& scope);
    void resolve(Pending& p);

    SceneLoader& loader_;
    std::string file_;
    std::string path_;
    // Objects being built, template instances included; deeper than the limit is an error.
    int depth_ = 0;
    int deepest_ = 0;
    std::string currentScope_;
    LoadErrors& errors_;
    std::map<std::string, GameObject*> ids_;
    std::vector<Pending> pending_;
    std::vector<Built> built_;
    std::vector<std::string> templateStack_;
    int anonymousInstances_ = 0;
};

}  // namespace engine
