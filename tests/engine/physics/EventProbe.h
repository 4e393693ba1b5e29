#pragma once
// Writes every physics event its object hears to a shared journal, as "who event other".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"

namespace physicstest {

using Journal = std::vector<std::string>;

class EventProbe : public engine::Component {
public:
    EventProbe(Journal& journal, std::string who) : journal_(&journal), who_(std::move(who)) {}

    // Runs after the event is written down: lets a test act from inside a hook.
    std::function<void(const std::string& event)> then;
    std::vector<engine::Collision> collisions;
    std::vector<engine::Collision2D> collisions2D;

    void onTriggerEnter(engine::Collider& other) override { note("enter", other.gameObject()); }
    void onTriggerStay(engine::Collider& other) override { note("stay", other.gameObject()); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other.gameObject()); }
    void onCollisionEnter(engine::Collision& hit) override {
        collisions.push_back(hit);
        note("collide", *hit.gameObject);
    }
    void onTriggerEnter2D(engine::Collider2D& other) override { note("enter2D", other.gameObject()); }
    void onTriggerStay2D(engine::Collider2D& other) override { note("stay2D", other.gameObject()); }
    void onTriggerExit2D(engine::Collider2D& other) override { note("exit2D", other.gameObject()); }
    void onCollisionEnter2D(engine::Collision2D& hit) override {
        collisions2D.push_back(hit);
        note("collide2D", *hit.gameObject);
    }

private:
    void note(const std::string& event, const engine::GameObject& other) {
        journal_->push_back(who_ + " " + event + " " + other.name);
        if (then) then(event);
    }

    Journal* journal_;
    std::string who_;
};

// The journal's lines that contain a word, in order.
inline Journal linesWith(const Journal& journal, const std::string& word) {
    Journal out;
    for (const auto& line : journal)
        if (line.find(word) != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace physicstest
