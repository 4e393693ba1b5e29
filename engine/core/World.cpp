/*
 * Owns the object trees and takes their components through their lives and through each frame. A
 * tree enters by adopt, which attaches it, marks it live and activates it if its parent allows;
 * activation enables components and queues them in pendingStarts_, and runStarts must start them
 * before their frame hooks run. Copies are built outside the world by copyTree and enter the same
 * way. destroy only queues; flushDestroys, late in step, does the work. The hook lists hold raw
 * pointers, so a component leaves them before it is freed. Hooks run through guarded, which sends
 * failures to the log.
 */
#include "engine/core/World.h"
#include "engine/core/Guarded.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <stdexcept>

namespace engine {

World::World() {
    time_.setLog(&log_);
    // Owners come back untyped. The cast holds only for an owner registered as a Component
    // pointer, which is also how cancelInvokes and stopAll are called below.
    scheduler_.setErrorSink([this](const void* owner, const std::string& what) {
        reportError(static_cast<const Component*>(owner), what);
    });
}

World::~World() {
    // Tear down without running hooks: the game is gone.
    for (auto& root : roots_) root.reset();
}

std::size_t World::nextServiceSlot() {
    // One counter for the whole process: calls give 0, 1, 2 and so on, and no number comes twice,
    // whichever world asks.
    static std::size_t next = 0;
    return next++;
}

void World::throwMissingService(std::string_view service, const Component& who) {
    throw std::runtime_error("there is no " + std::string(service) + " in this world, and " + who.describe() +
                             " cannot work without it");
}

void World::reportError(const Component* component, const std::string& what) {
    log_.error((component ? component->describe() + ": " : std::string()) + what);
}

template <class F>
void World::guarded(Component& c, const char* hook, F&& call) {
    // The message is passed as a lambda, so its string is built only if runGuarded asks for it.
    runGuarded([hook] { return std::string(hook) + " failed"; }, call,
               [&](const std::string& what) { reportError(&c, what); });
}

// ---------------------------------------------------------------- objects

GameObject& World::create(std::string name, GameObject* parent) {
    return adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

// Links only: no hook runs and the live flag stays as it was. `owned` must hold `object` itself,
// since parent_ is set on the one and the list keeps the other.
void World::attach(GameObject& object, GameObject* parent, std::unique_ptr<GameObject> owned) {
    object.parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    GameObject::hierarchyChanged();
}

// Hands ownership to the caller, who must attach the object again or let it be freed. Null, with
// parent_ untouched, when the object is not in the list where its parent_ says it is.
std::unique_ptr<GameObject> World::detach(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    object.parent_ = nullptr;
    GameObject::hierarchyChanged();
    return owned;
}

GameObject& World::adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    // Taken before the move below empties `tree`.
    GameObject& root = *tree;
    attach(root, parent, std::move(tree));
    // The whole tree gets its world before any hook runs, so an awake at the top can already use
    // objects further down. Under an inactive parent nothing is activated now; activateTree
    // reaches the tree when the parent wakes.
    bringLive(root);
    if (root.activeSelf_ && (!parent || parent->activeInHierarchy_)) activateTree(root);
    return root;
}

void World::bringLive(GameObject& tree) {
    tree.world_ = this;
    tree.live_ = true;
    for (auto& child : tree.children_) bringLive(*child);
}

// What a tree copy gathers on its way down.
struct World::TreeCopy {
    std::vector<Object*> made;           // each object and component made, in copy order
    std::vector<Component*> components;  // in the order copied
};

namespace {
// A copy makes the object, then its components that can be copied, then each child's subtree.
template <class Visit>
void inCopyOrder(const GameObject& object, Visit&& visit) {
    // Must visit in the order in which copyInto fills `made`, because a place counted here is used
    // as an index there. An object with one component that can be cloned, one that cannot, and a
    // child gives the object place 0, the first component 1 and the child 2.
    visit(static_cast<const Object&>(object));
    for (const auto& c : object.components())
        if (c->type().clone) visit(static_cast<const Object&>(*c));
    for (const auto& child : object.children()) inCopyOrder(*child, visit);
}
}  // namespace

World::CopyPlan::CopyPlan(const GameObject& original) {
    // size() is read before the entry is added, so the first object gets place 0.
    inCopyOrder(original, [&](const Object& o) { places_.emplace_back(&o, places_.size()); });
    // Sorted by address for placeOf's binary search. std::less orders unrelated pointers
    // consistently, which a plain < does not promise; both functions must use the same order.
    std::sort(places_.begin(), places_.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
}

std::optional<std::size_t> World::CopyPlan::placeOf(const Object* original) const {
    const auto it = std::lower_bound(
        places_.begin(), places_.end(), original,
        [](const auto& place, const Object* key) { return std::less<>()(place.first, key); });
    // lower_bound stops at the first address not below the key, which may belong to another
    // object, hence the comparison. No value means the object lies outside the copied tree.
    if (it == places_.end() || it->first != original) return std::nullopt;
    return it->second;
}

// The copy takes activeSelf_ but neither live_ nor activeInHierarchy_: those are set when adopt
// brings the tree into a world. References in the cloned components may still point into the
// original until copyTree remaps them.
void World::copyInto(const GameObject& from, GameObject& to, TreeCopy& copy) {
    to.tag = from.tag;
    to.layer = from.layer;
    to.transform = from.transform;
    to.activeSelf_ = from.activeSelf_;
    copy.made.push_back(&to);
    to.components_.reserve(from.components_.size());
    for (const auto& c : from.components_) {
        // The same test as in inCopyOrder; were the two to differ, every later place would be off.
        if (!c->type().clone) continue;
        Component& component = to.addComponent(c->type().clone(*c));
        copy.made.push_back(&component);
        copy.components.push_back(&component);
    }
    to.children_.reserve(from.children_.size());
    for (const auto& child : from.children_) copyInto(*child, to.addChild(child->name), copy);
}

// Works in two passes: the whole tree is copied first, then references are remapped, since a
// component may refer to an object copied after it. A reference to the original's place 3 becomes
// made[3]; one to an object outside the tree, or null, stays as it is. The result belongs to no
// world until it is adopted.
std::unique_ptr<GameObject> World::copyTree(const GameObject& original, std::vector<Object*>* made,
                                            const CopyPlan* plan) {
    auto root = std::make_unique<GameObject>(original.name);
    TreeCopy copy;
    if (plan) copy.made.reserve(plan->places_.size());
    copyInto(original, *root, copy);
    std::optional<CopyPlan> own;
    // Without a usable plan one is made here, and `own` keeps it alive while `plan` points to it.
    // The size must match so that every place is a valid index into copy.made.
    if (!plan || plan->places_.size() != copy.made.size()) {
        assert(!plan && "a copy plan made from another tree");
        plan = &own.emplace(original);
    }
    const RefRemap remap = [&](Object* o) -> Object* {
        const auto place = plan->placeOf(o);
        return place ? copy.made[*place] : o;
    };
    for (Component* to : copy.components) remapFields(to->type().fields, to, remap);
    // Moved out last, because remap reads copy.made.
    if (made) *made = std::move(copy.made);
    return root;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    return adopt(copyTree(original), parent);
}

GameObject* World::instantiate(const Prefab& prefab, GameObject* parent) {
    // Held for the whole call, so the template cannot be freed while it is being copied.
    const std::shared_ptr<const GameObject> tree = prefab.tree(log_);
    if (!tree) {
        log_.error("instantiate: empty template" + (prefab.name.empty() ? "" : " \"" + prefab.name + "\""));
        return nullptr;
    }
    return &instantiate(*tree, parent);
}

void World::keepAcrossLoads(GameObject& object) {
    // clearScene looks at the persistent_ flag of roots only, so a child has to become a root for
    // the flag to count.
    if (object.parent_) {
        auto owned = detach(object);
        attach(object, nullptr, std::move(owned));
    }
    object.persistent_ = true;
}

void World::destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    // The flag keeps a second call from queuing the object again. The queue holds a Ref, which
    // reads null if the object is freed earlier, for instance along with its parent.
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyed_.get()) return;
    // destroyed_ is not set yet: until flushDestroys the component keeps its place and its hooks
    // still run.
    destroyComponents_.emplace_back(&component);
}

void World::clearScene() {
    // Held by reference: a hook of one doomed root may move another under it, freeing it early.
    std::vector<Ref<GameObject>> doomed;
    // Gathered before anything is destroyed, since destroyNow erases from roots_, the list walked
    // here.
    for (auto& root : roots_)
        if (!root->persistent_) doomed.emplace_back(root.get());
    for (auto& ref : doomed)
        if (GameObject* o = ref.get()) destroyNow(*o);
}

// Ends the component's life without freeing it; the caller takes it off the hook lists and then
// frees it. onDisable comes before onDestroy, and a component that never awoke gets no onDestroy.
void World::destroyComponentNow(Component& c) {
    if (c.destroyed_.get()) return;
    disableComponent(c);
    if (c.awoken_.get()) guarded(c, "onDestroy", [&] { c.onDestroy(); });
    c.destroyed_ = true;
    c.running_ = false;
    // disableComponent has already called stopAll for an enabled component; it is repeated for
    // whatever onDestroy itself set going.
    scheduler_.cancelInvokes(&c);
    scheduler_.stopAll(&c);
}

void World::destroyNow(GameObject& object) {
    // Every onDisable in the tree runs before the first onDestroy.
    if (object.activeInHierarchy_) deactivateTree(object);
    // onDestroy may add components to the tree or move objects into it: walk it again until a pass
    // finds nothing left to destroy, so no live component is freed with it.
    std::vector<GameObject*> stack;
    // A tree with components whose hooks add nothing takes two passes: one that destroys and one
    // that finds nothing left.
    for (bool found = true; found;) {
        found = false;
        stack.assign(1, &object);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Indexed, with the size read each time, because onDestroy may add to this very list
            // and so move its storage.
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                if (o->components_[i]->destroyed_.get()) continue;
                destroyComponentNow(*o->components_[i]);
                found = true;
            }
            for (auto& child : o->children_) stack.push_back(child.get());
        }
    }
    // The hook lists must not hold the components about to be freed.
    std::erase_if(updateList_, [](Component* c) { return c->destroyed_.get(); });
    std::erase_if(lateUpdateList_, [](Component* c) { return c->destroyed_.get(); });
    std::erase_if(fixedUpdateList_, [](Component* c) { return c->destroyed_.get(); });
    std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_.get(); });
    // Freed only after the hooks have run and the lists are purged: until here onDestroy could
    // still reach the object's parent and children.
    auto owned = detach(object);
    owned.reset();
}

void World::flushDestroys() {
    // The queue is moved out first, so a component that a hook destroys during this loop goes into
    // the emptied member and waits for the next flush.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c) continue;
        destroyComponentNow(*c);
        // Erasing shifts the entries behind it, which would make a running runHook skip one; step
        // therefore flushes after its last hook pass.
        std::erase_if(updateList_, [c](Component* x) { return x == c; });
        std::erase_if(lateUpdateList_, [c](Component* x) { return x == c; });
        std::erase_if(fixedUpdateList_, [c](Component* x) { return x == c; });
        std::erase_if(pendingStarts_, [c](Component* x) { return x == c; });
        c->gameObject_->removeComponent(*c);
    }
    // Taken only now, so objects queued by the onDestroy of a component above still go in this
    // flush.
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
        if (GameObject* o = ref.get()) destroyNow(*o);
}

// ---------------------------------------------------------------- activation

void World::setActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    // Outside a world only the flag is kept; adopt reads it when the tree comes in.
    if (!object.live_) return;
    // A root counts as having an active parent. Under an inactive one only activeSelf_ changes,
    // and activateTree acts on it when the ancestor wakes.
    const bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
    if (active && parentActive)
        activateTree(object);
    else if (!active && object.activeInHierarchy_)
        deactivateTree(object);
}

// Marks the whole tree first and runs hooks second, so each hook sees the final activeInHierarchy_
// of its relatives. A hook may call this again: treeSwitched_ is shared as a stack, and each call
// uses only the part from `first` on. If the outer call has put in 3 objects, a nested one starts
// at 3 and cuts the list back to 3.
void World::activateTree(GameObject& root) {
    const std::size_t first = treeSwitched_.size();
    treeWalk_.push_back(&root);
    while (!treeWalk_.empty()) {
        GameObject* o = treeWalk_.back();
        treeWalk_.pop_back();
        // An object switched off itself keeps its whole subtree asleep.
        if (!o->activeSelf_ || o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = true;
        treeSwitched_.push_back(o);
        // Pushed in reverse, so that children come off the stack in list order, each after its
        // parent.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) treeWalk_.push_back(it->get());
    }
    const std::size_t end = treeSwitched_.size();
    for (std::size_t k = first; k < end; ++k) {
        // Read by index each time: a nested call may have moved the vector's storage.
        GameObject* o = treeSwitched_[k];
        // A hook earlier in this pass may have deactivated or destroyed what follows.
        for (std::size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i)
            enableComponent(*o->components_[i]);
    }
    treeSwitched_.resize(first);
}

void World::deactivateTree(GameObject& root) {
    const std::size_t first = treeSwitched_.size();
    treeWalk_.push_back(&root);
    while (!treeWalk_.empty()) {
        GameObject* o = treeWalk_.back();
        treeWalk_.pop_back();
        // Nothing below needs a visit, since activateTree does not go beneath an inactive object.
        if (!o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = false;
        treeSwitched_.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) treeWalk_.push_back(it->get());
    }
    const std::size_t end = treeSwitched_.size();
    for (std::size_t k = first; k < end; ++k) {
        GameObject* o = treeSwitched_[k];
        // Components that are not enabled need no test here; disableComponent returns at once for
        // them.
        for (std::size_t i = 0; i < o->components_.size(); ++i) disableComponent(*o->components_[i]);
    }
    treeSwitched_.resize(first);
}

void World::enableComponent(Component& c) {
    if (c.destroyed_.get()) return;
    // Happens once in a component's life, even if it is itself disabled. It joins the hook lists
    // here and stays on them through later disabling; running_ decides whether its hooks are
    // called.
    if (!c.awoken_.get()) {
        c.awoken_ = true;
        const HookMask hooks = c.type_->hooks;
        if (hooks & HookUpdate) updateList_.push_back(&c);
        if (hooks & HookLateUpdate) lateUpdateList_.push_back(&c);
        if (hooks & HookFixedUpdate) fixedUpdateList_.push_back(&c);
        guarded(c, "awake", [&] { c.awake(); });
    }
    // Checked after awake, which may have disabled the component or its object, or enabled it
    // through setEnabled, in which case onEnable has already run.
    if (!c.enabled_ || c.activeAndEnabled_.get() || !c.gameObject_->activeInHierarchy_) return;
    c.activeAndEnabled_ = true;
    c.running_ = c.started_.get();
    // Enabled, disabled and enabled again before its start, a component is queued twice; runStarts
    // skips the second entry because started_ is then set.
    if (!c.started_.get()) pendingStarts_.push_back(&c);
    guarded(c, "onEnable", [&] { c.onEnable(); });
}

void World::disableComponent(Component& c) {
    if (!c.activeAndEnabled_.get()) return;
    // Cleared before the hook, so an onDisable that disables its own component again returns at
    // once. stopAll follows the hook and so also covers what onDisable started.
    c.activeAndEnabled_ = false;
    c.running_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
    scheduler_.stopAll(&c);
}

void World::setEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (!c.gameObject_.get() || !c.gameObject_->live_) return;
    if (enabled)
        enableComponent(c);
    else
        disableComponent(c);
}

void World::componentAdded(Component& c) {
    GameObject& o = *c.gameObject_.get();
    // On an object not active yet nothing is done: activateTree enables the component along with
    // the rest.
    if (o.live_ && o.activeInHierarchy_) enableComponent(c);
}

// ---------------------------------------------------------------- queries

namespace {
GameObject* findActive(const GameObject& o, std::string_view name) {
    // An inactive object hides its whole subtree. The search goes depth first, parent before
    // children, so the first match in hierarchy order wins.
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name == name) return const_cast<GameObject*>(&o);
    for (const auto& child : o.children())
        if (GameObject* hit = findActive(*child, name)) return hit;
    return nullptr;
}
void collectTagged(const GameObject& o, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    // With firstOnly, a filled `out` ends the rest of the walk.
    if (!o.activeInHierarchy() || (firstOnly && !out.empty())) return;
    if (o.tag == tag) out.push_back(const_cast<GameObject*>(&o));
    for (const auto& child : o.children()) collectTagged(*child, tag, out, firstOnly);
}
}  // namespace

GameObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(nameOrPath);
    for (const auto& root : roots_)
        if (GameObject* hit = findActive(*root, nameOrPath)) return hit;
    return nullptr;
}

GameObject* World::findPath(std::string_view path, bool includeInactive) const {
    const std::size_t slash = path.find('/');
    // For "Car/Body/Wheel" the root name is "Car" and findChild gets "Body/Wheel". Without a slash
    // substr takes the whole path. Roots may share a name, so when one lacks the child the loop
    // tries the next.
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != rootName || !(includeInactive || root->activeInHierarchy_)) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* hit = root->findChild(path.substr(slash + 1), !includeInactive)) return hit;
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) {
        collectTagged(*root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) collectTagged(*root, tag, out, false);
    return out;
}

void World::addSystem(System& system, SystemOrder order) {
    // Goes in before the first system of a higher order, hence behind its equals: with orders 200,
    // 400 and 900 installed, another 400 lands at index 2.
    const auto at = std::find_if(systems_.begin(), systems_.end(),
                                 [order](const Installed& s) { return s.order > order; });
    systems_.insert(at, {&system, order});
}

void World::removeSystem(System& system) {
    std::erase_if(systems_, [&](const Installed& s) { return s.system == &system; });
}

// ---------------------------------------------------------------- frame

template <class F>
void World::runHook(std::vector<Component*>& list, F&& call) {
    // Indexed: hooks may append to the list; newcomers are not started yet and are skipped.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Read at each turn, so a component that an earlier hook of this pass disabled is skipped.
        if (c->running_.get()) call(*c);
    }
}

void World::runSystems(void (System::*stage)()) {
    // Indexed: a stage may install a system (a scene load whose colliders install physics). One
    // installed before the running one moves it on: it is found again, so none runs twice.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System* running = systems_[i].system;
        (running->*stage)();
        if (i < systems_.size() && systems_[i].system == running) continue;
        // If the system at index 2 installs one at index 0, it now stands at 3 itself; i becomes 3
        // and the loop goes on with 4. The newcomer waits for the next stage.
        const auto it = std::find_if(systems_.begin(), systems_.end(),
                                     [&](const Installed& s) { return s.system == running; });
        if (it != systems_.end()) i = static_cast<std::size_t>(it - systems_.begin());
    }
}

void World::runStarts() {
    // Swapped rather than moved: both keep their buffers, so a frame with a component waiting to
    // be enabled allocates nothing.
    starting_.swap(pendingStarts_);
    pendingStarts_.clear();
    // A start may enable further components; they go into pendingStarts_, not into the list being
    // walked, and wait for the next runStarts.
    for (Component* c : starting_) {
        if (c->destroyed_.get() || c->started_.get()) continue;
        if (!c->activeAndEnabled_.get()) {
            pendingStarts_.push_back(c);  // starts when it is next enabled
            continue;
        }
        // Set before the hook, so if start disables and enables its own component again, it is not
        // queued for another start.
        c->started_ = true;
        guarded(*c, "start", [&] { c->start(); });
        // start may have disabled the component, so this is read again rather than set to true.
        c->running_ = c->activeAndEnabled_.get();
    }
    starting_.clear();
}

void World::step(float frameSeconds) {
    // A long stall counts as at most maxFrameTime, which bounds the fixed steps one frame can owe.
    // Only realtimeSinceStartup takes the unclamped time.
    const float frame = std::clamp(frameSeconds, 0.0f, Time::maxFrameTime);
    const float scaled = frame * time_.timeScale();
    time_.frameCount += 1;
    time_.unscaledDeltaTime = frame;
    time_.unscaledTime += frame;
    time_.realtimeSinceStartup += frameSeconds;
    // The first frame has nothing to blend with. Later a smoothed 0.020 and a new 0.030 give 0.016
    // + 0.006 = 0.022.
    time_.smoothDeltaTime = time_.frameCount == 1 ? scaled : time_.smoothDeltaTime * 0.8f + scaled * 0.2f;

    // 1. input
    runSystems(&System::beginFrame);

    // 2. fixed steps of scaled time; what came live since the last frame starts first, so that
    // its first fixed steps are not skipped (start always precedes a component's frame hooks)
    runStarts();
    // Time short of a whole step is carried over: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01. The epsilon keeps rounding from delaying a step that is due.
    fixedAccumulator_ += scaled;
    constexpr double epsilon = 1e-9;
    while (fixedAccumulator_ + epsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        // Fixed hooks read the step's length here; the frame's own value is put back before
        // update.
        time_.deltaTime = Time::fixedDeltaTime;
        runHook(fixedUpdateList_, [&](Component& c) { guarded(c, "fixedUpdate", [&] { c.fixedUpdate(); }); });
        runSystems(&System::fixedStep);
    }
    // With time stopped the remainder is dropped, so no part of a step is left over for when it
    // resumes.
    if (time_.timeScale() == 0) fixedAccumulator_ = 0;

    // 3. update, then delayed calls and coroutines
    time_.deltaTime = scaled;
    // Advanced after the fixed steps, which therefore still see the previous frame's time.
    time_.time += scaled;
    // A second round, for components that the fixed steps enabled: they get their start before
    // their first update.
    runStarts();
    runHook(updateList_, [&](Component& c) { guarded(c, "update", [&] { c.update(); }); });
    runSystems(&System::afterUpdate);
    scheduler_.run(time_);

    // 4. late update
    runHook(lateUpdateList_, [&](Component& c) { guarded(c, "lateUpdate", [&] { c.lateUpdate(); }); });
    runSystems(&System::afterLateUpdate);

    // 5. deferred destroys, then scene loads
    flushDestroys();
    // What a stage brings live here is awake for the render below, but its start waits for the
    // next step.
    runSystems(&System::endFrame);

    // 6. render
    runSystems(&System::render);
}

}  // namespace engine
