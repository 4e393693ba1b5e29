#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

SceneManager& SceneManager::install(World& world, std::filesystem::path contentRoot,
                                    std::vector<std::string> buildOrder) {
    auto& manager =
        world.own(std::make_unique<SceneManager>(world, std::move(contentRoot), std::move(buildOrder)));
    world.addSystem(manager, SystemOrder::Scenes);
    return manager;
}

SceneManager::SceneManager(World& world, std::filesystem::path contentRoot,
                           std::vector<std::string> buildOrder)
    : world_(world), loader_(std::move(contentRoot)), buildOrder_(std::move(buildOrder)) {
    loader_.buildTemplatesOnFirstUse(true);
}

int SceneManager::buildIndexOf(const std::string& name) const {
    auto it = std::find(buildOrder_.begin(), buildOrder_.end(), name);
    return it == buildOrder_.end() ? -1 : int(it - buildOrder_.begin());
}

bool SceneManager::known(const std::string& name) const {
    if (buildIndexOf(name) >= 0) return true;
    world_.log().error("scene \"" + name + "\" is not in the build order");
    return false;
}

void SceneManager::loadScene(const std::string& name) {
    if (known(name)) requested_ = name;
}

void SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(buildOrder_.size())) {
        world_.log().error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    requested_ = buildOrder_[buildIndex];
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    load->scene_ = name;
    if (!known(name)) {
        load->failed_ = true;
        return load;
    }
    async_.push_back(load);
    return load;
}

bool SceneManager::loadNow(const std::string& name) {
    if (!known(name)) return false;
    return activate(name, loader_.loadScene(name));
}

bool SceneManager::activate(const std::string& name, LoadedScene scene) {
    if (!scene.ok()) {
        // A broken scene never replaces a working one.
        for (const auto& e : scene.errors) world_.log().error(e.text());
        world_.log().error("scene \"" + name + "\" was not loaded");
        return false;
    }
    world_.clearScene();
    active_ = name;
    for (auto& root : scene.roots) world_.adopt(std::move(root));
    // Indexed: a listener may add listeners.
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](name);
    return true;
}

void SceneManager::endFrame() {
    // Loading is done here, one stage per frame, so every run takes the same number of frames.
    // Indexed, each load held by its own pointer: a scene activated here may start another load from
    // awake (a loading screen does), which grows async_ and waits for the next frame.
    const std::size_t count = async_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<AsyncLoad> load = async_[i];
        if (load->done_ || load->failed_) continue;
        if (load->progress_ < 0.9f) {
            load->loaded_ = loader_.loadScene(load->scene_);
            load->progress_ = 0.9f;
        } else if (load->allowSceneActivation) {
            if (activate(load->scene_, std::move(load->loaded_))) {
                load->progress_ = 1;
                load->done_ = true;
            } else {
                load->failed_ = true;
            }
            // Only one scene takes effect per frame; a later activation waits.
            break;
        }
    }
    std::erase_if(async_, [](const auto& l) { return l->done_ || l->failed_; });
    if (!requested_.empty()) {
        const std::string name = std::exchange(requested_, {});
        activate(name, loader_.loadScene(name));
    }
}

}  // namespace engine
