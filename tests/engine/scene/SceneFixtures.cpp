/*
 * Registers the test components' fields and operations under the names that scene JSON uses, and
 * manages the temporary folder the tests write to. A field or operation left out here would be
 * unknown to the loader.
 */
#include "SceneFixtures.h"

#include <unistd.h>
#include <random>

namespace scenetest {

TRACKSIDE_COMPONENT(TestSignal) {
    t.field("red", &TestSignal::red);
    t.op("Toggle", &TestSignal::Toggle);
}

TRACKSIDE_COMPONENT(TestLatch) {
    t.field("notches", &TestLatch::notches);
}

TRACKSIDE_COMPONENT(TestRoute) {
    t.field("count", &TestRoute::count);
    t.field("speed", &TestRoute::speed);
    t.field("label", &TestRoute::label);
    t.field("mood", &TestRoute::mood);
    t.field("offset", &TestRoute::offset);
    t.field("target", &TestRoute::target);
    t.field("signal", &TestRoute::signal);
    t.field("legs", &TestRoute::legs);
    t.field("names", &TestRoute::names);
    t.field("onClick", &TestRoute::onClick);
    t.field("level", &TestRoute::level);
    t.op("SetCount", &TestRoute::SetCount);
    // The rule looks at two fields together. With two legs and one name it fails on "names" and
    // reports "legs has 2".
    t.rule([](const TestRoute& r, engine::RuleReport& report) {
        if (r.names.size() != r.legs.size())
            report.fail("names",
                        "must have one entry per leg (legs has " + std::to_string(r.legs.size()) + ")");
    });
}

ScratchContent::ScratchContent() {
    // The process id and a random number keep test runs going on at the same time out of each
    // other's folders.
    root_ = std::filesystem::temp_directory_path() /
            ("trackside-scene-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "templates");
}

ScratchContent::~ScratchContent() {
    std::filesystem::remove_all(root_);
}

void ScratchContent::write(const std::string& relative, const std::string& text) const {
    const auto path = root_ / relative;
    // A path such as templates/levels/One.json needs its folder made first, because opening a
    // stream does not create folders.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read at once.
    std::ofstream(path) << text;
}

}  // namespace scenetest
