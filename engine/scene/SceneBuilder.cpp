/*
 * Turns parsed JSON into GameObject trees in two phases. buildNode walks a node depth first,
 * making objects, components and template instances and registering ids on the way; references are
 * queued, because one may name an object that is built later. finish then looks the queued
 * references up among the ids and runs the component rules. Meanwhile file_, path_, currentScope_
 * and depth_ say where reading stands; whoever changes one puts it back, so errors and queued
 * references carry the right place. A problem is added to errors_ and reading goes on with what is
 * left, so one pass can report many.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/JsonReader.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {
// Entry keys that readComponents handles itself, passed to readFields beside the type's own
// fields.
const std::vector<std::string> kComponentReserved = {"type", "enabled"};

// Where each member a node may have sits in SceneBuilder::NodeMembers; "under" has no place there,
// as childParent reads it before the node is built.
struct NodeKey {
    std::string_view name;
    // Null marks a key that is allowed but stored nowhere, so membersOf does not list it as
    // unknown.
    const Json* SceneBuilder::NodeMembers::*slot;
};
using M = SceneBuilder::NodeMembers;
constexpr NodeKey kNodeKeys[] = {{"template", &M::templateName},
                                 {"id", &M::id},
                                 {"name", &M::name},
                                 {"tag", &M::tag},
                                 {"layer", &M::layer},
                                 {"active", &M::active},
                                 {"under", nullptr},
                                 {"override", &M::overrideTarget},
                                 {"transform", &M::transform},
                                 {"components", &M::components},
                                 {"children", &M::children}};

// The member of an object node, or null: one lookup where contains() and [] were two. Nodes and
// component entries hold a few members, so a scan by length first beats the tree's string
// compares (each of which measured the key again).
const Json* member(const Json& node, std::string_view key) {
    // Callers ask before they have checked the node's kind, and get_ref throws on a value that is
    // no object.
    if (!node.is_object()) return nullptr;
    const auto& members = node.get_ref<const Json::object_t&>();
    constexpr std::size_t few = 12;
    if (members.size() > few) {
        const auto it = members.find(key);
        return it == members.end() ? nullptr : &it->second;
    }
    for (const auto& [name, value] : members)
        if (name.size() == key.size() && name == key) return &value;
    return nullptr;
}
}  // namespace

// The node must be an object. The result points at the node's own keys and values, so it is valid
// only while that JSON stays in place.
SceneBuilder::NodeMembers SceneBuilder::membersOf(const Json& node) {
    NodeMembers found;
    for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
        const NodeKey* known = std::find_if(std::begin(kNodeKeys), std::end(kNodeKeys),
                                            [&wanted = key](const NodeKey& k) { return k.name == wanted; });
        if (known == std::end(kNodeKeys))
            found.unknown.push_back(&key);
        else if (known->slot)
            found.*(known->slot) = &value;
    }
    return found;
}

// The loader and the error list are held by reference and must outlive the builder.
SceneBuilder::SceneBuilder(SceneLoader& loader, std::string file, LoadErrors& errors)
    : loader_(loader), file_(std::move(file)), errors_(errors) {}

void SceneBuilder::error(const std::string& path, const std::string& rule) {
    errors_.push_back({file_, path, rule});
}

void SceneBuilder::deferReference(const std::string& path, const std::string& ref, RefRequest request) {
    // File and scope are copied now, since both may have changed by the time resolve runs.
    pending_.push_back({file_, currentScope_, path, ref, std::move(request)});
}

Prefab SceneBuilder::prefab(const std::string& path, const std::string& name) {
    if (auto source = loader_.onFirstUse(name)) return Prefab{name, nullptr, std::move(source)};
    // Collected apart so that the field naming the template is reported first and the template's
    // own problems follow it. They are passed on only when no prefab came back.
    LoadErrors inner;
    Prefab p = loader_.prefab(name, inner);
    if (!p) {
        error(path, "template \"" + name + "\" could not be loaded");
        errors_.insert(errors_.end(), inner.begin(), inner.end());
    }
    return p;
}

// The old length is taken before the append, so the destructor can cut back to it: "$.children"
// with index 2 becomes "$.children[2]" and then "$.children" again.
SceneBuilder::PathPart::PathPart(std::string& path, std::size_t index) : path_(path), size_(path.size()) {
    path += '[';
    path += std::to_string(index);
    path += ']';
}

void SceneBuilder::fail(std::string_view member, const std::string& rule) {
    error(path_ + std::string(member), rule);
}

std::unique_ptr<GameObject> SceneBuilder::buildNode(const Json& node, std::string path,
                                                    const std::string& scope) {
    path_ = std::move(path);
    // A node built from here has no parent whose children could be searched. For child nodes,
    // childParent reads "under" before build is called.
    if (member(node, "under")) {
        fail(".under", "only a child node can go under another child of its parent");
        return nullptr;
    }
    return build(node, scope);
}

std::unique_ptr<GameObject> SceneBuilder::build(const Json& node, const std::string& scope) {
    if (!node.is_object()) {
        fail("", "expected an object node, got " + fields::jsonKind(node));
        return nullptr;
    }
    // depth_ counts the builds still open. A template instance takes two levels, one for itself
    // and one for the template's root, when it is built from its JSON.
    if (depth_ >= kMaxJsonDepth) {
        fail("",
             "objects and template instances nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    const NodeMembers members = membersOf(node);
    // readChildren takes every override it is given; one that gets here is no child.
    if (members.overrideTarget) {
        fail(".override", "only a child node can override a descendant of its parent");
        return nullptr;
    }
    ++depth_;
    deepest_ = std::max(deepest_, depth_);
    std::unique_ptr<GameObject> object;
    if (members.templateName) {
        object = buildTemplateInstance(members, scope);
    } else {
        // Unknown members do not stop the build, so problems further down the tree are reported in
        // the same pass.
        for (const std::string* key : members.unknown) fail("." + *key, "unknown member of an object node");
        object = std::make_unique<GameObject>("GameObject");
        readNode(members, *object, scope, false);
    }
    --depth_;
    return object;
}

// Makes the template's tree in a scope of its own, then lays the instance's members over its root
// in the outer scope. Returns null, with the error reported, when the name is unusable or the
// template cannot be read.
std::unique_ptr<GameObject> SceneBuilder::buildTemplateInstance(const NodeMembers& node,
                                                                const std::string& scope) {
    for (const std::string* key : node.unknown) fail("." + *key, "unknown member of a template instance");
    if (!node.templateName->is_string()) {
        fail(".template", "expected a template name");
        return nullptr;
    }
    const std::string& name = node.templateName->get_ref<const std::string&>();
    // As for template fields: only names of files under templates/ (no absolute paths, no "..").
    if (!SceneLoader::safeName(name)) {
        fail(".template", "\"" + name + "\" is not a template name (a path under templates/ without \"..\")");
        return nullptr;
    }
    // The stack holds the templates now being built from JSON, so a loop through others is found
    // as well: while a builds b, an instance of a inside b is refused.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end()) {
        fail(".template", "template \"" + name + "\" includes itself");
        return nullptr;
    }
    LoadErrors readErrors;
    const Json* content = loader_.templateDocument(name, readErrors);
    if (!content) {
        fail(".template", "template \"" + name + "\" could not be read");
        errors_.insert(errors_.end(), readErrors.begin(), readErrors.end());
        return nullptr;
    }
    // The template's own ids live in a scope named after this instance.
    std::string instanceId = node.id && node.id->is_string() ? node.id->get<std::string>()
                                                             : "~" + std::to_string(++anonymousInstances_);
    // An instance "train" at the top gives "train/", and one without an id inside it gives, say,
    // "train/~1/". The counter runs over the whole builder, so each instance without an id gets a
    // new number.
    const std::string innerScope = scope + instanceId + "/";

    auto object = copyBuiltTemplate(name, innerScope);
    if (!object) {
        // While the template's JSON is read, errors name the template's file and paths that start
        // at "$". The instance's file and path must be back before its own members are read below.
        const std::string outerFile = std::exchange(file_, "templates/" + name + ".json");
        std::string outerPath = std::exchange(path_, "$");
        templateStack_.push_back(name);
        object = build(*content, innerScope);
        templateStack_.pop_back();
        path_ = std::move(outerPath);
        file_ = outerFile;
    }
    // Runs in the outer scope, so the instance's id and the references in its overriding fields
    // belong to the place that holds the instance, not to the template.
    if (object) readNode(node, *object, scope, true);
    return object;
}

std::unique_ptr<GameObject> SceneBuilder::copyBuiltTemplate(const std::string& name,
                                                            const std::string& innerScope) {
    const SceneLoader::BuiltTemplate* built = loader_.builtTemplate(name);
    // Built here, it would nest this much deeper: the limit is judged as for a build in place.
    if (!built || depth_ + built->deepest >= kMaxJsonDepth) return nullptr;
    // The ids are taken first, each key made once; on a clash they are given back and the instance
    // is built in place, where the clash is reported.
    std::vector<std::map<std::string, GameObject*>::iterator> taken;
    taken.reserve(built->ids.size());
    std::string key = innerScope;
    for (const auto& [inner, place] : built->ids) {
        // One string serves for every key: cut back to the scope, then extended, so "train/" and
        // "body" make "train/body".
        key.resize(innerScope.size());
        key += inner;
        // The object does not exist yet, so the key is held with a null that is filled in after
        // the copy.
        const auto [at, fresh] = ids_.try_emplace(key, nullptr);
        if (!fresh) {
            // Only the keys added by this call go; the one that clashed belongs to another object.
            // Map iterators stay valid while other entries come and go, so they can be kept in a
            // list.
            for (const auto& it : taken) ids_.erase(it);
            return nullptr;
        }
        taken.push_back(at);
    }
    std::vector<Object*> made;
    auto copy = World::copyTree(*built->root, &made, built->plan.get());
    // Each id pushed exactly one iterator, so taken[i] belongs to ids[i], whose second is the
    // object's index in made.
    for (std::size_t i = 0; i < taken.size(); ++i)
        taken[i]->second = static_cast<GameObject*>(made[built->ids[i].second]);
    return copy;
}

void SceneBuilder::readNode(const NodeMembers& node, GameObject& object, const std::string& scope,
                            bool instance) {
    registerId(node, object, scope);
    readObjectProperties(node, object, instance);
    // Fields are read through calls that carry no scope, so deferReference takes it from
    // currentScope_. Children need no such setting here, as readNode sets it again for each of
    // them.
    const std::string outerScope = std::exchange(currentScope_, scope);
    if (node.components) readComponents(*node.components, object, instance);
    currentScope_ = outerScope;
    // Children come last, when an instance's whole template tree is in place for "under" and
    // "override" to search.
    if (node.children) readChildren(*node.children, object, scope);
}

void SceneBuilder::registerId(const NodeMembers& node, GameObject& object, const std::string& scope) {
    const Json* value = node.id;
    if (!value) return;
    if (!value->is_string() || value->get_ref<const std::string&>().empty())
        return fail(".id", "expected a non-empty string");
    const std::string& id = value->get_ref<const std::string&>();
    // These characters have a meaning in references: '#' starts one, ':' splits off a component
    // type and '/' ends a scope.
    if (id.find_first_of("#:/") != std::string::npos)
        return fail(".id", "ids may not contain '#', ':' or '/'");
    // On a duplicate the first object keeps the id. An overridden descendant can be registered
    // twice, by its id inside the template and by this one.
    if (!ids_.emplace(scope + id, &object).second) fail(".id", "duplicate id \"" + id + "\"");
}

void SceneBuilder::readObjectProperties(const NodeMembers& node, GameObject& object, bool instance) {
    // Reports a wrong kind and hands the verdict back, so a bad value is skipped and the object
    // keeps what it had.
    auto expect = [&](const char* key, bool ok, const char* what) {
        if (!ok) fail(std::string(".") + key, std::string("expected ") + what);
        return ok;
    };
    const Json* name = node.name;
    // A name of the wrong kind is reported once, by expect; the branch below is for a plain node
    // with no name at all. An instance without one keeps the template root's.
    if (name && expect("name", name->is_string(), "a string"))
        object.name = name->get<std::string>();
    else if (!instance && !name)
        fail("", "an object node needs a name");
    if (const Json* tag = node.tag; tag && expect("tag", tag->is_string(), "a string"))
        object.tag = tag->get<std::string>();
    if (const Json* layer = node.layer;
        layer && expect("layer", layer->is_number_integer(), "an integer layer 0..31")) {
        // Read wide and checked before it is narrowed: 4294967296 cast straight to a 32-bit int
        // would come out as layer 0.
        const auto number = layer->get<long long>();
        if (expect("layer", number >= 0 && number <= 31, "an integer layer 0..31"))
            object.layer = static_cast<int>(number);
    }
    if (const Json* active = node.active; active && expect("active", active->is_boolean(), "true or false"))
        object.setActive(active->get<bool>());
    if (const Json* transform = node.transform) {
        PathPart at(path_, ".transform");
        readTransform(*transform, object);
    }
}

void SceneBuilder::readTransform(const Json& in, GameObject& object) {
    if (!in.is_object()) return fail("", "expected an object with position, rotation, scale");
    // Only the members present are written, so an instance that gives just a position keeps the
    // template root's rotation and scale.
    for (const auto& [key, value] : in.items()) {
        PathPart at(path_, "." + key);
        if (key == "position")
            fieldType<Vec3>().read(value, &object.transform.localPosition, *this, path_);
        else if (key == "rotation")
            fieldType<Quat>().read(value, &object.transform.localRotation, *this, path_);
        else if (key == "scale")
            fieldType<Vec3>().read(value, &object.transform.localScale, *this, path_);
        else
            fail("", "unknown member of a transform (position, rotation, scale)");
    }
}

void SceneBuilder::readComponents(const Json& list, GameObject& object, bool overrideExisting) {
    PathPart components(path_, ".components");
    if (!list.is_array()) return fail("", "expected an array of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        PathPart at(path_, i);
        const Json* typeField = member(entry, "type");
        if (!entry.is_object() || !typeField || !typeField->is_string()) {
            fail("", "a component needs a \"type\"");
            continue;
        }
        const std::string& typeName = typeField->get_ref<const std::string&>();
        const ComponentType* type = ComponentRegistry::global().find(typeName);
        if (!type) {
            fail(".type", "unknown component type \"" + typeName + "\"");
            continue;
        }
        // On an instance or override the entry changes the component found for its type; on a
        // plain node each entry adds a new one.
        Component* target = overrideExisting ? object.getComponent(typeName) : nullptr;
        if (!target) {
            // Asked only when a component must be made, so one that is already there can be
            // overridden even if its type has no create.
            if (!type->create) {
                fail(".type", "component type \"" + typeName + "\" cannot be created from scene data");
                continue;
            }
            target = &object.addComponent(type->create());
        }
        if (const Json* enabled = member(entry, "enabled")) {
            if (enabled->is_boolean())
                target->setEnabled(enabled->get<bool>());
            else
                fail(".enabled", "expected true or false");
        }
        // The builder passes itself as the context, through which field readers report errors,
        // queue references and ask for prefabs.
        readFields(type->fields, entry, target, *this, path_, kComponentReserved);
        // Kept for the rule checks at the end; most types have none (and need no copy of the path).
        if (!target->type().rules.empty()) built_.push_back({target, file_, path_});
    }
}

void SceneBuilder::readChildren(const Json& list, GameObject& object, const std::string& scope) {
    PathPart children(path_, ".children");
    if (!list.is_array()) return fail("", "expected an array of object nodes");
    // Nodes are handled in list order and each is attached before the next is read, so "under" and
    // "override" can name a sibling listed earlier but not one listed later.
    for (std::size_t i = 0; i < list.size(); ++i) {
        PathPart at(path_, i);
        if (const Json* target = member(list[i], "override")) {
            overrideDescendant(list[i], *target, object, scope);
            continue;
        }
        // Looked up before the child is built, so a node with nowhere to go costs no build and
        // registers no ids.
        GameObject* parent = childParent(list[i], object);
        if (!parent) continue;
        auto child = build(list[i], scope);
        if (!child) continue;
        parent->attachChild(std::move(child));
    }
}

GameObject* SceneBuilder::childParent(const Json& node, GameObject& object) {
    const Json* underMember = member(node, "under");
    if (!underMember) return &object;
    PathPart at(path_, ".under");
    const Json& under = *underMember;
    if (!under.is_string() || under.get<std::string>().empty()) {
        fail("", "expected the path of a child, e.g. \"Locomotive/Body\"");
        return nullptr;
    }
    GameObject* parent = object.findChild(under.get<std::string>());
    if (!parent)
        fail("", "\"" + under.get<std::string>() + "\" names no object below \"" + object.name + "\"");
    return parent;
}

void SceneBuilder::overrideDescendant(const Json& node, const Json& target, GameObject& object,
                                      const std::string& scope) {
    GameObject* descendant = nullptr;
    {
        // The inner block ends this path part, so errors about the node's other members are not
        // reported below ".override".
        PathPart at(path_, ".override");
        if (!target.is_string() || target.get_ref<const std::string&>().empty())
            return fail("", "expected the path of a descendant, e.g. \"Label\" or \"Selector/Top\"");
        descendant = object.findChild(target.get_ref<const std::string&>());
        if (!descendant)
            return fail(
                "", "\"" + target.get<std::string>() + "\" names no object below \"" + object.name + "\"");
    }
    const NodeMembers members = membersOf(node);
    if (members.templateName)
        return fail(".template", "an override changes an object; it places no template");
    if (member(node, "under")) return fail(".under", "an override changes an object where it is");
    for (const std::string* key : members.unknown) fail("." + *key, "unknown member of an override");
    // The scope is that of the overriding node, not of the template the descendant came from, so
    // its new id and references are read as the node's neighbours' are.
    readNode(members, *descendant, scope, true);
}

void SceneBuilder::resolve(Pending& p) {
    // Stands in for the member function of that name, because path_ and file_ no longer tell where
    // the reference was read.
    auto fail = [&](const std::string& rule) { errors_.push_back({p.file, p.path, rule}); };
    // Drops the leading '#', so the reference must not be empty. "#train/body:TextMesh" splits
    // into the id "train/body" and the type "TextMesh".
    std::string id = p.ref.substr(1);
    std::string typeName;
    if (const auto colon = id.find(':'); colon != std::string::npos) {
        typeName = id.substr(colon + 1);
        id = id.substr(0, colon);
    }
    // Innermost scope first, then outward: a template's ids shadow the scene's.
    GameObject* object = nullptr;
    std::string scope = p.scope;
    while (true) {
        if (auto it = ids_.find(scope + id); it != ids_.end()) {
            object = it->second;
            break;
        }
        if (scope.empty()) break;
        // Starts the search before the closing slash: "train/cab/" has 10 characters, so it looks
        // back from 8, finds the slash at 5 and leaves "train/". From there no slash is found and
        // the outermost scope "" is next.
        const auto cut = scope.rfind('/', scope.size() - 2);
        scope = cut == std::string::npos ? "" : scope.substr(0, cut + 1);
    }
    if (!object) return fail("dangling reference \"" + p.ref + "\": no object has id \"" + id + "\"");
    Component* named = nullptr;
    if (!typeName.empty()) {
        named = object->getComponent(typeName);
        if (!named) return fail("\"" + p.ref + "\": object \"" + object->name + "\" has no " + typeName);
    }
    // named is null when the reference gives no type; pick then has only the object to choose
    // from.
    Object* target = p.request.pick(*object, named);
    if (!target) return fail("\"" + p.ref + "\" is not a " + p.request.expected);
    // assign answers with the reason when it refuses the target, and with an empty string when it
    // took it.
    if (const std::string why = p.request.assign(target); !why.empty()) fail(why);
}

// ids_ and built_ hold plain pointers, so the trees that buildNode returned must still be alive
// here.
void SceneBuilder::finish() {
    for (auto& p : pending_) resolve(p);
    pending_.clear();
    // Rules run after all references are resolved, so a rule that looks at a reference sees it
    // bound.
    for (const auto& b : built_) {
        RuleReport report;
        b.component->type().check(*b.component, report);
        // A failure names only the field, so it is joined to the component's path:
        // "$.components[1]" and "size" give "$.components[1].size".
        for (const auto& f : report.failures) errors_.push_back({b.file, b.path + "." + f.field, f.rule});
    }
    built_.clear();
}

}  // namespace engine
