#pragma once
// Turns a step's touching pairs into trigger and collision events and delivers them, for the 3D
// and the 2D world alike. Events are collected first, then sent one by one; before each, both
// colliders must still be alive and in the world under the same number, and each receiver is
// re-checked, since a hook may deactivate or destroy anything. Order: exits, enters, collision
// enters, stays.

#include <cstdint>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/ContactPairs.h"

namespace engine {

template <class C, class Hit>
class ContactEvents {
public:
    using TriggerHook = void (Component::*)(C&);
    using CollisionHook = void (Component::*)(Hit&);
    struct Hooks {
        TriggerHook enter, stay, exit;
        CollisionHook collide;
        Hook enterBit, stayBit, exitBit, collideBit;
        const char *enterName, *stayName, *exitName, *collideName;
    };

    ContactEvents(World& world, Hooks hooks) : world_(world), hooks_(hooks) {}

    ContactPairs triggers;
    ContactPairs collisions;

    void join(C& collider) {
        colliders_[collider.physicsId()] = &collider;
        // The handles an event keeps on the collider and on what hears it are made now, as it
        // comes into the world, rather than in the step that first reports it touching.
        collider.life();
        warmReceivers(collider.gameObject());
        if (auto* body = collider.attachedRigidbody()) warmReceivers(body->gameObject());
        // A collider a hook brings in while the events are being sent waits for the lists to
        // grow until they are done: growing them now would move the events being read.
        if (delivering_)
            roomWanted_ = true;
        else
            makeRoom();
    }
    void leave(C& collider) {
        const std::uint32_t id = collider.physicsId();
        colliders_.erase(id);
        triggers.forget(id);
        collisions.forget(id);
    }
    C* find(std::uint32_t id) const {
        auto it = colliders_.find(id);
        return it == colliders_.end() ? nullptr : it->second;
    }

    // Call once both pair sets hold this step's pairs. makeHit(self, other, data) describes a new
    // collision as self sees it; it runs before any hook does.
    template <class MakeHit>
    void send(MakeHit&& makeHit) {
        events_.clear();
        hits_.clear();
        triggers.compare(began_, stayed_, ended_);
        for (const ContactPair& p : ended_) queue(Kind::Exit, p);
        for (const ContactPair& p : began_) queue(Kind::Enter, p);
        std::swap(stays_, stayed_);
        collisions.compare(began_, stayed_, ended_);
        for (const ContactPair& p : began_) {
            C* a = find(p.a);
            C* b = find(p.b);
            if (!a || !b) continue;
            events_.push_back({Kind::Collide, a, b, p.a, p.b, hits_.size()});
            hits_.push_back(makeHit(*a, *b, p.data));
            hits_.push_back(makeHit(*b, *a, p.data));
        }
        for (const ContactPair& p : stays_) queue(Kind::Stay, p);
        delivering_ = true;
        for (const Event& e : events_) deliver(e);
        delivering_ = false;
        if (std::exchange(roomWanted_, false)) makeRoom();
    }

private:
    enum class Kind { Exit, Enter, Collide, Stay };
    struct Event {
        Kind kind;
        Ref<C> a, b;
        std::uint32_t idA, idB;
        std::size_t hit;  // Collide: index of a's view in hits_, b's follows
    };

    void queue(Kind kind, const ContactPair& p) {
        C* a = find(p.a);
        C* b = find(p.b);
        if (a && b) events_.push_back({kind, a, b, p.a, p.b, 0});
    }

    bool valid(const Event& e) const {
        const C* a = e.a.get();
        const C* b = e.b.get();
        return a && b && a->physicsId() == e.idA && b->physicsId() == e.idB;
    }

    void deliver(const Event& e) {
        for (int side = 0; side < 2; ++side) {
            if (!valid(e)) return;
            C& self = side == 0 ? *e.a : *e.b;
            C& other = side == 0 ? *e.b : *e.a;
            switch (e.kind) {
                case Kind::Exit:
                    notify(self, hooks_.exitBit, hooks_.exitName,
                           [&](Component& c) { (c.*hooks_.exit)(other); });
                    break;
                case Kind::Enter:
                    notify(self, hooks_.enterBit, hooks_.enterName,
                           [&](Component& c) { (c.*hooks_.enter)(other); });
                    break;
                case Kind::Stay:
                    notify(self, hooks_.stayBit, hooks_.stayName,
                           [&](Component& c) { (c.*hooks_.stay)(other); });
                    break;
                case Kind::Collide: {
                    Hit& hit = hits_[e.hit + side];
                    notify(self, hooks_.collideBit, hooks_.collideName,
                           [&](Component& c) { (c.*hooks_.collide)(hit); });
                    break;
                }
            }
        }
    }

    // The hooks on the collider's object, then on its body's object when that is another one.
    template <class F>
    void notify(C& self, Hook bit, const char* name, F&& call) {
        // Both objects are the collider's or above it; when none there hooks the event, finding
        // the body is not worth its walk over their components.
        if (!hookedAtOrAbove(self.gameObject(), bit)) return;
        receivers_.clear();
        collect(self.gameObject(), bit);
        if (auto* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
            collect(body->gameObject(), bit);
        for (const Ref<Component>& ref : receivers_) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            runGuarded([name] { return std::string(name) + " failed"; }, [&] { call(*c); },
                       [&](const std::string& what) { world_.reportError(c, what); });
        }
    }

    static bool hookedAtOrAbove(const GameObject& object, Hook bit) {
        for (const GameObject* o = &object; o; o = o->parent())
            if (o->hooks() & bit) return true;
        return false;
    }

    // Room for a few touches a collider in every list a step fills, grown as colliders come (by
    // doubling, so joining stays cheap): a step allocates only when touches outnumber that.
    void makeRoom() {
        const std::size_t pairs = colliders_.size() * pairsPerCollider;
        if (events_.capacity() >= pairs) return;
        const std::size_t room = pairs * 2;
        triggers.reserve(room);
        collisions.reserve(room);
        for (auto* list : {&began_, &stayed_, &ended_, &stays_}) list->reserve(room);
        events_.reserve(room);
        hits_.reserve(room);
        receivers_.reserve(16);
    }
    static constexpr std::size_t pairsPerCollider = 4;

    void warmReceivers(const GameObject& object) const {
        const HookMask any = hooks_.enterBit | hooks_.stayBit | hooks_.exitBit | hooks_.collideBit;
        if (!(object.hooks() & any)) return;
        for (const auto& c : object.components())
            if (c->type().hooks & any) c->life();
    }

    void collect(const GameObject& object, Hook bit) {
        if (!(object.hooks() & bit)) return;
        for (const auto& c : object.components())
            if (c->type().hooks & bit) receivers_.emplace_back(c.get());
    }

    World& world_;
    Hooks hooks_;
    std::unordered_map<std::uint32_t, C*> colliders_;
    std::vector<ContactPair> began_, stayed_, ended_, stays_;
    std::vector<Event> events_;
    std::vector<Hit> hits_;
    std::vector<Ref<Component>> receivers_;
    bool delivering_ = false;
    bool roomWanted_ = false;
};

}  // namespace engine
