#pragma once
// The running game: every live object, the per-hook lists, the clocks, delayed calls and
// coroutines, and the engine modules' services. World::step runs one frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/TypeName.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // ---- Objects ----
    // A new active object at the root of the scene (or under parent), live at once.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Brings a built tree into the running scene; awake and onEnable run before this returns.
    GameObject& adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
    // Deep copy with all field values; references inside the tree point to the copies.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Where each object and component of a tree stands among those a copy makes, sorted by the
    // original: what references into the tree are remapped by. Copies of one tree can share it.
    class CopyPlan {
    public:
        explicit CopyPlan(const GameObject& original);
        // Where an object or component of the original stands among those a copy makes (the order
        // copyTree lists them in); none for what the tree does not hold or a copy leaves out.
        std::optional<std::size_t> placeOf(const Object* original) const;

    private:
        friend class World;
        std::vector<std::pair<const Object*, std::size_t>> places_;
    };
    // Copies a tree without bringing it live (for templates built from templates). With `made`,
    // also every object and component the copy made, in the order a CopyPlan places them, so a
    // caller holding a plan finds the copy of an original without a lookup. With `plan` (made from
    // this original), the copy need not work one out.
    static std::unique_ptr<GameObject> copyTree(const GameObject& original,
                                                std::vector<Object*>* made = nullptr,
                                                const CopyPlan* plan = nullptr);

    // Deferred to the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Survives scene loads (moved to the root if needed).
    void keepAcrossLoads(GameObject& object);
    // Destroys every root that is not persistent, now: what a scene load does.
    void clearScene();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Active objects only. A name containing '/' is a path from a root.
    GameObject* find(std::string_view nameOrPath) const;
    // A path from a root ("Canvas/Controls/Brake"; a bare name is a root), active objects only
    // unless includeInactive.
    GameObject* findPath(std::string_view path, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // ---- Frame ----
    // One whole frame of the given real duration (capped at Time::maxFrameTime).
    void step(float frameSeconds);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Log& log() { return log_; }
    Random& random() { return random_; }

    // ---- Modules ----
    // In its stated place among the others (System.h), after those of the same order.
    void addSystem(System& system, SystemOrder order = SystemOrder::Game);
    void removeSystem(System& system);
    template <class S>
    void setService(S* service) {
        const std::size_t slot = serviceSlot<std::remove_cv_t<S>>();
        if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
        services_[slot] = service;
    }
    // Per frame, many times: an index into an array, no hashing.
    template <class S>
    S* service() const {
        const std::size_t slot = serviceSlot<std::remove_cv_t<S>>();
        return slot < services_.size() ? static_cast<S*>(services_[slot]) : nullptr;
    }
    // What a component cannot work without: the service, or an error naming it and the component.
    template <class S>
    S& require(const Component& who) const {
        if (S* found = service<S>()) return *found;
        throwMissingService(typeName<S>(), who);
    }
    // Keeps a module alive for the world's lifetime and offers it as a service.
    template <class S>
    S& own(std::unique_ptr<S> module) {
        S& ref = *module;
        setService<S>(module.get());
        owned_.push_back(std::shared_ptr<void>(std::move(module)));
        return ref;
    }

    // An error inside a component's hook or delayed call: logged with the component and object path.
    void reportError(const Component* component, const std::string& what);

private:
    friend class GameObject;
    friend class Component;

    void setActive(GameObject& object, bool active);
    void setEnabled(Component& component, bool enabled);
    void attach(GameObject& object, GameObject* parent, std::unique_ptr<GameObject> owned);
    std::unique_ptr<GameObject> detach(GameObject& object);
    void bringLive(GameObject& tree);
    void activateTree(GameObject& root);
    void deactivateTree(GameObject& root);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void componentAdded(Component& c);
    struct TreeCopy;
    static void copyInto(const GameObject& from, GameObject& to, TreeCopy& copy);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void flushDestroys();
    void runStarts();
    void runSystems(void (System::*stage)());
    template <class F>
    void runHook(std::vector<Component*>& list, F&& call);
    template <class F>
    void guarded(Component& c, const char* hook, F&& call);
    [[noreturn]] static void throwMissingService(std::string_view service, const Component& who);
    // Each service type's place in services_, handed out on first use and the same in every world.
    static std::size_t nextServiceSlot();
    template <class S>
    static std::size_t serviceSlot() {
        static const std::size_t slot = nextServiceSlot();
        return slot;
    }

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> updateList_, lateUpdateList_, fixedUpdateList_;
    std::vector<Component*> pendingStarts_;
    // Scratch of activateTree and deactivateTree, kept so switching a tree allocates nothing once
    // warm: the walk (empty whenever a hook runs) and the objects switched, each call's own from
    // where it began, since a hook may switch another tree.
    std::vector<GameObject*> treeWalk_;
    std::vector<GameObject*> treeSwitched_;
    std::vector<Component*> starting_;  // runStarts' copy, kept to keep its capacity
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    double fixedAccumulator_ = 0;

    Time time_;
    Scheduler scheduler_;
    Log log_;
    Random random_;
    struct Installed {
        System* system;
        SystemOrder order;
    };
    std::vector<Installed> systems_;
    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> owned_;
};

template <class S>
S& Component::require() const {
    return world().require<S>(*this);
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (const auto& root : roots_)
        if (T* hit = root->getComponentInChildren<T>(includeInactive)) return hit;
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        auto part = root->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace engine
