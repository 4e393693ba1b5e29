#pragma once
// Loads scenes in place of one another, by name or build index, at the end of a frame.
// Persistent objects (World::keepAcrossLoads) stay; everything else is destroyed first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class World;

// An asynchronous load: progress climbs to 0.9 while loading and holds there until
// activation is allowed; it is 1 once the scene has replaced the old one.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    LoadedScene loaded_;
};

class SceneManager final : public System {
public:
    // Installs itself into the world as a system and a service.
    static SceneManager& install(World& world, std::filesystem::path contentRoot,
                                 std::vector<std::string> buildOrder);
    SceneManager(World& world, std::filesystem::path contentRoot, std::vector<std::string> buildOrder);

    const std::vector<std::string>& buildOrder() const { return buildOrder_; }
    int buildIndexOf(const std::string& name) const;
    const std::string& activeScene() const { return active_; }
    int activeSceneIndex() const { return buildIndexOf(active_); }
    SceneLoader& loader() { return loader_; }

    // Takes effect at the end of the current frame.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    // Replaces the scene right now (the runner's first scene, tests). False, with errors logged, when it
    // fails.
    bool loadNow(const std::string& name);

    // Called after every scene that took effect, with its name.
    void onSceneLoaded(std::function<void(const std::string&)> listener) {
        listeners_.push_back(std::move(listener));
    }

    void endFrame() override;

private:
    bool activate(const std::string& name, LoadedScene scene);
    bool known(const std::string& name) const;

    World& world_;
    SceneLoader loader_;
    std::vector<std::string> buildOrder_;
    std::string active_;
    std::string requested_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    std::vector<std::function<void(const std::string&)>> listeners_;
};

}  // namespace engine
