#pragma once
// Small component types and a scratch content folder for the scene loader's tests.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace scenetest {

enum class Mood { Calm = 0, Busy = 3 };
inline engine::EnumTable enumTable(Mood) {
    static const engine::EnumEntry table[] = {{"Calm", Mood::Calm}, {"Busy", Mood::Busy}};
    return table;
}

struct Leg {
    float seconds = 0;
    engine::Ref<engine::GameObject> stop;
    static void describe(engine::Fields<Leg>& f) {
        f.field("seconds", &Leg::seconds);
        f.field("stop", &Leg::stop);
    }
};

class TestSignal : public engine::Component {
public:
    bool red = false;
    void Toggle() { red = !red; }
};

// Holds what cannot be copied, so a template that carries one is built in place for each instance.
class TestLatch : public engine::Component {
public:
    TestLatch() = default;
    TestLatch(const TestLatch&) = delete;
    int notches = 0;
};

class TestRoute : public engine::Component {
public:
    int count = 1;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Vec3 offset{0, 0, 0};
    engine::Ref<engine::GameObject> target;
    engine::Ref<TestSignal> signal;
    std::vector<Leg> legs;
    std::vector<std::string> names;
    std::vector<engine::ClickAction> onClick;
    engine::Prefab level;
    void SetCount(int n) { count = n; }
};

// Writes files under a fresh temporary folder laid out like content/.
class ScratchContent {
public:
    ScratchContent();
    ~ScratchContent();
    void write(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace scenetest
